#pragma once
// The invisible walls and ceiling around the world, sized to it.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "vocabulary/Vector3i.h"

namespace vg {

class WorldBoundings : public engine::Component {
public:
    engine::Ref<engine::Entity> worldLimitX0, worldLimitX1, worldLimitY1, worldLimitZ0, worldLimitZ1;

    // worldSize in chunks.
    void Setup(const Vector3i& worldSize);
};

}  // namespace vg
