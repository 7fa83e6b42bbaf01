#pragma once
// Places a map's extra scene objects: one instance of every named template, under the
// factory's own transform.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "world/controller/IWorldObjectsFactory.h"

namespace vg {

class WorldObjectsFactory : public engine::Component, public IWorldObjectsFactory {
public:
    // In its first step makes the instances (empty or unknown names are skipped, the unknown
    // ones with a warning), then waits one frame and ends.
    engine::Routine Create(World& world, const WorldObjectData& worldObjects) override;
    engine::Routine Create(const WorldObjectData& worldObjects);
};

}  // namespace vg
