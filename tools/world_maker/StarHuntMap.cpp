/*
 * Builds the same block world on every call, since nothing in it is random. Flat ground comes
 * first, then posts, flowers and stars set on circles around the centre, and the sky light last
 * because it depends on the finished columns. StarCells is the one source of the star positions,
 * so its callers get the very cells that Build fills.
 */
#include "tools/world_maker/StarHuntMap.h"

#include <cmath>

namespace worldmaker {

namespace {

enum : uint8_t {
    Grass = 0,
    Stone = 1,
    Dirt = 2,
    HardStone = 11,
    Cobble = 14,
    Flowers = 8,
    Star = 175,
    Air = 252
};

}  // namespace

std::vector<StarHuntMap::Cell> StarHuntMap::StarCells() {
    std::vector<Cell> cells;
    const struct {
        int count;
        float radius;
    } rings[] = {{12, 6}, {20, 11}, {28, 16}};
    for (const auto& ring : rings)
        for (int i = 0; i < ring.count; ++i) {
            // An equal share of a full turn in radians. On the first ring, i = 1 is 30 degrees:
            // offsets 5.2 and 3 round to 5 and 3, giving the cell x 25, z 23.
            const float a = 6.2831853f * float(i) / float(ring.count);
            const int x = CentreX + int(std::lround(ring.radius * std::cos(a)));
            const int z = CentreZ + int(std::lround(ring.radius * std::sin(a)));
            cells.push_back({x, GroundY + 1, z});
        }
    return cells;
}

WorldGrid StarHuntMap::Build() {
    WorldGrid g(SizeX, SizeY, SizeZ);
    for (int z = 0; z < SizeZ; ++z)
        for (int x = 0; x < SizeX; ++x) {
            g.Set(x, 0, z, HardStone);
            // With GroundY 6 this puts stone at 1 to 3 and dirt at 4 and 5, under the grass at 6.
            for (int y = 1; y < GroundY; ++y) g.Set(x, y, z, y < GroundY - 2 ? Stone : Dirt);
            g.Set(x, GroundY, z, Grass);
        }
    // Cobble posts between the rings, so the field has landmarks to steer by.
    for (int i = 0; i < 8; ++i) {
        // The half step turns the posts to 22.5 degrees, 67.5 and so on; radius 13.5 lies between
        // the rings of 11 and 16.
        const float a = 6.2831853f * (float(i) + 0.5f) / 8.0f;
        const int x = CentreX + int(std::lround(13.5f * std::cos(a)));
        const int z = CentreZ + int(std::lround(13.5f * std::sin(a)));
        g.Box(x, GroundY + 1, z, x, GroundY + 3, z, Cobble);
    }
    // A few flowers between the outer stars.
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * float(i) / 8.0f;
        // At i = 0 the 18.5 rounds up to 19, so x is 39, the last column of the grid.
        g.Set(CentreX + int(std::lround(18.5f * std::cos(a))), GroundY + 1,
              CentreZ + int(std::lround(18.5f * std::sin(a))), Flowers);
    }
    for (const Cell& c : StarCells()) g.Set(c.x, c.y, c.z, Star);
    g.BakeSkyLight(255);
    return g;
}

}  // namespace worldmaker
