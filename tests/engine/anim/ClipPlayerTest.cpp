/*
 * Drives animation clips by hand and reads the result off the entity's local x, so an expected
 * number follows from a clip's curve at a known time. The fixture puts three clips on one player;
 * tests start them by name, advance time with Update or write a pose with Sample, then check x and
 * the clip states. The default clip test steps the runtime instead, to show that frames advance
 * the player without direct calls. The last two tests build clips from single curves to check how
 * channels reach child entities, named properties and rotations.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using animtest::EventLog;
using animtest::HoldClip;
using animtest::MoveClip;

namespace {

// The three clips share one axis, which makes blending visible in a single number: open runs x
// from 0 to 10 in one second, close runs it back, and idle holds 4 and loops. The runtime is a
// member, so it already exists when SetUp creates the entity.
class ClipPlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        entity = Entity::Create("door");
        player = entity->AddComponent<ClipPlayer>();
        player->AddClip(MoveClip("open", 1, 0, 10));
        player->AddClip(MoveClip("close", 1, 10, 0));
        player->AddClip(HoldClip("idle", 1, 4, true));
    }
    float X() const { return entity->GetTransform().LocalPosition().x; }

    Runtime rt;
    Entity* entity = nullptr;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerFixture, PlayStopsEveryOtherClip) {
    EXPECT_TRUE(player->Play("idle"));
    EXPECT_TRUE(player->Play("open"));
    EXPECT_TRUE(player->IsPlaying("open"));
    EXPECT_FALSE(player->IsPlaying("idle"));
    player->Update(0.5f);
    // Half a second of open gives 5. A leftover share of idle's 4 would pull the value below that.
    EXPECT_FLOAT_EQ(X(), 5);
    // A failed Play must not stop the clip that is already running.
    EXPECT_FALSE(player->Play("missing"));
    EXPECT_TRUE(player->IsPlaying("open"));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(X(), 5);  // stopping leaves the pose
}

TEST_F(ClipPlayerFixture, AClipThatPlaysOnceStopsAtItsLastPose) {
    player->Play("open");
    player->Update(0.6f);
    // The two steps add up to 1.2 s, past the 1 s length. The pose is clamped to the end value 10;
    // wrapping round would have given 2. The state's time then goes back to 0.
    player->Update(0.6f);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(player->IsPlaying("open"));
    EXPECT_FLOAT_EQ(player->GetState("open")->time, 0);
    player->Play("open");  // plays again from the start
    player->Update(0.1f);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(ClipPlayerFixture, CrossFadeMovesTheWeightsOverTheFadeTime) {
    player->Play("idle");
    player->Update(0.1f);
    player->CrossFade("open", 0.5f);
    // The rows build on each other, since the player keeps its time between them. After 0.25 s of
    // the 0.5 s fade both weights are 0.5 and x is 2 + 1.25 = 3.25. After 0.5 s only open counts,
    // and it stands at 5.
    const struct {
        float step, idleWeight, openWeight, x;
    } steps[] = {
        // x blends idle's 4 with open's own curve (open runs at 10 per second).
        {0.25f, 0.5f, 0.5f, 0.5f * 4 + 0.5f * 2.5f},
        {0.25f, 0.0f, 1.0f, 5.0f},
    };
    for (const auto& s : steps) {
        player->Update(s.step);
        EXPECT_NEAR(player->GetState("idle")->weight, s.idleWeight, 1e-5f);
        EXPECT_NEAR(player->GetState("open")->weight, s.openWeight, 1e-5f);
        EXPECT_NEAR(X(), s.x, 1e-4f);
    }
    // A clip that has faded out to weight 0 counts as stopped, although nobody called Stop on it.
    EXPECT_FALSE(player->IsPlaying("idle"));
    EXPECT_TRUE(player->IsPlaying("open"));
}

TEST_F(ClipPlayerFixture, QueuedClipStartsWhenTheOthersHaveEnded) {
    player->Play("open");
    // True means the clip is known and was accepted, not that it has started.
    EXPECT_TRUE(player->PlayQueued("close"));
    player->Update(0.5f);
    EXPECT_FALSE(player->IsPlaying("close"));
    player->Update(0.5f);  // open ends here
    EXPECT_FLOAT_EQ(X(), 10);
    // The queued clip takes over within the same Update that ended open. The x of 10 fits both
    // clips here, as close begins where open stops.
    EXPECT_TRUE(player->IsPlaying("close"));
    player->Update(0.25f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    EXPECT_FALSE(player->PlayQueued("missing"));
}

TEST_F(ClipPlayerFixture, QueuedClipPlaysAtOnceWhenNothingPlays) {
    player->PlayQueued("close");
    EXPECT_TRUE(player->IsPlaying("close"));
}

TEST_F(ClipPlayerFixture, SpeedScalesTheClipsTime) {
    AnimationState* open = player->GetState("open");
    // The speed is set before Play and has to survive it. A step of 0.25 s then covers 0.5 s of
    // the clip, so x is 5; Length stays 1 because it is not scaled by speed.
    open->speed = 2;
    player->Play("open");
    player->Update(0.25f);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FLOAT_EQ(open->NormalizedTime(), 0.5f);
    player->Update(0.25f);
    EXPECT_FALSE(player->IsPlaying("open"));
    EXPECT_FLOAT_EQ(open->Length(), 1);
}

TEST_F(ClipPlayerFixture, SampleWritesThePoseAtAChosenTimeAndFreezesIt) {
    // Stop, play, jump to a normalised time, sample, stop: the model rests in that pose.
    player->Stop();
    player->Play("open");
    player->GetState("open")->SetNormalizedTime(0.3f);
    // Sample writes the pose for the time just set, without an Update to advance it: 0.3 of the
    // way from 0 to 10 is 3.
    player->Sample();
    player->Stop();
    EXPECT_FLOAT_EQ(X(), 3);
    player->Update(1);
    EXPECT_FLOAT_EQ(X(), 3);
    player->Play("close");
    // Normalised time 1 has to mean the end of the clip. If it wrapped to the start, close would
    // give 10 here instead of 0.
    player->GetState("close")->SetNormalizedTime(1);
    player->Sample();
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ClipPlayerFixture, DisabledStateDoesNotPlay) {
    player->Play("idle");
    player->GetState("idle")->enabled = false;
    EXPECT_FALSE(player->IsPlaying());
    // Enabling the state again is enough to resume; no second Play is needed.
    player->GetState("idle")->enabled = true;
    EXPECT_TRUE(player->IsPlaying("idle"));
}

TEST_F(ClipPlayerFixture, BlendAddsAClipWithoutStoppingOthers) {
    player->AddClip(HoldClip("lamp", 1, 8, true));
    player->Play("idle");
    player->Blend("lamp", 1, 0);
    EXPECT_TRUE(player->IsPlaying("idle"));
    player->Update(0.1f);
    // The weights are normalised rather than summed: (4 + 8) / 2 = 6, not 12.
    EXPECT_NEAR(X(), 6, 1e-4f);  // both at full weight share the value
}

TEST_F(ClipPlayerFixture, EventsFireOncePerLoop) {
    auto* log = entity->AddComponent<EventLog>();
    player->GetClip("idle")->AddEvent({0.5f, "Step", "foot", 0, 0});
    player->Play("idle");
    // Thirty steps make about 3 s, which is three loops with one event each. The next event would
    // be due at 3.5 s, so rounding in the summed steps cannot change the count.
    for (int i = 0; i < 30; ++i) player->Update(0.1f);
    EXPECT_EQ(log->lines.size(), 3u);
}

TEST_F(ClipPlayerFixture, DefaultClipPlaysWhenCreatedAndFramesMoveIt) {
    Entity* e = Entity::Create("fan");
    ClipPlayer* p = nullptr;
    {
        Runtime::BuildScope scope(rt);
        p = e->AddComponent<ClipPlayer>();
        // The clip is assigned after AddComponent but still inside the scope. Once the scope has
        // closed it is playing, before any frame has run.
        p->clip = MoveClip("spin", 1, 0, 1, true);
    }
    EXPECT_TRUE(p->IsPlaying("spin"));
    rt.Step(0.25f);  // starts the component
    rt.Step(0.25f);
    // Only the direction is checked, because the first step also starts the component and the
    // exact time reached is not pinned down. The default clip is counted among the player's clips
    // too.
    EXPECT_GT(e->GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(p->GetClipCount(), 1);
}

TEST(AnimationPose, ActiveFlagAndNamedChannelsReachTheirTargets) {
    Runtime rt;
    Entity* root = Entity::Create("root");
    Entity* lamp = Entity::Create("lamp", root);
    Entity::Create("glow", lamp);
    // The alpha curve stays between 0 and 1, so a remaining -1 would show that the bound callback
    // never ran.
    float alpha = -1;
    auto* props = lamp->AddComponent<AnimatedProperties>();
    props->Bind("alpha", [&](float v) { alpha = v; });
    auto clip = std::make_shared<AnimationClip>("blink", 1, false);
    // The active flag is driven by a number falling from 1 to 0. It reads 0.75 at the first check
    // and counts as on, then 0.25 at the second and counts as off.
    clip->SetCurve("lamp/glow", AnimatedProperty::Active, AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetFloatCurve("lamp", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetFloatCurve("", "level", AnimationCurve::Constant(0, 1, 7));
    // No entity has this path. The channel must be passed over while the others still reach their
    // targets.
    clip->SetCurve("lamp/none", AnimatedProperty::LocalScaleX, AnimationCurve::Constant(0, 1, 2));
    auto* player = root->AddComponent<ClipPlayer>();
    player->AddClip(clip);
    player->Play("blink");
    player->Update(0.25f);
    EXPECT_TRUE(lamp->Find("glow")->ActiveSelf());
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    player->Update(0.5f);
    EXPECT_FALSE(lamp->Find("glow")->ActiveSelf());
    EXPECT_FLOAT_EQ(props->GetOr("alpha", 0), 0.75f);
    // A channel on an entity without the component gets one to read from.
    ASSERT_NE(root->GetComponent<AnimatedProperties>(), nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<AnimatedProperties>()->GetOr("level", 0), 7);
}

TEST(AnimationPose, AnimatingOneEulerAxisKeepsTheOthersAsWritten) {
    // Past 90 degrees on x the angles decode to another triple; the other axes must not
    // pick that up frame after frame.
    Runtime rt;
    Entity* e = Entity::Create("lid");
    auto clip = std::make_shared<AnimationClip>("flip", 1, false);
    clip->SetCurve("", AnimatedProperty::LocalEulerX, AnimationCurve::Linear(0, 0, 1, 170));
    auto* player = e->AddComponent<ClipPlayer>();
    player->AddClip(clip);
    player->Play("flip");
    for (int i = 1; i <= 10; ++i) {
        player->Update(0.1f);
        // The curve turns 170 degrees in 1 s, so each step adds 17. From the sixth step on, at 102
        // degrees, the angle is past 90.
        Quaternion expected = QuaternionFromEuler({17.0f * i, 0, 0});
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(e->GetTransform().LocalRotation(), expected)), 1, 1e-4f) << i;
    }
}

}  // namespace
