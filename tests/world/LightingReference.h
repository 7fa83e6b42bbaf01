/*
 * Lights a world in two steps that must run in this order. The height pass goes down a column,
 * clears its light and gives ambient light to what lies open to the sky. The flood then brightens
 * lamps and their neighbours and carries light from cell to cell, raising values but not lowering
 * them. The steps share no state but the block kinds and light in the world itself, and the decay
 * comes from ChunkRenderer, so a result depends on the last SetupLightSystem call.
 */
#pragma once
// The light engine written the plain way, one block handle per step: a recursive-order depth
// first flood from every cell and a height pass that resets and restores every light. The fast
// engine must leave exactly the bytes this one leaves.

#include <algorithm>
#include <vector>

#include "world/Block.h"
#include "world/BlockTypes.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"

namespace worldtest::reference {

using vg::Block;
using vg::BlockType;
using vg::World;

// Stops the flood only. The height pass has a stricter test: a solid collapsed block that is not
// translucent ends the sky light there, yet the flood still enters it.
inline bool BlocksLight(const Block& b) {
    return b.IsSolid() && !b.IsTranslucent() && !b.IsCollapsedBlock() && !b.IsSemiTranslucent();
}

// Needs its column walked from the top down, with `found` kept between calls. The marker goes into
// a cell the walk has already left, so the line that clears old markers cannot remove it again.
inline void HeightBlock(World& world, Block& block, bool& found) {
    if (block.Type() == BlockType::Height) block.SetType(BlockType::Air);
    if (!found) {
        if (!block.IsSolid() || block.IsTranslucent()) {
            block.SetLight(world.AmbientLight);
        } else {
            found = true;
            Block above = world.Get(block.X(), block.Y() + 1, block.Z());
            if (above.Type() == BlockType::Air) {
                above.SetType(BlockType::Height);
                above.SetLight(world.AmbientLight);
            }
        }
    }
    // Outside the `found` test, so lava under a roof glows too. The cell above has had its turn,
    // so 127 replaces even ambient light.
    if (block.Type() == BlockType::Lava_003) {
        Block above = world.Get(block.X(), block.Y() + 1, block.Z());
        if (!above.IsSolid() || above.IsTranslucent()) above.SetLight(127);
    }
}

inline void ResetAndPassColumn(World& world, int x, int z) {
    bool found = false;
    for (int y = world.WorldVisibleSizeY() - 1; y >= 0; --y) {
        Block b = world.Get(x, y, z);
        b.SetLight(0);
        HeightBlock(world, b, found);
    }
}

inline void UpdateHeightMap(World& world, const vg::Vector3i& pos, int spread) {
    for (int x = std::max(pos.x - spread, 0); x <= std::min(pos.x + spread, world.WorldVisibleSizeX() - 1);
         ++x)
        for (int z = std::max(pos.z - spread, 0);
             z <= std::min(pos.z + spread, world.WorldVisibleSizeZ() - 1); ++z)
            ResetAndPassColumn(world, x, z);
}

inline void ForceUpdateHeightMap(World& world) {
    for (int x = 0; x < world.WorldVisibleSizeX(); ++x)
        for (int z = 0; z < world.WorldVisibleSizeZ(); ++z) ResetAndPassColumn(world, x, z);
}

inline void SetBlockLight(World& world, Block& block) {
    block.SetLight(Block::MaxLight);
    static constexpr int kOffsets[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                           {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (auto& o : kOffsets) {
        Block n = world.Get(block.X() + o[0], block.Y() + o[1], block.Z() + o[2]);
        if (!n.IsSolid() || n.IsHalfBlock() || n.IsTranslucent() || n.IsCutout()) n.SetLight(Block::MaxLight);
    }
}

// Recursive in the order up, down, z+1, z-1, x+1, x-1; `visited` marks the current path.
inline void Flood(World& world, std::vector<bool>& visited, int x, int y, int z, int light,
                  const Block* first) {
    // A seed given as `first` is not dimmed, written or marked; its own light matters only for the
    // step down.
    Block b = first ? *first : world.Get(x, y, z);
    const BlockType t = b.Type();
    if (t == BlockType::Unknown || t == BlockType::WorldBound || BlocksLight(b)) return;
    if (!world.Contains(b.X(), b.Y(), b.Z())) return;
    const size_t cell = world.CellIndex(b.X(), b.Y(), b.Z());
    if (visited[cell]) return;
    const int old = b.Light();
    if (!first) {
        const int d = b.IsCollapsedBlock() ? vg::ChunkRenderer::LightDecayInTranslucentBlocks()
                                           : vg::ChunkRenderer::LightDecay();
        // At spread 5 the decay is 40, so 255 arrives as 215 and 55 as 15, which is below 52 and
        // ends the path. An equal or brighter cell ends it as well.
        light = d > light ? 0 : light - d;
        if (light < 52 || old >= light) return;
        visited[cell] = true;
        b.SetLight(light);
    }
    Flood(world, visited, x, y + 1, z, light, nullptr);
    // Down goes the light this cell had before the step: a cell raised from 51 to 215 still hands
    // down 51.
    Flood(world, visited, x, y - 1, z, old, nullptr);
    Flood(world, visited, x, y, z + 1, light, nullptr);
    Flood(world, visited, x, y, z - 1, light, nullptr);
    Flood(world, visited, x + 1, y, z, light, nullptr);
    Flood(world, visited, x - 1, y, z, light, nullptr);
    if (!first) visited[cell] = false;
}

inline void LightningFloodArea(World& world, const vg::Vector3i& pos, int spread) {
    std::vector<bool> visited(world.CellCount());
    const int top = world.WorldVisibleSizeY() - 1;
    // Lamps are all lit before any flood starts, and one ring further out, since a lamp there
    // brightens cells inside the flood's box. For x = 12 and spread 5, lamps are sought in 5..19
    // and floods start in 6..18.
    for (int x = pos.x - spread - 2; x <= pos.x + spread + 2; ++x)
        for (int z = pos.z - spread - 2; z <= pos.z + spread + 2; ++z) {
            if (!world.Contains(x, 0, z)) continue;
            for (int y = top; y >= 0; --y) {
                Block b = world.Get(x, y, z);
                if (b.IsLight()) SetBlockLight(world, b);
            }
        }
    for (int x = pos.x - spread - 1; x <= pos.x + spread + 1; ++x)
        for (int z = pos.z - spread - 1; z <= pos.z + spread + 1; ++z) {
            if (!world.Contains(x, 0, z)) continue;
            for (int y = top; y >= 0; --y) {
                Block b = world.Get(x, y, z);
                Flood(world, visited, x, y, z, b.Light(), &b);
            }
        }
}

inline void ForceLightningFloodArea(World& world) {
    std::vector<bool> visited(world.CellCount());
    for (int x = 0; x < world.WorldVisibleSizeX(); ++x)
        for (int z = 0; z < world.WorldVisibleSizeZ(); ++z)
            for (int y = world.WorldVisibleSizeY() - 2; y >= 0; --y) {
                Block b = world.Get(x, y, z);
                if (b.IsLight()) SetBlockLight(world, b);
                Flood(world, visited, x, y, z, b.Light(), &b);
            }
}

}  // namespace worldtest::reference
