#pragma once
// Places a map's extra scene objects.

#include "engine/core/Routine.h"

namespace vg {

class World;
struct WorldObjectData;

class IWorldObjectsFactory {
public:
    virtual ~IWorldObjectsFactory() = default;
    virtual engine::Routine Create(World& world, const WorldObjectData& worldObjects) = 0;
};

}  // namespace vg
