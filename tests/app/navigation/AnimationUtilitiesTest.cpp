// Playing, waiting for and sampling clips; skeleton callbacks; animator groups and events.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "ui/animation/AnimationEventDispatcher.h"
#include "ui/animation/AnimationUtil.h"
#include "ui/animation/AnimatorExtensions.h"
#include "ui/animation/AnimatorsGroup.h"
#include "ui/animation/UiSound.h"

namespace vg {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

// Drives the clip helpers, the event dispatcher and the animator helpers against a runtime stepped
// by hand. The clips move local x linearly from 0 to a chosen value, so the entity's x tells how
// far a clip has got. Waiting helpers are routines started on a separate host component and
// stepped in 0.1 s frames until their handle stops running. The animator tests share a small
// two-state controller that leaves its first state on a trigger. In each test the runtime exists
// before entities are created.
std::shared_ptr<AnimationClip> MoveClip(const std::string& name, float length, float toX) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, length, toX));
    return clip;
}

class AnimationUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        entity = engine::Entity::Create("Animated");
        player = entity->AddComponent<engine::ClipPlayer>();
        // Turned off so that movement comes from the helper under test and not from the player
        // starting by itself.
        player->playAutomatically = false;
        host = engine::Entity::Create("Host")->AddComponent<engine::Component>();
    }
    float X() const { return entity->GetTransform().LocalPosition().x; }
    // Counts the steps a routine still needs; one that has already ended gives 0. The cap of 300
    // frames, 30 s of game time, turns a routine that never ends into a wrong count instead of a
    // hang.
    int FramesUntilDone(engine::RoutineHandle handle) {
        int frames = 0;
        while (handle.IsRunning() && frames < 300) {
            rt.Step(0.1f);
            ++frames;
        }
        return frames;
    }

    engine::Runtime rt;
    engine::Entity* entity = nullptr;
    engine::ClipPlayer* player = nullptr;
    engine::Component* host = nullptr;
};

TEST_F(AnimationUtilTest, AddNewClipKeepsTheFirstOfAName) {
    auto first = MoveClip("slide", 1, 10);
    AnimationUtil::AddNewClip(*player, first);
    // Same name but another length and target: a replacement would show as a different pointer, a
    // second entry as a count of 2.
    AnimationUtil::AddNewClip(*player, MoveClip("slide", 2, 99));
    EXPECT_EQ(player->GetClip("slide"), first);
    EXPECT_EQ(player->GetClipCount(), 1);
}

TEST_F(AnimationUtilTest, WaitWhilePlayingAlwaysWaitsAFrame) {
    auto idle = host->StartRoutine(AnimationUtil::WaitWhileIsplaying(player));
    // Nothing is playing, yet the routine is still running right after its start, because it
    // yields once before it ends. Callers can rely on at least one frame passing.
    EXPECT_TRUE(idle.IsRunning());
    EXPECT_EQ(FramesUntilDone(idle), 1);
    // A null player takes the same one-frame path.
    auto gone = host->StartRoutine(AnimationUtil::WaitWhileIsplaying(nullptr));
    EXPECT_EQ(FramesUntilDone(gone), 1);
}

TEST_F(AnimationUtilTest, PlayAndWaitLastsTheClip) {
    auto wait = host->StartRoutine(AnimationUtil::PlayAndWait(player, MoveClip("slide", 1, 10)));
    int frames = FramesUntilDone(wait);
    // A 1 s clip in 0.1 s steps needs 10 frames; the upper bound leaves two more for starting,
    // noticing the end and float rounding.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    EXPECT_NEAR(X(), 10, 1e-3);
}

TEST_F(AnimationUtilTest, SetLengthStretchesOnePlay) {
    AnimationUtil::AddNewClip(*player, MoveClip("slide", 1, 10));
    AnimationUtil::SetLength(*player, "slide", 2);
    // The length is set through the speed: a 1 s clip that must last 2 s plays at 1 / 2 = 0.5. The
    // clip itself keeps its length.
    EXPECT_FLOAT_EQ(player->GetState("slide")->speed, 0.5f);
    auto wait = host->StartRoutine(AnimationUtil::PlayAndWait(player, std::string("slide")));
    EXPECT_GE(FramesUntilDone(wait), 20);
}

TEST_F(AnimationUtilTest, SamplingFreezesThePose) {
    auto clip = MoveClip("slide", 2, 10);
    // Passing the clip also puts it on the player, and the calls by name below depend on that.
    AnimationUtil::SampleInAnimationEnd(*player, clip);
    EXPECT_NEAR(X(), 10, 1e-3);
    EXPECT_FALSE(player->IsPlaying());
    // Half of the clip is 1 s of 2 s, so x is 10 * 0.5 = 5.
    AnimationUtil::SampleInNormalizedTime(*player, "slide", 0.5f);
    EXPECT_NEAR(X(), 5, 1e-3);
    rt.Step(0.5f);
    EXPECT_NEAR(X(), 5, 1e-3) << "frozen, not playing on";
    AnimationUtil::SampleInAnimationStart(*player, std::string("slide"));
    EXPECT_NEAR(X(), 0, 1e-3);
    // This start point is in seconds, not a fraction: 1.5 of 2 s gives 10 * 0.75 = 7.5. The pose
    // is read before any step, so it has to be applied at once.
    AnimationUtil::PlayFromTime(*player, "slide", 1.5f);
    EXPECT_NEAR(X(), 7.5f, 1e-3);
    EXPECT_TRUE(player->IsPlaying());
}

TEST(AnimationEvents, OneUseCallbackFiresOnce) {
    engine::Runtime rt;
    auto* dispatcher = engine::Entity::Create("E")->AddComponent<AnimationEventDispatcher>();
    int finished = 0, repeating = 0;
    dispatcher->RegisterAnimationEndedCallbackForOneUse([&] { ++finished; });
    dispatcher->OnAnimationEventRepeatingEvent = [&] { ++repeating; };
    dispatcher->OnAnimationFinished();
    dispatcher->OnAnimationFinished();
    dispatcher->OnAnimationEventRepeating();
    dispatcher->OnAnimationEventRepeating();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(repeating, 2);

    std::vector<std::pair<std::string, bool>> sounds;
    // The sound hook is global and this lambda refers to a local vector, so it must be cleared
    // before the test returns.
    UiSound::Installed() = [&](const std::string& id, bool loop, float) { sounds.emplace_back(id, loop); };
    dispatcher->PlaySound("Click");
    dispatcher->PlaySoundInLoop("Music");
    UiSound::Installed() = {};
    EXPECT_EQ(sounds, (std::vector<std::pair<std::string, bool>>{{"Click", false}, {"Music", true}}));
}

// Builds a new controller on each call, so two animators never share one. Idle loops and its one
// transition needs the "go" trigger, so the animator stays there until a test sets it. No
// condition uses "speed"; it is there to be set and read.
std::shared_ptr<engine::AnimatorController> TwoStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("go", engine::AnimatorParameterType::Trigger);
    controller->AddParameter("speed", engine::AnimatorParameterType::Float);
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle", std::make_shared<AnimationClip>("idle", 1, true));
    layer.AddState("Jump", std::make_shared<AnimationClip>("jump", 0.5f));
    auto& idle = *layer.FindState("Idle");  // found after both: adding moves the states
    engine::AnimatorTransition toJump;
    toJump.destination = "Jump";
    toJump.conditions.push_back({engine::AnimatorConditionMode::If, "go", 0});
    idle.transitions.push_back(toJump);
    return controller;
}

TEST(AnimatorHelpers, WaitTillAnimationEndWaitsForTheStateThenItsEnd) {
    engine::Runtime rt;
    auto* animator = engine::Entity::Create("A")->AddComponent<engine::Animator>();
    animator->controller = TwoStates();
    auto* host = engine::Entity::Create("Host")->AddComponent<engine::Component>();
    bool finished = false;
    auto wait = host->StartRoutine(
        AnimatorExtensions::WaitTillAnimationEnd(animator, 0, "Jump", [&] { finished = true; }));
    // Three seconds are three rounds of the looping Idle clip; the end of a round must not be
    // taken for the end of Jump.
    for (int i = 0; i < 30; ++i) rt.Step(0.1f);
    EXPECT_FALSE(finished) << "the state was never entered";
    animator->SetTrigger("go");
    // One step is 0.1 s of the 0.5 s Jump clip, so entering the state alone must not finish the
    // wait.
    rt.Step(0.1f);
    EXPECT_FALSE(finished);
    for (int i = 0; i < 30 && !finished; ++i) rt.Step(0.1f);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(wait.IsRunning());
}

TEST(AnimatorHelpers, GroupSetsEveryAnimatorOnce) {
    engine::Runtime rt;
    auto* a = engine::Entity::Create("A")->AddComponent<engine::Animator>();
    auto* b = engine::Entity::Create("B")->AddComponent<engine::Animator>();
    a->controller = TwoStates();
    b->controller = TwoStates();
    AnimatorsGroup group;
    // A null and repeated animators are dropped on adding: null, a, a, then {a, b} leave two.
    group.AddAnimator(nullptr);
    group.AddAnimator(a);
    group.AddAnimator(a);
    group.AddAnimators({a, b});
    EXPECT_EQ(group.Count(), 2u);
    group.SetFloat("speed", 2.5f);
    group.SetTrigger("go");
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 2.5f);
    EXPECT_FLOAT_EQ(b->GetFloat("speed"), 2.5f);
    // Read before any step, since the Idle transition would use the trigger up.
    EXPECT_TRUE(a->IsTriggerSet("go"));
    EXPECT_TRUE(b->IsTriggerSet("go"));
}

}  // namespace
}  // namespace vg
