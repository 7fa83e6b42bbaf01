/*
 * Turns a list of prop positions into chunk rebuilds and lighting passes. One walk over the
 * positions grows a bounding box per area and flags the chunks in reach; the flagged chunks are
 * then marked dirty, and each box becomes one pass. With no positions nothing is marked or queued
 * and the result is 0.
 */
#include "world/terrain/PropRelighter.h"

#include <algorithm>
#include <map>
#include <utility>

#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"

namespace vg {

namespace {

struct Area {
    int minX, maxX, minZ, maxZ;
};

}  // namespace

int PropRelighter::Relight(World& world, const std::vector<Vector3i>& positions, int radius, int height) {
    std::map<std::pair<int, int>, Area> areas;
    const int cx = world.VisibleX(), cy = world.VisibleY(), cz = world.VisibleZ();
    // Flags let overlapping props mark a shared chunk once; both loops must use the same x, y, z
    // index order.
    std::vector<bool> dirty(size_t(cx) * cy * cz, false);
    for (const Vector3i& p : positions) {
        // Whole-number division picks the area: x = 63 falls in 0, x = 64 in 1.
        auto key = std::make_pair(p.x / AreaSize, p.z / AreaSize);
        auto [it, added] = areas.try_emplace(key, Area{p.x, p.x, p.z, p.z});
        if (!added) {
            Area& a = it->second;
            a.minX = std::min(a.minX, p.x);
            a.maxX = std::max(a.maxX, p.x);
            a.minZ = std::min(a.minZ, p.z);
            a.maxZ = std::max(a.maxZ, p.z);
        }
        // Chunks whose cells the prop may have changed (light changes mark their own).
        const int x0 = std::max(p.x - radius, 0) >> 3,
                  x1 = std::min(p.x + radius, world.WorldVisibleSizeX() - 1) >> 3;
        // Shifting by 3 turns cells into chunks of 8: a base at y = 14 with height 3 reaches cell
        // 17, so chunks 1 and 2. Clamping to the world keeps the flag index in range.
        const int y0 = std::max(p.y, 0) >> 3, y1 = std::min(p.y + height, world.WorldVisibleSizeY() - 1) >> 3;
        const int z0 = std::max(p.z - radius, 0) >> 3,
                  z1 = std::min(p.z + radius, world.WorldVisibleSizeZ() - 1) >> 3;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z) dirty[(size_t(x) * cy + y) * cz + z] = true;
    }
    for (int x = 0; x < cx; ++x)
        for (int y = 0; y < cy; ++y)
            for (int z = 0; z < cz; ++z)
                if (dirty[(size_t(x) * cy + y) * cz + z])
                    if (Chunk* chunk = world.GetChunk(x, y, z)) chunk->SetDirty();
    // One pass per area: its height reset covers every crown, its flood the light around them.
    const int spreadOut = ChunkRenderer::LightSpread();
    for (const auto& [key, a] : areas) {
        const Vector3i centre{(a.minX + a.maxX) / 2, 0, (a.minZ + a.maxZ) / 2};
        // The centre rounds down, so the two sides can differ: x from 10 to 13 gives centre 11, 1
        // cell to the left and 2 to the right. The largest distance on either axis is taken so
        // that the square holds the whole box.
        const int half = std::max(
            a.maxX - centre.x, std::max(a.maxZ - centre.z, std::max(centre.x - a.minX, centre.z - a.minZ)));
        world.StartLightingPass(centre, half + radius + spreadOut);
    }
    return int(areas.size());
}

}  // namespace vg
