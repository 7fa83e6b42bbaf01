#pragma once
// A skeletal animation: keyed bone and slot values over time, and events at times.

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine::skeleton {

class Skeleton;

enum class CurveType { Linear, Stepped };

struct FloatKey {
    float time = 0;
    float value = 0;
    CurveType curve = CurveType::Linear;  // how the value goes to the next key
};
struct Vector2Key {
    float time = 0;
    float x = 0, y = 0;
    CurveType curve = CurveType::Linear;
};
struct ColorKey {
    float time = 0;
    Color color{1, 1, 1, 1};
    CurveType curve = CurveType::Linear;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
};

// Bone values are offsets from the setup pose: rotation and translation add, scale multiplies.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vector2Key> translate;
    std::vector<Vector2Key> scale;
};
struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};
struct EventKey {
    float time = 0;
    int event = 0;  // index into the skeleton data's events
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // in time order

    float Duration() const { return duration; }
    // Poses the skeleton at time (already wrapped or clamped), alpha of the way from its
    // present pose.
    void Apply(Skeleton& skeleton, float time, float alpha) const;
};

}  // namespace engine::skeleton
