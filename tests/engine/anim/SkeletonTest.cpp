/*
 * Follows skeleton animation from JSON text to a posed skeleton. The reader turns the text into
 * shared data, from which both a Skeleton and an AnimationState are built. Update on the state
 * advances the tracks and fires callbacks, Apply writes the current pose into the skeleton, and
 * UpdateWorldTransform derives world positions from it. A recorder turns the callbacks into text
 * lines so that tests can compare their order. The closing tests let a component do all this by
 * stepping the runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/skeleton/AnimationState.h"
#include "engine/anim/skeleton/SkeletonJson.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

using namespace engine;
using namespace engine::skeleton;

namespace {

// root -> body -> arm; "idle" loops for 1 s with a step at 0.5; "jump" plays 0.8 s once;
// "wave" turns the arm only; "fade" colours the body slot.
const char* kHero = R"({
  "name": "hero",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "arm", "parent": "body", "x": 5, "rotation": 0}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "torso", "color": "ff8080ff"},
    {"name": "hand", "bone": "arm", "attachment": "hand"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"torso": {"image": "torso_plain", "width": 10, "height": 20}},
      "hand": {"hand": {"image": "hand_plain"}}}},
    {"name": "red", "attachments": {"body": {"torso": {"image": "torso_red"}}}}
  ],
  "events": [
    {"name": "step", "string": "foot"},
    {"name": "sound", "int": 3}
  ],
  "animations": [
    {"name": "idle", "duration": 1,
     "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 0}]}},
     "events": [{"time": 0.5, "name": "step", "string": "left"}, {"time": 0.0, "name": "sound"}]},
    {"name": "jump",
     "bones": {"root": {"translate": [{"time": 0, "y": 0}, {"time": 0.4, "y": 8}, {"time": 0.8, "y": 0}]}},
     "events": [{"time": 0.2, "name": "step", "string": "push"}]},
    {"name": "wave",
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    {"name": "fade", "duration": 2,
     "slots": {"body": {"color": [{"time": 0, "color": "ffffffff", "curve": "stepped"}, {"time": 1, "color": "ffffff00"}],
                        "attachment": [{"time": 1, "name": ""}]}}}
  ]
})";

// Parses the text afresh on each call, so tests share no data. The check is an EXPECT because
// gtest's ASSERT macros need a function returning void; on a parse error the caller gets null and
// the message is in the test output.
std::shared_ptr<SkeletonData> Hero() {
    std::string error;
    auto data = SkeletonJson::Read(kHero, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Every callback of a state, written as "<kind> <animation>[ <event>:<text>]".
struct Recorder {
    std::vector<std::string> lines;
    // The listeners capture this recorder by pointer, so it must stay at the same address for as
    // long as the state fires callbacks.
    void Watch(AnimationState& state) {
        state.Start.Add([this](TrackEntry& e) { lines.push_back("start " + e.AnimationName()); });
        state.Interrupt.Add([this](TrackEntry& e) { lines.push_back("interrupt " + e.AnimationName()); });
        state.End.Add([this](TrackEntry& e) { lines.push_back("end " + e.AnimationName()); });
        state.Complete.Add([this](TrackEntry& e) { lines.push_back("complete " + e.AnimationName()); });
        state.Event.Add([this](TrackEntry& e, const Event& ev) {
            // An event without text leaves nothing after the colon, as in "event idle sound:".
            lines.push_back("event " + e.AnimationName() + " " + ev.Name() + ":" + ev.stringValue);
        });
    }
    // Compares whole lines, so the text passed in must match a recorded line exactly.
    size_t Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
};

class SkeletonFixture : public ::testing::Test {
protected:
    void SetUp() override { rec.Watch(state); }
    // Advances in fixed steps and rounds the time up to whole ones: Run(0.25f) makes three steps
    // of 0.1. The small margin stops rounding in the summed t from adding one step too many. Poses
    // do not change here; a test has to call Apply before it reads the skeleton.
    void Run(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) state.Update(step);
    }

    // Members are initialised in the order they are declared, so data has to stay above the
    // skeleton and the state that are built from it.
    std::shared_ptr<SkeletonData> data = Hero();
    Skeleton skeleton{data};
    AnimationState state{data};
    Recorder rec;
};

TEST(SkeletonJson, ReadsTheFormatAndItsDurations) {
    auto data = Hero();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones.size(), 3u);
    // A parent is stored as an index into bones: arm is at 2 and body at 1.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->Duration(), 1);
    EXPECT_FLOAT_EQ(data->FindAnimation("jump")->Duration(), 0.8f);  // its last key
    EXPECT_FLOAT_EQ(data->FindAnimation("fade")->Duration(), 2);     // longer than its keys
    EXPECT_EQ(data->FindAnimation("run"), nullptr);
    // Event keys are sorted by time and take the event's defaults where they give none.
    const auto& events = data->FindAnimation("idle")->events;
    ASSERT_EQ(events.size(), 2u);
    // The text lists step at 0.5 before sound at 0.0, so finding sound first proves the sorting.
    // Its 3 comes from the event's definition, while the step key's own "left" replaces the
    // default "foot".
    EXPECT_EQ(events[0].intValue, 3);
    EXPECT_EQ(events[1].stringValue, "left");
    // The green byte of ff8080ff is hex 80, which is 128 of 255.
    EXPECT_NEAR(data->slots[0].color.g, 128 / 255.0f, 1e-6f);
}

TEST(SkeletonJson, WhatItWritesReadsBackTheSame) {
    auto data = Hero();
    std::string error;
    auto again = SkeletonJson::Read(SkeletonJson::Write(*data), &error);
    ASSERT_TRUE(again) << error;
    // Comparing the written text covers all that the writer emits at once. A field the writer left
    // out would go unnoticed, which is why the red skin's image is also checked directly.
    EXPECT_EQ(SkeletonJson::Write(*again), SkeletonJson::Write(*data));
    EXPECT_EQ(again->FindSkin("red")->GetAttachment(0, "torso")->image, "torso_red");
}

// Data the game builds itself must read back: timelines without keys are written as empty ones.
TEST(SkeletonJson, TimelinesWithoutKeysReadBack) {
    SkeletonData data;
    data.bones.push_back({.name = "root"});
    data.bones.push_back({.name = "arm", .parent = 0});
    data.slots.push_back({.name = "hand", .bone = 1});
    Animation anim;
    anim.name = "still";
    // With no keys to derive a length from, the duration is given explicitly.
    anim.duration = 1;
    anim.bones.push_back({.bone = 1});
    anim.slots.push_back({.slot = 0});
    data.animations.push_back(anim);
    std::string error;
    auto again = SkeletonJson::Read(SkeletonJson::Write(data), &error);
    ASSERT_TRUE(again) << error;
    const Animation* still = again->FindAnimation("still");
    ASSERT_TRUE(still);
    // The reader must keep entries that have no keys rather than drop them, or the second writing
    // would differ from the first.
    EXPECT_EQ(still->bones.size(), 1u);
    EXPECT_EQ(still->slots.size(), 1u);
    EXPECT_EQ(SkeletonJson::Write(*again), SkeletonJson::Write(data));
}

TEST(SkeletonJson, IntegersOutOfRangeAreRefusedNotNarrowed) {
    // Cut down to 32 bits these would pass as ordinary numbers: 4294967297 is 2^32 + 1 and would
    // become 1, -2147483649 would become 2147483647, and 2^64 - 1 would become -1.
    for (const char* text : {R"({"events": [{"name": "e", "int": 4294967297}]})",
                             R"({"events": [{"name": "e", "int": -2147483649}]})",
                             R"({"events": [{"name": "e", "int": 18446744073709551615}]})"}) {
        std::string error;
        EXPECT_EQ(SkeletonJson::Read(text, &error), nullptr) << text;
        EXPECT_NE(error.find("out of range"), std::string::npos) << text << " gave: " << error;
    }
}

TEST(SkeletonJson, RejectsBrokenData) {
    // Each text holds one mistake, paired with a part of the message it must cause. In the parent
    // case bone b does exist but comes later, so the rule tested is that parents are listed before
    // their children.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent 'b' is not listed before it"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "appears twice"},
        {R"({"bones": [{"x": 1}]})", "has no name"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "not a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "unknown bone 'z'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "not rrggbb"},
        {R"({"animations": [{"name": "x", "events": [{"name": "boom"}]}]})", "unknown event 'boom'"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": {"a": {"rotate": [{"time": -1}]}}}]})",
         "negative time"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": {"a": {"rotate": [{"curve": "wobbly"}]}}}]})",
         "unknown curve"},
        {R"({"skins": [{"name": "s", "attachments": {"nowhere": {}}}]})", "unknown slot 'nowhere'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonJson::Read(c.text, &error), nullptr) << c.text;
        // Only a fragment has to match, so the wording around it may change freely. The full
        // message is printed on failure.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST_F(SkeletonFixture, LoopingTrackCompletesOncePerLoopWithItsEventsInOrder) {
    auto entry = state.SetAnimation(0, "idle", true);
    ASSERT_TRUE(entry);
    int completions = 0;
    entry->Complete.Add([&](TrackEntry&) { ++completions; });
    // Over 2.3 s the 1 s loop completes at 1 and at 2. The third round gets as far as 0.3, so it
    // fires sound at 0 but not step at 0.5.
    Run(2.3f);
    EXPECT_EQ(completions, 2);
    // At the wrap, the completion comes before the event that sits at time 0 of the next round.
    const std::vector<std::string> expected = {"start idle",    "event idle sound:", "event idle step:left",
                                               "complete idle", "event idle sound:", "event idle step:left",
                                               "complete idle", "event idle sound:"};
    EXPECT_EQ(rec.lines, expected);
    EXPECT_NEAR(entry->AnimationTime(), 0.3f, 1e-4f);
    state.Apply(skeleton);
    // Body moves from 0 to 2 in one second, so 0.3 s into the loop it stands at 0.6.
    EXPECT_NEAR(skeleton.FindBone("body")->x, 0.6f, 1e-4f);
}

TEST_F(SkeletonFixture, TrackThatPlaysOnceCompletesOnceAndHoldsItsLastPose) {
    state.SetAnimation(0, "jump", false);
    // This stops on the middle key at 0.4 s, where y peaks at 8.
    Run(0.4f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("root")->y, 8, 1e-4f);
    // Now 2.4 s have passed, three times the length of jump. Completing is not ending: the entry
    // stays current, holds its last key at y 0, and fires neither a second completion nor an end.
    Run(2);
    EXPECT_EQ(rec.Count("complete jump"), 1u);
    EXPECT_EQ(rec.Count("end jump"), 0u);
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("root")->y, 0, 1e-4f);
}

TEST_F(SkeletonFixture, QueuedAnimationStartsWhenThePreviousCompletes) {
    state.SetAnimation(0, "jump", false);
    auto idle = state.AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(idle);
    // A delay of 0 asks for a start at the previous animation's completion. It is resolved when
    // queued, to jump's duration of 0.8 s.
    EXPECT_FLOAT_EQ(idle->delay, 0.8f);
    Run(0.7f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "jump");
    // In total 0.9 s have passed, 0.1 s more than jump lasts.
    Run(0.2f);
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_NEAR(idle->trackTime, 0.1f, 1e-4f);  // the overshoot carries over
    // The old entry is completed, interrupted and ended before the new one starts. Idle's event at
    // time 0 still fires although the entry begins with an overshoot.
    const std::vector<std::string> expected = {
        "start jump", "event jump step:push", "complete jump",    "interrupt jump",
        "end jump",   "start idle",           "event idle sound:"};
    EXPECT_EQ(rec.lines, expected);
}

TEST_F(SkeletonFixture, QueuedAnimationWithADelayStartsThatLongAfterThePrevious) {
    state.SetAnimation(0, "idle", true);
    // A positive delay counts from the start of the previous entry and does not wait for its loop:
    // wave is due at 0.3 s, though idle needs 1 s per round. The checks at 0.2 and 0.4 s lie on
    // either side of that moment.
    state.AddAnimation(0, "wave", false, 0.3f);
    Run(0.2f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
    Run(0.2f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "wave");
    EXPECT_EQ(rec.Count("end idle"), 1u);
    // On an empty track the delay holds the animation back.
    auto later = state.AddAnimation(1, "jump", false, 0.5f);
    // After 0.3 s of the 0.5 s delay the entry's own time has not begun. After another 0.3 s the
    // delay has passed and it runs.
    Run(0.3f);
    EXPECT_FLOAT_EQ(later->trackTime, 0);
    Run(0.3f);
    EXPECT_GT(later->trackTime, 0);
}

TEST_F(SkeletonFixture, ReplacingOrClearingEndsTheEntryOnce) {
    auto jump = state.SetAnimation(0, "jump", false);
    int ends = 0, afterEnd = 0;
    jump->End.Add([&](TrackEntry&) { ++ends; });
    // Jump has an event at 0.2 s that has not fired yet when the entry is replaced. If the state
    // went on advancing the old entry, the 2 s run below would count it here.
    jump->Event.Add([&](TrackEntry&, const Event&) {
        if (ends) ++afterEnd;
    });
    auto queued = state.AddAnimation(0, "wave", false, 0);
    int queuedStarts = 0;
    queued->Start.Add([&](TrackEntry&) { ++queuedStarts; });
    state.SetAnimation(0, "idle", true);
    // The end is reported inside SetAnimation itself, with no Update in between.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(queuedStarts, 0);  // what was queued behind the old entry is dropped
    Run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(afterEnd, 0);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
    // Clearing a track ends its entry but does not report an interruption, unlike a change to a
    // following animation.
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(rec.Count("end idle"), 1u);
    EXPECT_EQ(rec.Count("interrupt idle"), 0u);
    state.ClearTrack(0);  // an empty track: nothing happens
    state.ClearTrack(9);
}

TEST_F(SkeletonFixture, UnknownAnimationsAndTracksGiveNoEntry) {
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", true, 0), nullptr);
    // The name is known here, so it is the negative track number that is refused. None of the
    // three calls may fire a callback.
    EXPECT_EQ(state.SetAnimation(-1, "idle", true), nullptr);
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(SkeletonFixture, ListenerMaySetTheNextAnimationFromACompletion) {
    // The one-use completion listener of a controller: unregister, then play the next one.
    auto jump = state.SetAnimation(0, "jump", false);
    // The listener captures id by reference because Add returns it only after the lambda has been
    // made. It is set by the time Run fires the first completion.
    int id = 0;
    id = state.Complete.Add([&](TrackEntry& e) {
        if (e.AnimationName() != "jump") return;
        // Both calls happen while the completion is being dispatched: the listener removes itself,
        // then replaces the entry it was called for. The state has to cope with its listeners and
        // its track changing at that point.
        state.Complete.Remove(id);
        state.SetAnimation(0, "idle", true);
    });
    Run(1.2f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
    // The entry was replaced from its own completion, and its end must still be reported exactly
    // once.
    EXPECT_EQ(rec.Count("end jump"), 1u);
    EXPECT_EQ(rec.Count("start idle"), 1u);
}

TEST_F(SkeletonFixture, HigherTracksPoseOverLowerOnes) {
    state.SetAnimation(0, "idle", true);
    // Wave has keys for the arm only, so idle's body movement from track 0 remains visible beneath
    // it: half of 2 is 1, and half of 90 degrees is 45.
    state.SetAnimation(1, "wave", true);
    Run(0.5f);
    state.Apply(skeleton);
    // World values are derived from the local pose, so this has to follow Apply.
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 45, 1e-3f);
    EXPECT_NEAR(skeleton.FindBone("body")->x, 1, 1e-4f);
    // The arm hangs 5 to the right of the body, which sits at (1, 10); a 45 degree arm turn
    // does not move the arm's own origin, only what hangs from it.
    const Bone& arm = *skeleton.FindBone("arm");
    EXPECT_NEAR(arm.worldX, 6, 1e-4f);
    EXPECT_NEAR(arm.worldY, 10, 1e-4f);
    EXPECT_NEAR(arm.WorldRotation(), 45, 1e-3f);
    // A point 2 along the arm, turned by 45 degrees, lies at (√2, √2) from the arm's origin at (6,
    // 10), roughly (7.41, 11.41).
    Vector2 tip = arm.LocalToWorld({2, 0});
    EXPECT_NEAR(tip.x, 6 + std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(tip.y, 10 + std::sqrt(2.0f), 1e-4f);
}

TEST_F(SkeletonFixture, SkinsSwapAttachmentsAndFallBackToTheDefaultSkin) {
    // The slots are taken once by reference, so the later checks see skin changes in place.
    Slot& body = *skeleton.FindSlot("body");
    Slot& hand = *skeleton.FindSlot("hand");
    ASSERT_TRUE(body.attachment);
    EXPECT_EQ(body.attachment->image, "torso_plain");
    // Red has an image for the body slot only. The hand has no entry there and keeps the one from
    // the default skin.
    EXPECT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(body.attachment->image, "torso_red");
    ASSERT_TRUE(hand.attachment);
    EXPECT_EQ(hand.attachment->image, "hand_plain");
    // An unknown skin is refused and the current one stays.
    EXPECT_FALSE(skeleton.SetSkin("blue"));
    EXPECT_EQ(skeleton.GetSkin()->name, "red");
    // No skin has this attachment, so the call reports failure.
    EXPECT_FALSE(skeleton.SetAttachment("body", "cape"));
    EXPECT_TRUE(skeleton.SetAttachment("body", ""));
    EXPECT_EQ(body.attachment, nullptr);
}

TEST_F(SkeletonFixture, TintAndSlotColoursMakeTheDrawColour) {
    skeleton.SetColor({0.5f, 1, 1, 0.5f});
    // The draw colour is the product of tint and slot colour, channel by channel. Red is 0.5 * 1,
    // green is 1 * 128/255 and alpha is 0.5 * 1.
    Color c = skeleton.DrawColor(*skeleton.FindSlot("body"));
    EXPECT_NEAR(c.r, 0.5f, 1e-6f);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(c.a, 0.5f, 1e-6f);
    state.SetAnimation(0, "fade", false);
    Run(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindSlot("body")->color.a, 1, 1e-6f);  // stepped: holds until the key
    // At 1.1 s the keys at 1 s have been passed: alpha drops to 0 in one jump and the slot loses
    // its attachment.
    Run(0.6f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindSlot("body")->color.a, 0, 1e-6f);
    EXPECT_EQ(skeleton.FindSlot("body")->attachment, nullptr);
}

TEST(SkeletonAnimation, FramesMoveTheSkeletonOfTheComponent) {
    Runtime rt;
    Entity* e = Entity::Create("hero");
    SkeletonAnimation* anim = nullptr;
    {
        Runtime::BuildScope scope(rt);
        anim = e->AddComponent<SkeletonAnimation>();
        // Data, skin and animation are set before the scope closes. Afterwards the component is
        // valid and wears the red skin without a single frame having run.
        anim->skeletonData = Hero();
        anim->initialSkinName = "red";
        anim->animationName = "idle";
    }
    ASSERT_TRUE(anim->Valid());
    EXPECT_EQ(anim->GetSkeleton().FindSlot("body")->attachment->image, "torso_red");
    int completions = 0;
    anim->GetAnimationState().Complete.Add([&](TrackEntry&) { ++completions; });
    // About 2.6 s of frames hold two completions of the 1 s loop. The margin on both sides means
    // one frame spent on starting the component would not change the count.
    for (int i = 0; i < 26; ++i) rt.Step(0.1f);
    EXPECT_EQ(completions, 2);
    // The test itself never calls Apply or UpdateWorldTransform, so a moved world position shows
    // that the component does both.
    EXPECT_GT(anim->GetSkeleton().FindBone("body")->worldX, 0);
}

TEST(SkeletonAnimation, DataGivenAfterCreationIsPickedUp) {
    Runtime rt;
    Entity* e = Entity::Create("late");
    auto* anim = e->AddComponent<SkeletonAnimation>();
    EXPECT_TRUE(anim->GetSkeleton().Bones().empty());
    // No frame is stepped after this assignment. Asking for the skeleton must itself notice the
    // new data and build the three bones.
    anim->skeletonData = Hero();
    EXPECT_EQ(anim->GetSkeleton().Bones().size(), 3u);
    EXPECT_TRUE(anim->GetAnimationState().SetAnimation(0, "idle", true));
}

TEST(SkeletonAnimation, MissingDataLeavesAnEmptySkeleton) {
    Runtime rt;
    Entity* e = Entity::Create("nobody");
    auto* anim = e->AddComponent<SkeletonAnimation>();
    // Without data the accessors still return usable objects, but no animation can be found.
    // Stepping frames must work in this state as well.
    EXPECT_EQ(anim->GetAnimationState().SetAnimation(0, "idle", true), nullptr);
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_TRUE(anim->GetSkeleton().Bones().empty());
}

}  // namespace
