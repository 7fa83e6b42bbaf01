#pragma once
// The scene's terrain generator as the world controller calls it: fill a world from its seed,
// and draw the props recorded on the way once the world is meshed.

#include <functional>

#include "engine/core/Routine.h"

namespace vg {

class World;

struct WorldGenerator {
    std::function<engine::Routine(World&)> CreateWorldFromSeed;
    std::function<engine::Routine(World&)> DrawProps;

    explicit operator bool() const { return static_cast<bool>(CreateWorldFromSeed); }
};

}  // namespace vg
