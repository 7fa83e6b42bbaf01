#pragma once

#include "engine/core/Object.h"

namespace vg {

struct SceneObjectUtils {
    // Removes every "(Clone)" from the object's name.
    static void RemoveCloneFromName(engine::Object& object);
};

}  // namespace vg
