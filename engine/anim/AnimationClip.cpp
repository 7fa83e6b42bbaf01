/*
 * Edits a clip's curves and events, maps play time to clip time and finds the events passed in a
 * time step. Play time runs on without wrapping. ClipTime folds it into the clip for sampling,
 * while ForEachEventBetween lays the events out along the unwrapped time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A long stall over a very short looping clip must not fire events for ever.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

// A binding keeps one curve: setting it again replaces the old one in place.
void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    AnimationBinding binding{std::move(path), property, {}};
    for (auto& c : curves)
        if (c.binding == binding) {
            c.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(binding), std::move(curve)});
}

void AnimationClip::SetFloatCurve(std::string path, std::string channel, AnimationCurve curve) {
    AnimationBinding binding{std::move(path), AnimatedProperty::Float, std::move(channel)};
    for (auto& c : curves)
        if (c.binding == binding) {
            c.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(binding), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound puts an event after those with the same time, so equal times keep the order of
    // adding.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

float AnimationClip::ClipTime(float playTime, bool looping) const {
    if (length <= 0) return 0;
    if (!looping) return std::clamp(playTime, 0.0f, length);
    // With length 2, play time 5 gives 1 and -0.5 gives 1.5.
    float t = std::fmod(playTime, length);
    if (t < 0) t += length;
    // The end of a loop shows the last pose, not the first one again.
    if (t == 0 && playTime > 0) return length;
    return t;
}

void AnimationClip::ForEachEventBetween(float from, float to, bool includeFrom, bool looping,
                                        const std::function<void(const AnimationEvent&)>& visit) const {
    if (events.empty() || to < from || (to == from && !includeFrom)) return;
    auto inRange = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    std::vector<AnimationEvent> sorted = events;  // a visited operation may edit the clip
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Event times outside the clip are pulled to its ends: at length 2, an event at 3 fires at 2.
    if (!looping || length <= 0) {
        for (const auto& e : sorted)
            if (inRange(std::clamp(e.time, 0.0f, std::max(length, 0.0f)))) visit(e);
        return;
    }
    // With length 2, a step from 1.5 to 4.5 covers loops 0 to 2. An event at 0.5 falls at 0.5, 2.5
    // and 4.5, and the last two are visited.
    int first = static_cast<int>(std::floor(from / length));
    int last = static_cast<int>(std::floor(to / length));
    if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
    for (int k = first; k <= last; ++k)
        for (const auto& e : sorted) {
            float t = k * length + std::clamp(e.time, 0.0f, length);
            if (inRange(t)) visit(e);
        }
}

}  // namespace engine
