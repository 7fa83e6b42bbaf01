/*
 * Fills the visible world column by column with hills made of two crossed waves, spreading the
 * work over frames, then updates height map and light. ColumnHeight reads _settings for each
 * column, so they must be set beforehand and stay unchanged until the routine ends.
 */
#include "scenes/player/StandInTerrainGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "vocabulary/BlockType.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"

namespace vg {
namespace {

BlockType Kind(const TerrainGeneratorSettings& settings, const char* field, BlockType fallback) {
    auto it = settings.blocks.find(field);
    return it == settings.blocks.end() ? fallback : it->second;
}

}  // namespace

int StandInTerrainGenerator::ColumnHeight(const World& world, int x, int z) const {
    const float phase = float(std::hash<std::string>{}(_settings._seed) % 1000) * 0.01f;
    // The wave stays within 0 to 1: with a dirt height of 10 and a terrain height of 20, columns
    // reach 5 to 25 before clamping.
    const float wave =
        0.5f + 0.25f * std::sin(x * 0.13f + phase) + 0.25f * std::cos(z * 0.11f - phase * 0.7f);
    // Half the dirt height below the waves, so low ground falls under the water line.
    const int base = std::max(1, _settings._dirtHeight / 2);
    const int height = base + int(std::lround(_settings._terrainHeight * wave));
    // The lower bound keeps the ground above the floor layer at 0, the upper one keeps it below
    // the topmost layer. The world must be at least 3 cells high for the bounds to be valid.
    return std::clamp(height, 1, world.WorldVisibleSizeY() - 2);
}

engine::Routine StandInTerrainGenerator::CreateWorldFromSeed(World& world) {
    const BlockType surface = Kind(_settings, "_surface", BlockType::Block_001);
    const BlockType below = Kind(_settings, "_bellowSurface", BlockType::Block_000);
    const BlockType floor = Kind(_settings, "_baseFloor", BlockType::HardStone_011);
    const int water = _settings._waterHeight;
    for (int x = 0; x < world.WorldVisibleSizeX(); ++x) {
        for (int z = 0; z < world.WorldVisibleSizeZ(); ++z) {
            const int top = ColumnHeight(world, x, z);
            for (int y = 0; y < world.WorldVisibleSizeY(); ++y) {
                BlockType t = BlockType::Air;
                // The order of the tests matters. With top 5 and water 8: floor at 0, below at 1
                // to 5, as the top is submerged, water at 6 to 8, then air.
                if (y == 0)
                    t = floor;
                else if (y < top)
                    t = below;
                else if (y == top)
                    t = top < water ? below : surface;
                else if (y <= water)
                    t = BlockType::Water;
                world.WriteRaw(world.CellIndex(x, y, z), ToByte(t), 51);
            }
        }
        // With 20 slices it waits after x = 7 and 15; the last four lead straight into the final
        // passes.
        if (x % SlicesPerFrame == SlicesPerFrame - 1) co_await engine::NextFrame{};
    }
    ChunkRenderer::ForceUpdateHeightMap(world);
    ChunkRenderer::ForceLightningFloodArea(world);
}

}  // namespace vg
