/*
 * Tests the highlight sweep, the screen flash, the development label and the video panel. The
 * highlight is stepped by hand so that its timer can be checked against exact values, while the
 * flash runs as a routine whose alpha is recorded after each frame. The video tests pass clips to
 * Setup, then step the runtime until a success or failure callback arrives, and check which of the
 * placeholder and the video image is visible. Video state is spread over the controller, the
 * player and the two images, so the tests check them together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/VideoTestClips.h"
#include "tests/support/LogCapture.h"
#include "ui/effects/DevelopmentTagController.h"
#include "ui/effects/FlashScreen.h"
#include "ui/effects/HighlightImageShaderAnimation.h"
#include "ui/effects/VideoController.h"

using namespace engine;
using namespace vg;

namespace {

TEST(HighlightImageShaderAnimation, SweepsWaitsAndStartsAgainOnItsOwnMaterial) {
    Runtime rt;
    auto shared = std::make_shared<Material>("UI/Highlight");
    // A value the sweep doesn't produce, so a write to the shared material would show up.
    shared->SetFloat("_MoveX", 42);
    HighlightImageShaderAnimation *a = nullptr, *b = nullptr;
    {
        Runtime::BuildScope scope(rt);
        a = Entity::Create("a")->AddComponent<HighlightImageShaderAnimation>();
        a->material = shared;
        a->angleDegrees = 30;
        b = Entity::Create("b")->AddComponent<HighlightImageShaderAnimation>();
        b->material = shared;
    }
    // A step of zero time lets the components start without moving the sweep.
    rt.Step(0);
    ASSERT_NE(a->HighlightMaterial(), b->HighlightMaterial());
    EXPECT_FLOAT_EQ(a->HighlightMaterial()->GetFloat("_Angle"), 30);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MoveX"), 42);  // the shared material is never written

    // Defaults: -1 to 1 in 0.5 s, then 5 s at the end.
    const struct {
        float dt;
        float moveX;
        float timer;
    } steps[] = {
        {0.25f, 0, 0.25f}, {0.25f, 1, 0.5f}, {2.0f, 1, 2.5f}, {2.9f, 1, 5.4f}, {0.1f, -1, 0}, {0.125f, -0.5f, 0.125f},
    };
    for (const auto& s : steps) {
        a->Step(s.dt);
        EXPECT_NEAR(a->HighlightMaterial()->GetFloat("_MoveX"), s.moveX, 1e-5f);
        EXPECT_NEAR(a->Timer(), s.timer, 1e-5f);
    }
}

TEST(HighlightImageShaderAnimation, ZeroTransitionTimeNeverDividesByZero) {
    Runtime rt;
    auto* h = Entity::Create("h")->AddComponent<HighlightImageShaderAnimation>();
    h->timeTransition = 0;
    h->timeDelay = 1;
    h->Step(0);
    // With no transition time the sweep is at its end straight away, and only the delay of 1 s
    // passes before it returns to -1.
    EXPECT_FLOAT_EQ(h->Animation(), 1);
    h->Step(0.5f);
    EXPECT_FLOAT_EQ(h->Animation(), 1);
    h->Step(0.5f);
    EXPECT_FLOAT_EQ(h->Animation(), -1);
    // No transition and no delay: every step starts over.
    h->timeDelay = 0;
    h->Step(0);
    EXPECT_FLOAT_EQ(h->Animation(), -1);
    EXPECT_FLOAT_EQ(h->Timer(), 0);
}

struct FlashFixture : ::testing::Test {
    Runtime rt;
    FlashScreen* flash = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<float> alphas;

    // The fades drive the group on the root, while the image that gets hidden sits on a child, so
    // the root with the FlashScreen stays active.
    void Make(float in, float out) {
        Runtime::BuildScope scope(rt);
        Entity* root = Entity::Create("flash");
        group = root->AddComponent<CanvasGroup>();
        image = Entity::Create("texture", root)->AddComponent<Image>();
        flash = root->AddComponent<FlashScreen>();
        flash->_flashTexture = image;
        flash->_canvas = group;
        flash->_fadeInTime = in;
        flash->_fadeOutTime = out;
        flash->_color = Color32{255, 250, 200, 255};
    }
    // Keeps one alpha sample per frame of 0.1 s, taken after the step.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Step(0.1f);
            alphas.push_back(group->alpha);
        }
    }
};

using FlashScreenTest = FlashFixture;

TEST_F(FlashScreenTest, FlashFadesInThenOutAndCallsBackOnceAfterwards) {
    Make(0.2f, 0.3f);
    rt.Step(0.1f);
    EXPECT_FALSE(image->GetEntity().ActiveSelf());
    EXPECT_EQ(image->color, (Color32{255, 250, 200, 255}));
    int finished = 0;
    bool hiddenWhenFinished = false;
    flash->StartRoutine(flash->Flash([&] {
        ++finished;
        // The state is captured inside the callback, because checking it after the loop couldn't
        // show that hiding came before the call.
        hiddenWhenFinished = !image->GetEntity().ActiveSelf() && group->alpha == 0;
    }));
    // No frame has run yet: starting the routine shows the image at once.
    EXPECT_TRUE(image->GetEntity().ActiveSelf());
    // The fades last 0.2 + 0.3 = 0.5 s in total, so 20 frames of 0.1 s leave a wide margin.
    Frames(20);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(hiddenWhenFinished);
    // Up to full, then down to nothing.
    auto peak = std::max_element(alphas.begin(), alphas.end());
    EXPECT_FLOAT_EQ(*peak, 1);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), peak));
    EXPECT_TRUE(std::is_sorted(peak, alphas.end(), std::greater<float>()));
    EXPECT_FLOAT_EQ(alphas.back(), 0);
}

TEST_F(FlashScreenTest, FadeInCallsBackAtFullAlphaAndZeroTimesFadeAtOnce) {
    Make(0, 0);
    rt.Step(0.1f);
    // An alpha can't be -1, so this value remaining would mean that the callback didn't run.
    float alphaAtCallback = -1;
    flash->StartRoutine(flash->FadeIn([&] { alphaAtCallback = group->alpha; }));
    Frames(3);
    EXPECT_FLOAT_EQ(alphaAtCallback, 1);
    // Dividing by a fade time of zero could turn the alpha into NaN, so each recorded sample is
    // checked.
    for (float a : alphas) EXPECT_FALSE(std::isnan(a));
    alphas.clear();
    bool out = false;
    flash->StartRoutine(flash->FadeOut([&] { out = true; }));
    Frames(3);
    EXPECT_TRUE(out);
    for (float a : alphas) EXPECT_FALSE(std::isnan(a));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(image->GetEntity().ActiveSelf());
}

TEST(DevelopmentTagController, HidesItsLabelWhenMade) {
    Runtime rt;
    Entity* label = Entity::Create("DEV");
    {
        Runtime::BuildScope scope(rt);
        label->AddComponent<DevelopmentTagController>();
    }
    // No frame is stepped, so the label has to be hidden by the time the scope closes.
    EXPECT_FALSE(label->ActiveSelf());
}

struct VideoPanel : ::testing::Test {
    Runtime rt;
    VideoController* controller = nullptr;
    Image* placeholder = nullptr;
    RawImage* raw = nullptr;
    VideoPlayer* player = nullptr;
    int successes = 0, failures = 0;

    void SetUp() override {
        Runtime::BuildScope scope(rt);
        Entity* panel = Entity::Create("panel");
        placeholder = Entity::Create("placeholder", panel)->AddComponent<Image>();
        raw = Entity::Create("video", panel)->AddComponent<RawImage>();
        player = panel->AddComponent<VideoPlayer>();
        controller = panel->AddComponent<VideoController>();
        controller->_placeholder = placeholder;
        controller->_rawImage = raw;
        controller->_videoPlayer = player;
    }
    // The platform level is shared by all controllers, so an override left behind would leak into
    // later tests.
    void TearDown() override { VideoController::PlatformLevel() = {}; }
    // The counters aren't reset, so a test that calls this repeatedly must compare with the totals
    // so far.
    void Setup(std::shared_ptr<VideoClip> clip) {
        controller->Setup(std::move(clip), std::make_shared<Sprite>(), [this] { ++successes; }, [this] { ++failures; });
    }
    // Each turn steps simulated time and also sleeps in real time, so work that doesn't advance
    // with the runtime can finish. It gives up after 20000 turns, at least 10 s of sleeping.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            rt.Step(0.1f);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    bool Shown(Component* c) const { return c->GetEntity().ActiveSelf(); }
};

TEST_F(VideoPanel, AClipPlaysLoopingOnTheVideoImage) {
    Setup(std::make_shared<VideoClip>("clip", videotest::MakeClip(32, 16)));
    // The images are switched within Setup, before any frame has run or the clip has reported
    // success.
    EXPECT_FALSE(Shown(placeholder));
    EXPECT_TRUE(Shown(raw));
    EXPECT_TRUE(player->isLooping);
    ASSERT_TRUE(RunUntil([&] { return successes + failures > 0; }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(raw->texture, player->Texture());
    // Loops on: it keeps playing past the clip's end.
    ASSERT_TRUE(RunUntil([&] { return player->FramesShown() > 2 * 5; }));
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoPanel, WithoutAClipTheStillShowsAndNoCallbackFires) {
    auto still = std::make_shared<Sprite>();
    controller->Setup(nullptr, still, [this] { ++successes; }, [this] { ++failures; });
    EXPECT_TRUE(Shown(placeholder));
    EXPECT_EQ(placeholder->sprite, still);
    EXPECT_FALSE(Shown(raw));
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    // Showing a still counts neither as success nor as failure, so a caller can't wait for a
    // callback when it passes no clip.
    EXPECT_EQ(successes + failures, 0);
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoPanel, ABrokenClipHidesTheVideoAndReportsFailure) {
    vgtest::LogCapture log;
    // 300 bytes of the letter x are not a playable video, so opening them has to fail.
    Setup(std::make_shared<VideoClip>("broken", std::vector<uint8_t>(300, 'x')));
    ASSERT_TRUE(RunUntil([&] { return successes + failures > 0; }));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(Shown(raw));
    EXPECT_EQ(log.Count("Video: ", LogType::Error), 1);
}

TEST_F(VideoPanel, OldPlatformsFailAtOnce) {
    // The limit is inclusive: JellyBean itself is refused, and the next level up plays.
    VideoController::PlatformLevel() = [] { return VideoController::JellyBean; };
    Setup(std::make_shared<VideoClip>("clip", videotest::MakeClip(32, 16)));
    // The failure callback fires inside Setup, before any step.
    EXPECT_EQ(failures, 1);
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(player->IsPrepared());
    VideoController::PlatformLevel() = [] { return VideoController::JellyBean + 1; };
    Setup(std::make_shared<VideoClip>("clip", videotest::MakeClip(32, 16)));
    ASSERT_TRUE(RunUntil([&] { return successes > 0; }));
    // A device that reports no level (a desktop) plays.
    VideoController::PlatformLevel() = [] { return -1; };
    Setup(std::make_shared<VideoClip>("clip", videotest::MakeClip(32, 16)));
    ASSERT_TRUE(RunUntil([&] { return successes > 1; }));
    EXPECT_EQ(failures, 1);
}

TEST_F(VideoPanel, ASecondSetupReplacesTheClip) {
    Setup(std::make_shared<VideoClip>("first", videotest::MakeClip(32, 16)));
    ASSERT_TRUE(RunUntil([&] { return successes > 0; }));
    Setup(std::make_shared<VideoClip>("second", videotest::MakeClip(48, 32)));
    ASSERT_TRUE(RunUntil([&] { return successes > 1; }));
    // The first clip was 32 wide, so a width of 48 shows that the image now displays the second
    // clip's texture.
    EXPECT_EQ(raw->texture->Width(), 48);
    // Passing no clip while one is playing must stop the player as well as swap the images.
    Setup(nullptr);
    EXPECT_TRUE(Shown(placeholder));
    EXPECT_FALSE(Shown(raw));
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
