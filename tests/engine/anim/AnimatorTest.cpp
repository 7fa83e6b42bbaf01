/*
 * Drives a small state machine by hand and reads back the state name and the model's x, which
 * differs from state to state and so shows which clip wrote the pose. Tests that change the
 * controller after setup call Rebind, so that the animator starts again from the changed data.
 * Update(0) recurs as a tool: it takes transitions or applies a pose without moving time on. The
 * clips last one second, so seconds and normalised time are the same number here.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using animtest::EventLog;
using animtest::HoldClip;
using animtest::MoveClip;

namespace {

// The threshold matters only to comparing modes; for bools and triggers it keeps its 0.
AnimatorCondition When(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
    return {mode, std::move(parameter), threshold};
}

// Builds a transition that depends on its conditions alone. Exit time and duration keep their
// defaults, and a test sets them on the result where it needs them.
AnimatorTransition To(std::string destination, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.destination = std::move(destination);
    t.conditions = std::move(conditions);
    return t;
}

// Idle (x = 0, loops) <-> Walk (x = 5, loops) on the bool "isMoving"; the trigger "Jump" goes
// from either to Jump (x moves 10 -> 20 over 1 s, once), which returns to Idle at its end.
class AnimatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_shared<AnimatorController>();
        controller->AddParameter("isMoving", AnimatorParameterType::Bool);
        controller->AddParameter("Jump", AnimatorParameterType::Trigger);
        controller->AddParameter("Speed", AnimatorParameterType::Float);
        controller->AddParameter("Mode", AnimatorParameterType::Int);
        auto& base = controller->AddLayer("Base");
        auto& idle = base.AddState("Idle", HoldClip("idle", 1, 0, true));
        idle.transitions.push_back(To("Walk", {When(AnimatorConditionMode::If, "isMoving")}));
        auto& walk = base.AddState("Walk", HoldClip("walk", 1, 5, true));
        walk.transitions.push_back(To("Idle", {When(AnimatorConditionMode::IfNot, "isMoving")}));
        auto& jump = base.AddState("Jump", MoveClip("jump", 1, 10, 20));
        AnimatorTransition back;
        back.destination = "Idle";
        // No conditions are added, so the end of the clip alone takes Jump back to Idle; exit time
        // 1 is one full play.
        back.hasExitTime = true;
        back.exitTime = 1;
        jump.transitions.push_back(back);
        // Belongs to the layer, not to a state, so one entry serves both Idle and Walk.
        base.anyStateTransitions.push_back(To("Jump", {When(AnimatorConditionMode::If, "Jump")}));
        base.defaultState = "Idle";

        entity = Entity::Create("model");
        animator = entity->AddComponent<Animator>();
        animator->controller = controller;
    }

    std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    float X() const { return entity->GetTransform().LocalPosition().x; }

    // Declared first and so destroyed last. The entity and animator pointers below are plain
    // references that the fixture does not delete.
    Runtime rt;
    std::shared_ptr<AnimatorController> controller;
    Entity* entity = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorFixture, BoolParameterMovesBetweenStatesBothWays) {
    // The default state can be read before any update has run.
    EXPECT_EQ(State(), "Idle");
    animator->Update(0.1f);
    EXPECT_FLOAT_EQ(X(), 0);
    animator->SetBool("isMoving", true);
    EXPECT_TRUE(animator->GetBool("isMoving"));
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Walk");
    // The state has changed in the update before; this one plays Walk, and x is read after it.
    animator->Update(0.1f);
    EXPECT_FLOAT_EQ(X(), 5);
    // A parameter can be addressed by name or by the hash of its name; both must reach the same
    // value.
    animator->SetBool(Animator::StringToHash("isMoving"), false);
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Idle");
}

// The trigger stays set until a transition uses it, and that transition clears it. Otherwise the
// any-state transition would send the model back into Jump as soon as it had returned to Idle.
// Thirty updates of 0.1 s cover the one-second jump three times over.
TEST_F(AnimatorFixture, TriggerIsConsumedByTheTransitionThatUsesIt) {
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    // Any-state transitions do not restart the state they lead to, and the trigger is gone:
    // the jump runs to its end once and the model goes back to idle for good.
    for (int i = 0; i < 30; ++i) animator->Update(0.1f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, ResetTriggerCancelsAPendingTrigger) {
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, ExitTimeWaitsForTheEndOfAStateThatPlaysOnce) {
    animator->SetTrigger("Jump");
    // Enters Jump with its time still at 0, which makes the later sums exact: 0.5 s gives x = 10 +
    // 0.5 * 10 = 15, 0.9 is still short of the exit time, and 1.0 reaches it.
    animator->Update(0.0f);
    ASSERT_EQ(State(), "Jump");
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(X(), 15);
    animator->Update(0.4f);
    EXPECT_EQ(State(), "Jump");
    animator->Update(0.1f);  // reaches normalised time 1
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, LoopingExitTimeFiresAsTheLoopPassesIt) {
    AnimatorTransition t;
    t.destination = "Idle";
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    // Replaces the way back on "isMoving". That bool is false throughout, so the old transition
    // would leave Walk at the first update.
    controller->layers[0].FindState("Walk")->transitions = {t};
    animator->Rebind();
    // The exit points lie at 0.5, 1.5 and so on. Starting at 0.6, the first update reaches 1.1 and
    // passes none of them.
    animator->Play("Walk", 0, 0.6f);  // past this loop's exit point: waits for the next loop
    animator->Update(0.5f);
    EXPECT_EQ(State(), "Walk");
    animator->Update(0.5f);  // 1.6: passed 1.5
    EXPECT_EQ(State(), "Idle");
}

// Greater and Less are strict: a speed equal to the threshold does not move the state. An int
// parameter is compared with the float threshold just the same, and a parameter that does not
// exist fails its condition, so the state stays put.
TEST_F(AnimatorFixture, ParameterComparisons) {
    struct Case {
        AnimatorConditionMode mode;
        const char* parameter;
        float threshold;
        float speed;
        int modeValue;
        bool moves;
    };
    const Case cases[] = {
        {AnimatorConditionMode::Greater, "Speed", 0.5f, 0.6f, 0, true},
        {AnimatorConditionMode::Greater, "Speed", 0.5f, 0.5f, 0, false},
        {AnimatorConditionMode::Less, "Speed", 0.5f, 0.4f, 0, true},
        {AnimatorConditionMode::Less, "Speed", 0.5f, 0.5f, 0, false},
        {AnimatorConditionMode::Equals, "Mode", 2, 0, 2, true},
        {AnimatorConditionMode::Equals, "Mode", 2, 0, 3, false},
        {AnimatorConditionMode::NotEqual, "Mode", 2, 0, 3, true},
        {AnimatorConditionMode::Greater, "Mode", 2, 0, 3, true},
        {AnimatorConditionMode::Greater, "Missing", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        controller->layers[0].FindState("Idle")->transitions = {
            To("Walk", {When(c.mode, c.parameter, c.threshold)})};
        // Puts the animator back into Idle, so that a Walk reached in one case cannot carry over
        // into the next. The parameters are set after it for the same reason.
        animator->Rebind();
        animator->SetFloat("Speed", c.speed);
        animator->SetInteger("Mode", c.modeValue);
        animator->Update(0.1f);
        EXPECT_EQ(State() == "Walk", c.moves)
            << c.parameter << " " << static_cast<int>(c.mode) << " " << c.threshold;
    }
}

TEST_F(AnimatorFixture, PlayJumpsToAStateFromItsStartOrAGivenTime) {
    animator->Play("Jump");
    EXPECT_EQ(State(), "Jump");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->Play("Jump", 0, 0);  // the same state again starts over
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    // Layer -1 names no particular layer, and the state is still found. The update by 0 applies
    // the pose at the middle of the jump, 15, without moving past it.
    animator->Play("Jump", -1, 0.5f);
    animator->Update(0);
    EXPECT_FLOAT_EQ(X(), 15);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Jump"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Jump"));
    EXPECT_FLOAT_EQ(info.length, 1);
}

TEST_F(AnimatorFixture, NormalisedTimeCountsLoops) {
    // One large step crosses two loop ends. The whole part of 2.5 counts finished rounds and the
    // fraction is the place in the current one, so the value must not be wrapped to 0.5.
    animator->Update(2.5f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f);
}

TEST_F(AnimatorFixture, UnknownNamesAreIgnored) {
    animator->Play("Nowhere");
    EXPECT_EQ(State(), "Idle");
    animator->SetBool("nothing", true);
    // Were this to set the bool, the update below would lead to Walk; staying in Idle shows that
    // the type is checked.
    animator->SetTrigger("isMoving");  // a bool, not a trigger
    EXPECT_FALSE(animator->GetBool("nothing"));
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Idle");
    // A layer index out of range gives an empty info instead of reading past the layers.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).name, "");
}

TEST_F(AnimatorFixture, TransitionWithDurationCrossFadesThePose) {
    // The duration is half a second, so the 0.25 s update below is the middle of the fade. During
    // it Walk is reported as the next state; it becomes the current one when the fade ends.
    controller->layers[0].FindState("Idle")->transitions[0].duration = 0.5f;
    animator->Rebind();
    animator->SetBool("isMoving", true);
    // Starts the fade with none of its time used up.
    animator->Update(0);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Walk");
    animator->Update(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);  // half of the way from idle (0) to walk (5)
    animator->Update(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Walk");
    EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(AnimatorFixture, LayerWeightBlendsAnUpperLayerOverTheBase) {
    // Weight 0 at first: the layer exists but does not touch the pose until its weight is raised.
    auto& tool = controller->AddLayer("Tool", 0);
    tool.AddState("Swing", HoldClip("swing", 1, 3, true));
    animator->Rebind();
    ASSERT_EQ(animator->GetLayerIndex("Tool"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
    // The base holds x at 0 and the upper layer at 3, so x is 3 times the weight: 0.5 gives 1.5. A
    // weight of 2 is cut to 1 and gives 3, which the getter below confirms.
    const std::pair<float, float> cases[] = {{0, 0}, {0.5f, 1.5f}, {1, 3}, {2, 3}};
    for (auto [weight, x] : cases) {
        animator->SetLayerWeight(1, weight);
        animator->Update(0.1f);
        EXPECT_NEAR(X(), x, 1e-4f) << weight;
    }
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
    animator->SetLayerWeight(0, 0);  // the base layer always counts fully
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1);
}

// Events are added out of order and must arrive by time. Two full loops give start, early and late
// twice; the remaining half loop adds start and early, eight lines in all. Record 1 is therefore
// the first "early" event, whose float and int values must arrive with it.
TEST_F(AnimatorFixture, EventsCallOperationsInOrderOncePerLoop) {
    auto* log = entity->AddComponent<EventLog>();
    auto& clip = *controller->layers[0].FindState("Idle")->clip;
    clip.AddEvent({0.75f, "Say", "late", 0, 0});
    clip.AddEvent({0.0f, "Step", "start", 0, 0});
    clip.AddEvent({0.25f, "Say", "early", 1.5f, 7});
    clip.AddEvent({0.5f, "Unheard", "", 0, 0});           // no receiver has it: nothing breaks
    for (int i = 0; i < 25; ++i) animator->Update(0.1f);  // 2.5 loops
    const std::vector<std::string> expected = {"Step:start", "Say:early", "Say:late",   "Step:start",
                                               "Say:early",  "Say:late",  "Step:start", "Say:early"};
    EXPECT_EQ(log->lines, expected);
    EXPECT_FLOAT_EQ(log->events[1].floatParameter, 1.5f);
    EXPECT_EQ(log->events[1].intParameter, 7);
}

// The swing clip plays on even at weight 0: the first second passes its event at 0.5 without
// sending it. Raising the weight does not deliver it late; only the pass in the second loop is
// reported, once.
TEST_F(AnimatorFixture, EventsOfALayerWithoutWeightAreNotSent) {
    auto* log = entity->AddComponent<EventLog>();
    auto swing = HoldClip("swing", 1, 3, true);
    swing->AddEvent({0.5f, "Say", "swing", 0, 0});
    controller->AddLayer("Tool", 0).AddState("Swing", swing);
    animator->Rebind();
    animator->Update(1);
    EXPECT_TRUE(log->lines.empty());
    animator->SetLayerWeight(1, 1);
    animator->Update(1);
    EXPECT_EQ(log->lines, std::vector<std::string>{"Say:swing"});
}

// The operation calls Play while the animator is still inside Update handing out events. Delivery
// must survive the state changing under it, and the update must not overwrite the new state when
// it finishes.
TEST_F(AnimatorFixture, EventOperationMayChangeTheAnimatorItCameFrom) {
    class Jumper : public Component, public IAnimationEventReceiver {
    public:
        // Accepts every event whatever its name, so the "Any" event needs no registered operation.
        bool OnAnimationEvent(const AnimationEvent&) override {
            GetEntity().GetComponent<Animator>()->Play("Jump");
            return true;
        }
    };
    entity->AddComponent<Jumper>();
    controller->layers[0].FindState("Idle")->clip->AddEvent({0.1f, "Any", "", 0, 0});
    animator->Update(0.2f);
    EXPECT_EQ(State(), "Jump");
}

TEST_F(AnimatorFixture, FramesStepTheAnimatorAndDisablingStartsItAfresh) {
    animator->SetBool("isMoving", true);
    // The first frame takes the transition into Walk at time 0, and the second plays 0.1 s of it.
    // With speed 0 the long frame then adds nothing, so the time stays at 0.1.
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(State(), "Walk");
    animator->speed = 0;
    rt.Step(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    // Switching the entity off and on resets the state and the parameters alike: "isMoving" is
    // false again, so Idle is not left at once.
    entity->SetActive(false);
    entity->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("isMoving"));
}

// An animator can exist before it is given a controller. Updates, setters and Play must then do
// nothing, and queries answer with zero layers and an empty state name.
TEST(AnimatorWithoutController, EverythingIsANoOp) {
    Runtime rt;
    Entity* e = Entity::Create("e");
    auto* a = e->AddComponent<Animator>();
    a->Update(0.1f);
    a->SetBool("x", true);
    a->Play("y");
    EXPECT_EQ(a->LayerCount(), 0);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "");
    rt.Step(0.1f);
}

}  // namespace
