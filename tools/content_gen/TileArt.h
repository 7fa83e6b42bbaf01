#pragma once
// Painters of single 16x16 atlas tiles. Every painter is deterministic in its seed.

#include <cstdint>

#include "tools/content_gen/Canvas.h"
#include "tools/content_gen/ThemePalette.h"

namespace content {

class TileArt {
public:
    static constexpr int Size = 16;

    static Canvas Noise(Rgba base, float variation, uint64_t seed);
    static Canvas GrassTop(const ThemePalette& p);
    static Canvas GrassSide(const ThemePalette& p);
    static Canvas Dirt(const ThemePalette& p);
    static Canvas Stone(Rgba base, uint64_t seed);
    static Canvas Cobble(Rgba base, uint64_t seed);
    static Canvas LogSide(const ThemePalette& p);
    static Canvas LogTop(const ThemePalette& p);
    static Canvas Planks(Rgba wood, uint64_t seed);
    static Canvas Bricks(Rgba brick, Rgba mortar, uint64_t seed);
    // Lower half from `bottom`, upper half from `top`.
    static Canvas Halves(const Canvas& bottom, const Canvas& top);
    static Canvas Glass();
    static Canvas Leaves(Rgba base, uint64_t seed, float holes);
    static Canvas Grate(Rgba metal);
    static Canvas TallGrass(Rgba green, uint64_t seed);
    static Canvas Flowers(Rgba green, Rgba petal, uint64_t seed);
    static Canvas Bush(Rgba green, uint64_t seed);
    static Canvas Mushroom(Rgba cap);
    static Canvas Water(Rgba base, uint64_t seed);
    static Canvas Lava(uint64_t seed);
    static Canvas Lamp(Rgba glow);
    static Canvas Bookshelf(Rgba wood, uint64_t seed);
    static Canvas Wool(Rgba colour, uint64_t seed);
    // A bright patterned block; the pattern and colours come from the seed.
    static Canvas Premium(uint64_t seed, bool cutout);
    // A small picture of a piece of furniture on a clear background.
    static Canvas FurnitureIcon(int family, uint64_t seed);
};

}  // namespace content
