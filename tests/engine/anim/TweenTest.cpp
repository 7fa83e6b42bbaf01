/*
 * Checks the easing curves by themselves, then the tweens that use them to move an entity.
 * Tween::Move attaches a Tweener to the entity and returns a handle; time passes either through
 * Advance, for exact steps, or through runtime frames. The tests pin down where the entity lands,
 * that a completion is called at most once, and what happens when a tween is killed or its entity
 * destroyed.
 */
#include "engine/anim/Tween.h"

#include <gtest/gtest.h>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweener.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Going through the list of names means a newly added curve is tested without touching this
    // code.
    for (std::string_view name : Easing::Names()) {
        Easing::Function f = Easing::Find(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_NEAR(f(0), 0, 1e-6f) << name;
        EXPECT_NEAR(f(1), 1, 1e-6f) << name;
    }
}

TEST(Easing, KnownValuesAndUnknownNames) {
    // The values follow from the formulas: easeInOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and
    // easeOutExpo at 0.5 is 1 - 2^-5. The bounce curve first touches 1 at t = 1 / 2.75.
    const struct {
        const char* name;
        float t, value;
    } cases[] = {
        {"linear", 0.3f, 0.3f},         {"easeInQuad", 0.5f, 0.25f},
        {"easeOutQuad", 0.5f, 0.75f},   {"easeInOutCubic", 0.25f, 0.0625f},
        {"easeInOutCubic", 0.5f, 0.5f}, {"easeOutExpo", 0.5f, 1 - 1 / 32.0f},
        {"easeInOutSine", 0.5f, 0.5f},  {"easeOutBounce", 1 / 2.75f, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.name, c.t), c.value, 1e-5f) << c.name << " " << c.t;
    // The back curve overshoots on its way.
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, Easing::Evaluate("easeOutBack", t));
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(Easing::Find("easeSideways"), nullptr);
    // Find reports an unknown name with null, while Evaluate falls back to linear and returns t.
    EXPECT_FLOAT_EQ(Easing::Evaluate("easeSideways", 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(Easing::Evaluate("easeInQuad", 2), 1);  // clamped
}

// The holder stands at x 100, so world and local positions differ and mixing them up would show.
// The window starts at world x 100, which is local 0.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        holder = Entity::Create("holder");
        holder->GetTransform().SetPosition({100, 0, 0});
        window = Entity::Create("window", holder);
        window->GetTransform().SetLocalPosition({0, 0, 0});
    }
    Vector3 World() const { return window->GetTransform().Position(); }

    Runtime rt;
    Entity* holder = nullptr;
    Entity* window = nullptr;
};

TEST_F(TweenFixture, MoveFollowsTheEaseAndLandsExactlyOnTheTarget) {
    for (const char* ease : {"linear", "easeInOutCubic", "easeOutBack", "easeOutExpo"}) {
        // The previous round left the window on the target, so each ease needs the start position
        // restored.
        window->GetTransform().SetPosition({100, 0, 0});
        int completed = 0;
        Tween tween = Tween::Move(*window, {200, 10, 0}, 1.0f, ease, [&] { ++completed; });
        auto* tweener = window->GetComponent<Tweener>();
        ASSERT_NE(tweener, nullptr);
        tweener->Advance(0.25f);
        float f = Easing::Evaluate(ease, 0.25f);
        // The way is 100 on x and 10 on y, each scaled by the eased fraction. Linear gives 125 and
        // 2.5 at a quarter of the time.
        EXPECT_NEAR(World().x, 100 + 100 * f, 1e-3f) << ease;
        EXPECT_NEAR(World().y, 10 * f, 1e-3f) << ease;
        tweener->Advance(0.5f);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(completed, 0);
        tweener->Advance(0.3f);  // past the end
        // Compared exactly, without a tolerance: the last step has to land on the target itself.
        // The steps add up to 1.05 s, so it also overshoots the duration.
        EXPECT_EQ(World(), Vector3(200, 10, 0)) << ease;
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
        tweener->Advance(1);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenFixture, FramesRunTheTweenAndLocalSpaceMovesAgainstTheParent) {
    int completed = 0;
    // In local space the target is relative to the holder, so local x 5 is world x 105.
    Tween::Move(
        window->GetTransform(), {5, 0, 0}, 0.5f, "linear", [&] { ++completed; }, TweenSpace::Local);
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_EQ(window->GetTransform().LocalPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(World(), Vector3(105, 0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, ZeroDurationLandsOnTheNextStep) {
    int completed = 0;
    Tween::Move(*window, {0, 0, 0}, 0, "linear", [&] { ++completed; });
    // Even with no duration, Move does not call back by itself. The completion waits for the next
    // advance.
    EXPECT_EQ(completed, 0);
    window->GetComponent<Tweener>()->Advance(0.016f);
    EXPECT_EQ(World(), Vector3(0, 0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, TweenOnADestroyedEntityStopsWithoutCallingBack) {
    int completed = 0;
    Tween tween = Tween::Move(*window, {0, 50, 0}, 0.5f, "easeOutExpo", [&] { ++completed; });
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_TRUE(tween.IsActive());
    // Destroying the parent takes the window with it, 0.2 s into a tween of 0.5 s.
    rt.Destroy(holder);
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // a handle outliving its entity is harmless
}

TEST_F(TweenFixture, KillStopsOrCompletes) {
    int completed = 0;
    Tween a = Tween::Move(*window, {200, 0, 0}, 1, "linear", [&] { ++completed; });
    window->GetComponent<Tweener>()->Advance(0.5f);
    // A plain Kill leaves the window where it is: half of the way from 100 to 200 is 150. No
    // completion is called.
    a.Kill();
    window->GetComponent<Tweener>()->Advance(1);
    EXPECT_NEAR(World().x, 150, 1e-3f);
    EXPECT_EQ(completed, 0);
    Tween b = Tween::Move(*window, {300, 0, 0}, 1, "linear", [&] { ++completed; });
    // With true the window jumps to the target and the completion runs at once. A second Kill on
    // the finished tween changes nothing.
    b.Kill(true);
    EXPECT_EQ(World(), Vector3(300, 0, 0));
    EXPECT_EQ(completed, 1);
    b.Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, CompletionMayStartAnotherTweenOrDestroyTheEntity) {
    std::vector<std::string> order;
    // The first completion starts a new tween on the same entity while its own is still finishing,
    // and the second destroys the entity that is being advanced. Ten frames cover 1 s, ample for
    // two tweens of 0.2 s.
    Tween::Move(*window, {200, 0, 0}, 0.2f, "linear", [&] {
        order.push_back("first");
        Tween::Move(*window, {300, 0, 0}, 0.2f, "linear", [&] {
            order.push_back("second");
            rt.Destroy(window);
        });
    });
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(holder->ChildCount(), 0u);
}

TEST_F(TweenFixture, UnknownEaseMovesLinearly) {
    // The completion callback is optional and left out here. The unknown ease gives the linear
    // position, 100 + 0.25 * 100 = 125.
    Tween::Move(*window, {200, 0, 0}, 1, "easeSideways");
    window->GetComponent<Tweener>()->Advance(0.25f);
    EXPECT_NEAR(World().x, 125, 1e-3f);
}

}  // namespace
