#pragma once

#include "engine/core/Transform.h"

namespace vg {

struct TransformUtils {
    // Re-parents keeping the world position, then puts the old local scale back.
    static void SetParentAndKeepScale(engine::Transform& transform, engine::Transform* parent);

    // Replace one coordinate of the world position.
    static void SetPositionX(engine::Transform& transform, float value);
    static void SetPositionY(engine::Transform& transform, float value);
    static void SetPositionZ(engine::Transform& transform, float value);
    // Replace one coordinate of the local position.
    static void SetLocalPositionX(engine::Transform& transform, float value);
    static void SetLocalPositionY(engine::Transform& transform, float value);
    static void SetLocalPositionZ(engine::Transform& transform, float value);
};

}  // namespace vg
