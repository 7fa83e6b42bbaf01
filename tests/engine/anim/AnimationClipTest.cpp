/*
 * Checks a clip by itself, without an animator: which events lie between two times, how a running
 * time maps into the clip, and how curves are stored. Times may exceed the clip's length, and the
 * loop flag decides whether they wrap or stop at the end.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Collects the event names in the order the clip reports them, so a case checks order and repeats
// as well as presence.
std::vector<std::string> Passed(const AnimationClip& clip, float from, float to, bool includeFrom) {
    std::vector<std::string> names;
    clip.ForEachEventBetween(from, to, includeFrom,
                             [&](const AnimationEvent& e) { names.push_back(e.functionName); });
    return names;
}

TEST(AnimationClip, EventsPassedBetweenTwoTimes) {
    AnimationClip clip("walk", 1, true);
    // Added out of time order on purpose; the expected lists are in time order.
    clip.AddEvent({0.5f, "Mid"});
    clip.AddEvent({0, "Start"});
    clip.AddEvent({1, "End"});
    using V = std::vector<std::string>;
    const struct {
        float from, to;
        bool includeFrom, loop;
        V expected;
    } cases[] = {
        {0, 0, true, true, V{"Start"}},
        {0, 0, false, true, V{}},
        {0, 0.5f, false, true, V{"Mid"}},
        {0.5f, 1, false, true, V{"End", "Start"}},  // the end of a loop is the start of the next
        {0.6f, 2.6f, false, true, V{"End", "Start", "Mid", "End", "Start", "Mid"}},
        {0.6f, 2.6f, false, false, V{"End"}},  // playing once: clamped to the clip
        {1, 3, false, false, V{}},
        {0.7f, 0.2f, false, true, V{}},
    };
    for (const auto& c : cases) {
        // The same clip serves all cases, so the flag is set anew for each one.
        clip.loop = c.loop;
        EXPECT_EQ(Passed(clip, c.from, c.to, c.includeFrom), c.expected) << c.from << ".." << c.to;
    }
}

TEST(AnimationClip, ClipTimeWrapsOrClamps) {
    AnimationClip clip("c", 2, true);
    // Time 3 in a looping clip of length 2 is one second into the second round.
    EXPECT_FLOAT_EQ(clip.ClipTime(3), 1);
    EXPECT_FLOAT_EQ(clip.ClipTime(4), 2);  // the last pose at the end of a loop
    EXPECT_FLOAT_EQ(clip.ClipTime(0), 0);
    // The second argument overrides the clip's own loop flag, so 5 stops at the end, 2.
    EXPECT_FLOAT_EQ(clip.ClipTime(5, false), 2);
    EXPECT_FLOAT_EQ(AnimationClip("empty").ClipTime(3), 0);
}

// A span of 1000 holds a thousand million rounds of this clip. The number of events reported must
// stay bounded, or one long frame would hang.
TEST(AnimationClip, AVeryShortLoopDoesNotFireForEver) {
    AnimationClip clip("tick", 1e-6f, true);
    clip.AddEvent({0, "Tick"});
    EXPECT_LE(Passed(clip, 0, 1000, true).size(), 100u);
}

TEST(AnimationClip, SetCurveReplacesTheCurveOfTheSameBinding) {
    AnimationClip clip("c", 1);
    clip.SetCurve("a", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 1));
    clip.SetCurve("a", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 2));
    clip.SetCurve("a", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0, 1, 3));
    clip.SetFloatCurve("a", "alpha", AnimationCurve::Constant(0, 1, 4));
    // Path and property together make the binding: the second X curve replaces the first, while Y
    // and "alpha" add their own. The replacement keeps the first slot, hence the 2 below.
    ASSERT_EQ(clip.curves.size(), 3u);
    EXPECT_FLOAT_EQ(clip.curves[0].curve.Evaluate(0.5f), 2);
}

}  // namespace
