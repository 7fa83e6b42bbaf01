#pragma once

#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
}

namespace vg {

struct TransformExtensions {
    // Puts a new "Root<name>" object between the transform and its parent, at the object's world
    // position and local scale; the object sits under it at local position zero, scale one.
    // Returns the new parent.
    static engine::Transform& CreateParentAndCopyTransform(engine::Transform& transform);
    // Re-parents the child and gives it back its old local position, scale and rotation.
    static void SetParentAndCopyTransform(engine::Transform& child, engine::Transform* parent);
    // Anchors (0, 0) and (1, 1), pivot in the middle, no size offset: the rectangle fills its parent.
    static void StretchInBothAxis(engine::RectTransform& rectTransform);
};

}  // namespace vg
