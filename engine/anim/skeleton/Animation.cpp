/*
 * Poses a skeleton at one moment of an animation. For rotation, translation, scale and colour,
 * KeyAt finds the key in force, Between gives the fraction towards the next, and the result is
 * blended by alpha into what the bone or slot holds now. Because it starts from present values,
 * several animations can be applied in turn, later ones over earlier ones. Attachments are not
 * blended but switch whole.
 */
#include "engine/anim/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton/Skeleton.h"

namespace engine::skeleton {
namespace {

// The index of the last key at or before time, or -1 when time is before the first key.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // The binary search needs keys in time order. With keys at 0, 1 and 2, time 1.5 gives index 1;
    // of several keys at the same time, the last one counts.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Fraction between key i and i + 1, 0 for stepped keys or past the last key.
template <class Key>
float Between(const std::vector<Key>& keys, int i, float time, CurveType curve) {
    // A fraction above 0 also tells callers that key i + 1 exists, so they read it without a
    // bounds check.
    if (i < 0 || i + 1 >= static_cast<int>(keys.size()) || curve == CurveType::Stepped) return 0;
    float span = keys[i + 1].time - keys[i].time;
    return span > 0 ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 0;
}

// Brings an angle into -180..180: 350 becomes -10 and -190 becomes 170.
float ShortestAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    if (alpha <= 0) return;
    auto& skeletonBones = skeleton.Bones();
    for (const auto& tl : bones) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(skeletonBones.size())) continue;
        Bone& bone = skeletonBones[tl.bone];
        if (!tl.rotate.empty()) {
            // Before the first key its value simply holds: -1 is raised to 0, and Between clamps
            // the negative fraction to 0.
            int i = std::max(KeyAt(tl.rotate, time), 0);
            float f = Between(tl.rotate, i, time, tl.rotate[i].curve);
            float value = tl.rotate[i].value;
            // Turns the short way: from 350 to 10 the raw difference of -340 becomes 20, so
            // halfway gives 360 rather than 180.
            if (f > 0) value += ShortestAngle(tl.rotate[i + 1].value - value) * f;
            float target = bone.data.rotation + value;
            bone.rotation += ShortestAngle(target - bone.rotation) * alpha;
        }
        if (!tl.translate.empty()) {
            int i = std::max(KeyAt(tl.translate, time), 0);
            float f = Between(tl.translate, i, time, tl.translate[i].curve);
            const Vector2Key& k = tl.translate[i];
            float vx = k.x, vy = k.y;
            if (f > 0) {
                vx += (tl.translate[i + 1].x - k.x) * f;
                vy += (tl.translate[i + 1].y - k.y) * f;
            }
            bone.x += (bone.data.x + vx - bone.x) * alpha;
            bone.y += (bone.data.y + vy - bone.y) * alpha;
        }
        if (!tl.scale.empty()) {
            int i = std::max(KeyAt(tl.scale, time), 0);
            float f = Between(tl.scale, i, time, tl.scale[i].curve);
            const Vector2Key& k = tl.scale[i];
            float vx = k.x, vy = k.y;
            if (f > 0) {
                vx += (tl.scale[i + 1].x - k.x) * f;
                vy += (tl.scale[i + 1].y - k.y) * f;
            }
            // A setup scale of 2 and a key of 1.5 make the target 3; from a present 2, alpha 0.5
            // gives 2.5.
            bone.scaleX += (bone.data.scaleX * vx - bone.scaleX) * alpha;
            bone.scaleY += (bone.data.scaleY * vy - bone.scaleY) * alpha;
        }
    }
    auto& skeletonSlots = skeleton.Slots();
    for (const auto& tl : slots) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(skeletonSlots.size())) continue;
        Slot& slot = skeletonSlots[tl.slot];
        if (!tl.color.empty()) {
            int i = std::max(KeyAt(tl.color, time), 0);
            float f = Between(tl.color, i, time, tl.color[i].curve);
            Color c = tl.color[i].color;
            if (f > 0) c = Color::LerpUnclamped(c, tl.color[i + 1].color, f);
            // Alpha is capped for colours alone; above 1 it carries bone values past their target.
            slot.color = Color::LerpUnclamped(slot.color, c, std::min(alpha, 1.0f));
        }
        // Attachments switch; a weak blend does not show half an image.
        if (!tl.attachment.empty() && alpha >= 0.5f) {
            int i = std::max(KeyAt(tl.attachment, time), 0);
            skeleton.SetAttachment(slot.data.name, tl.attachment[i].name);
        }
    }
}

}  // namespace engine::skeleton
