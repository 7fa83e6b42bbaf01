#pragma once
// What every long-lived world routine checks after a wait: that its world is still the live
// one, and that no lighting pass is queued or running before it changes cells (the worker reads
// and writes the same cells; the main thread changes them only between passes).

#include <cstdint>

#include "engine/core/Routine.h"

namespace vg {

class World;
class Block;

class WorldGuard {
public:
    // One world's identity: its address alone is not enough, a new world may be made where the
    // freed one was.
    struct Token {
        const World* world = nullptr;
        uint64_t generation = 0;
        uint64_t worldGeneration = 0;  // World::Generation() when taken
    };

    // The token of the live world when `world` is it; an empty token otherwise.
    static Token Take(const World* world);
    static bool Alive(const Token& token);
    // The world of a chunk-bound block, when it is still the live one; else null.
    static World* WorldOf(const Block& block);
    // The world core's own generation covers every world made, freed or replaced; this extra
    // mark lets tests and tools say so too. A check that finds no live world counts as one.
    static void WorldGone();
    // Returns once no lighting pass is queued or running (at once when none is).
    static engine::Routine UntilLightingIdle();

private:
    static uint64_t& Generation();
};

}  // namespace vg
