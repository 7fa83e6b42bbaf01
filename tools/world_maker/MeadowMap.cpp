#include "tools/world_maker/MeadowMap.h"

#include <cmath>

namespace worldmaker {

namespace {

enum : uint8_t {
    Grass = 0,
    Stone = 1,
    Dirt = 2,
    Lava = 3,
    Sand = 4,
    Log = 5,
    BrickA = 6,
    TallGrass = 7,
    Flowers = 8,
    HardStone = 11,
    BrickB = 12,
    Planks = 13,
    Cobble = 14,
    Glass = 15,
    Leaves = 16,
    HalfBottomBrickA = 81,
    Lamp = 249,
    Water = 250,
};

uint32_t Hash(uint64_t seed, int x, int z) {
    uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9E3779B1u) ^ (uint64_t(uint32_t(z)) * 0x85EBCA77u << 16);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return uint32_t(h);
}

// The height of the grass at a column: the meadow, a stepped hill, a raised ledge and a pond.
int SurfaceAt(int x, int z) {
    int h = MeadowMap::GroundY;
    const float hill = std::hypot(x - 10.0f, z - 10.0f);
    if (hill < 10) h = MeadowMap::GroundY + int((10 - hill) / 1.7f);  // one step up every couple of cells
    if (x >= 34 && z <= 16) h = 16;                                   // the ledge: a sheer drop to the meadow
    if (std::hypot(x - 12.0f, z - 36.0f) < 6) h = 6;                  // the pond's floor
    return h;
}

bool InPond(int x, int z) {
    return std::hypot(x - 12.0f, z - 36.0f) < 6;
}

void Tree(WorldGrid& g, int x, int y, int z) {
    for (int i = 0; i < 4; ++i) g.Set(x, y + i, z, Log);
    for (int dy = 3; dy <= 5; ++dy)
        for (int dz = -2; dz <= 2; ++dz)
            for (int dx = -2; dx <= 2; ++dx) {
                if (std::abs(dx) + std::abs(dz) + (dy - 3) > 3) continue;
                if (g.Get(x + dx, y + dy, z + dz) == 252) g.Set(x + dx, y + dy, z + dz, Leaves);
            }
}

void House(WorldGrid& g) {
    const int y0 = MeadowMap::GroundY + 1;
    const int x0 = MeadowMap::HouseX0, x1 = MeadowMap::HouseX1, z0 = MeadowMap::HouseZ0,
              z1 = MeadowMap::HouseZ1;
    g.Box(x0, MeadowMap::GroundY, z0, x1, MeadowMap::GroundY, z1, BrickB);  // floor
    for (int y = y0; y < y0 + 4; ++y)
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                bool wall = x == x0 || x == x1 || z == z0 || z == z1;
                g.Set(x, y, z, wall ? BrickA : 252);
            }
    // Door gap facing the pond side, windows on two walls.
    g.Box((x0 + x1) / 2, y0, z1, (x0 + x1) / 2, y0 + 1, z1, 252);
    g.Box(x0 + 2, y0 + 1, z0, x0 + 3, y0 + 2, z0, Glass);
    g.Box(x1 - 3, y0 + 1, z0, x1 - 2, y0 + 2, z0, Glass);
    g.Box(x0, y0 + 1, z0 + 3, x0, y0 + 2, z0 + 5, Glass);
    // A flat plank roof with a half-brick rim, and a lamp hung inside.
    g.Box(x0, y0 + 4, z0, x1, y0 + 4, z1, Planks);
    for (int x = x0; x <= x1; ++x) {
        g.Set(x, y0 + 5, z0, HalfBottomBrickA);
        g.Set(x, y0 + 5, z1, HalfBottomBrickA);
    }
    for (int z = z0; z <= z1; ++z) {
        g.Set(x0, y0 + 5, z, HalfBottomBrickA);
        g.Set(x1, y0 + 5, z, HalfBottomBrickA);
    }
    g.Set((x0 + x1) / 2, y0 + 3, (z0 + z1) / 2, Lamp);
    // A cobble path from the door.
    for (int z = z1 + 1; z <= z1 + 6; ++z) g.Set((x0 + x1) / 2, MeadowMap::GroundY, z, Cobble);
}

}  // namespace

WorldGrid MeadowMap::Build(uint64_t seed) {
    WorldGrid g(SizeX, SizeY, SizeZ);
    for (int z = 0; z < SizeZ; ++z)
        for (int x = 0; x < SizeX; ++x) {
            const int top = SurfaceAt(x, z);
            g.Set(x, 0, z, HardStone);
            for (int y = 1; y <= top; ++y) g.Set(x, y, z, y < top - 3 ? Stone : Dirt);
            if (InPond(x, z)) {
                g.Set(x, top, z, Sand);
                for (int y = top + 1; y <= GroundY; ++y) g.Set(x, y, z, Water);
            } else if (std::hypot(x - 12.0f, z - 36.0f) < 7.5f) {
                g.Set(x, top, z, Sand);  // the beach round the pond
            } else {
                g.Set(x, top, z, Grass);
            }
        }
    // The ledge shows bare stone on its cliff face.
    for (int z = 0; z <= 16; ++z)
        for (int y = GroundY + 1; y < 16; ++y) g.Set(34, y, z, Stone);
    // A lava pit up on the ledge, walled with cobble.
    g.Box(40, 15, 4, 44, 16, 8, Cobble);
    g.Box(41, 16, 5, 43, 16, 7, Lava);
    House(g);
    // Trees and flowers where the ground is open meadow.
    for (int z = 2; z < SizeZ - 2; ++z)
        for (int x = 2; x < SizeX - 2; ++x) {
            const int top = SurfaceAt(x, z);
            if (g.Get(x, top, z) != Grass || g.Get(x, top + 1, z) != 252) continue;
            if (x >= HouseX0 - 2 && x <= HouseX1 + 2 && z >= HouseZ0 - 2 && z <= HouseZ1 + 8) continue;
            const uint32_t h = Hash(seed, x, z) % 1000;
            if (h < 8)
                Tree(g, x, top + 1, z);
            else if (h < 60)
                g.Set(x, top + 1, z, TallGrass);
            else if (h < 80)
                g.Set(x, top + 1, z, Flowers);
        }
    g.BakeSkyLight(255);
    return g;
}

}  // namespace worldmaker
