#pragma once
// Makes the NPCs of a map; reports its share of the loading progress.

#include <functional>

#include "engine/core/Routine.h"

namespace vg {

class INPCListener;
class ResourceAsset;
class World;

class INPCFactory {
public:
    virtual ~INPCFactory() = default;
    virtual engine::Routine Create(World& world, const ResourceAsset& npcsData, float startProgress,
                                   float maxProgress, INPCListener* listener,
                                   std::function<void(float)> onProgress) = 0;
};

}  // namespace vg
