// The animated tap: its timeline, the input block around it and its delayed destruction.

#include "app/navigation/testviews/TestSceneIntent.h"
#include "app/windows/ButtonWithAnimatedTap.h"
#include "tests/app/navigation/NavigationFixture.h"
#include "ui/animation/UiSound.h"

namespace vg::testing {
namespace {

// Checks a button whose tap plays a sound, squashes and bounces its visual, and then runs an
// action. The cell writes its action and its destruction to a log, and the sound hook writes to
// the same log, so one list proves the order of events. The tests press the button, step frames
// and compare that log with the input blocker, the raycaster and the visual's scale. They also
// cover taps that overlap, a navigation running alongside, and destruction before or during a tap.
struct Cell : ButtonWithAnimatedTap {
    // Shared: the runtime outlives the fixture's own fields and destroys the cell last.
    std::shared_ptr<std::vector<std::string>> log;
    std::function<bool()> blockerOn;
    // Records whether input is blocked at the moment the action starts. The yield makes the action
    // last into a later frame, which lets a test press again while it is still running.
    engine::Routine ExecuteAfterButtonAnimation() override {
        log->push_back(std::string("action ") + (blockerOn && blockerOn() ? "blocked" : "free"));
        co_await engine::NextFrame{};
    }
    void OnDestroy() override {
        ButtonWithAnimatedTap::OnDestroy();
        log->push_back("destroyed");
    }
};

struct Raycaster : engine::Component {};

class AnimatedTapTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        UiSound::Installed() = [this](const std::string& id, bool, float) { log.push_back("sound " + id); };
        // The deleter does nothing because the vector is a field of the fixture; the pointer only
        // lends it to the cell.
        logged = std::shared_ptr<std::vector<std::string>>(&log, [](auto*) {});
        engine::Entity* root = engine::Entity::Create("Cell");
        visual = engine::Entity::Create("Visual", root);
        cell = root->AddComponent<Cell>();
        cell->log = logged;
        cell->blockerOn = [this] { return BlockerOn(); };
        cell->_uiButton = root->AddComponent<engine::Button>();
        cell->_parentAnimator = visual;
        raycaster = root->AddComponent<Raycaster>();
        cell->SetUiRaycaster(raycaster);
        Frame();  // the click handler is bound before the first frame
    }
    void TearDown() override {
        UiSound::Installed() = {};
        // Looked up again because some tests have destroyed the cell, which leaves the raw pointer
        // dangling. A cell still alive gets a log of its own and loses its blocker callback, since
        // both lead back to fixture fields that are gone when the runtime destroys it.
        if (auto* live = rt.FindObjectOfType<Cell>()) {
            live->log = std::make_shared<std::vector<std::string>>();
            live->blockerOn = {};
        }
        NavigationFixture::TearDown();
    }
    float Scale() const { return visual->GetTransform().LocalScale().x; }

    std::vector<std::string> log;
    std::shared_ptr<std::vector<std::string>> logged;
    engine::Entity* visual = nullptr;
    Cell* cell = nullptr;
    Raycaster* raycaster = nullptr;
};

TEST_F(AnimatedTapTest, SquashesBouncesThenActsWithInputBackOn) {
    cell->_uiButton->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"sound Click"}));
    // No frame has run yet: the sound, the disabled raycaster and the blocker all come from the
    // press itself.
    EXPECT_TRUE(cell->IsTapRunning());
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_TRUE(BlockerOn());
    float lowest = Scale(), highest = Scale();
    int frames = 0;
    // The second log entry is the action. The phases take 9 + 12 + 6 = 27 frames, their three
    // extra frames make 30, and the last one 31; the cap of 200 only prevents a hang.
    while (log.size() < 2 && frames < 200) {
        Frame();
        ++frames;
        lowest = std::min(lowest, Scale());
        highest = std::max(highest, Scale());
        // Skipped on the frame that logs the action, because the block is lifted before the action
        // starts.
        if (log.size() < 2) {
            EXPECT_TRUE(BlockerOn()) << "frame " << frames;
        }
    }
    // 0.15 + 0.2 + 0.1 s of phases at 60 frames a second, one frame apiece more, then one.
    EXPECT_EQ(frames, 31);
    EXPECT_NEAR(lowest, 0.9f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    EXPECT_NEAR(Scale(), 1.0f, 0.02f);
    EXPECT_EQ(log.back(), "action free");
    EXPECT_TRUE(raycaster->Enabled());
    // A second tap during the action is ignored; after it and one more frame one is taken.
    cell->_uiButton->Press();
    Frame();
    EXPECT_TRUE(cell->IsTapRunning());
    Frame();
    EXPECT_FALSE(cell->IsTapRunning());
    cell->_uiButton->Press();
    // The press made during the action left no sound, so the first and the last press make two.
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound Click"), 2);
}

TEST_F(AnimatedTapTest, ASecondTapDuringTheAnimationDoesNothing) {
    cell->_uiButton->Press();
    // Five frames are about 0.08 s, still inside the first phase of 0.15 s.
    Frames(5);
    cell->_uiButton->Press();
    // Long enough for a second tap, had one been queued, to add its own sound and action to the
    // log.
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"sound Click", "action free"}));
}

TEST_F(AnimatedTapTest, TheTapNeverLiftsARunningNavigationsBlocker) {
    struct Slow : TestSceneIntent {
        // Preparing takes 2 s, so the navigation is still under way when the tap reaches its
        // action after about half a second.
        engine::Routine PrepareToLoadScene() override { return Wait(); }
        static engine::Routine Wait() { co_await engine::WaitForSeconds(2); }
    };
    nav->NavigateToNextView(std::make_shared<Slow>(), false, false);
    cell->_uiButton->Press();
    Frames(31);
    ASSERT_TRUE(nav->IsNavigating());
    EXPECT_EQ(log.back(), "action blocked");  // raycasts are on, the navigation still blocks
    EXPECT_TRUE(BlockerOn());
    Settle();
    EXPECT_FALSE(BlockerOn());
}

TEST_F(AnimatedTapTest, DestroyedDuringItsTapItActsFirstThenGoes) {
    cell->_uiButton->Press();
    Frames(3);
    cell->DestroyWhenPossible();
    EXPECT_EQ(cell->GetEntity().Parent(), nullptr);
    // A tap in progress postpones the destruction; until then the cell is parked near the largest
    // float value, far out of view, and can still be read here.
    EXPECT_GT(cell->GetTransform().Position().x, 1e38f);
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"sound Click", "action free", "destroyed"}));
    EXPECT_FALSE(BlockerOn());
}

TEST_F(AnimatedTapTest, DestroyingItMidTapNeverLeavesInputBlocked) {
    cell->_uiButton->Press();
    Frames(3);
    ASSERT_TRUE(BlockerOn());
    // Destroys the entity directly, skipping the postponed way out, while the tap holds the
    // blocker. The tap cannot reach its normal end, so the release has to come with the
    // destruction.
    rt.Destroy(&cell->GetEntity());
    Frame();
    EXPECT_FALSE(BlockerOn());
}

TEST_F(AnimatedTapTest, IdleDestroyIsImmediate) {
    cell->DestroyWhenPossible();
    // With no tap to wait for, one frame is enough, and the action is not run on the way out.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed"}));
}

}  // namespace
}  // namespace vg::testing
