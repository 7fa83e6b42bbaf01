#pragma once
// The seams through which the world core reaches systems built on top of it (object pool,
// particles, water flow, fountains, device class). Each hook is optional; an unset hook does
// nothing. Main thread only.

#include <functional>
#include <memory>

namespace engine {
class Transform;
}

namespace vg {

class Block;
class BlockBase;
class BlockModelInstance;

struct WorldHooks {
    // A pooled model instance for the kind's template, placed at the block centre; null when the pool has
    // none.
    std::function<std::shared_ptr<BlockModelInstance>(const BlockBase&, const Block&)> spawnModel;
    std::function<void(const BlockBase&, const std::shared_ptr<BlockModelInstance>&)> releaseModel;
    // A create (destroyed = false) or destroy particle of the kind at the block, with light and height
    // offset.
    std::function<void(const BlockBase&, const Block&, int light, float yOffset, bool destroyed,
                       engine::Transform*)>
        spawnParticle;
    // New water: starts its flood with the given budget (the lava rule decides inside).
    std::function<void(const Block&, int budget)> startWaterFlood;
    // After a block is broken: the water-neighbour check.
    std::function<void(const Block&)> checkWaterNeighbours;
    std::function<void(const Block&)> updateFountainNeighbours;
    std::function<void(const Block&)> registerFountainToRemove;
    std::function<void(const Block&)> processFountain;
    std::function<bool()> isLowEndDevice;

    static WorldHooks& Get() {
        static WorldHooks hooks;
        return hooks;
    }
};

}  // namespace vg
