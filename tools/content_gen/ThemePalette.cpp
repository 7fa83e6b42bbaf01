/*
 * Fills in the two themes' fixed palettes. TileArt reads the colours and adds offsets 1 to 7 to
 * the seed for its themed tiles, so 1001 and 2002 give the two themes separate seeds. Changing a
 * seed rearranges that theme's grass, dirt and log tiles even when the colours stay the same.
 */
#include "tools/content_gen/ThemePalette.h"

namespace content {

ThemePalette ThemePalette::GreenHills() {
    ThemePalette p;
    p.bundle = "theme-greenhills";
    p.title = "GreenHills";
    p.seed = 1001;
    p.grass = {92, 170, 60};
    p.dirt = {134, 96, 67};
    p.stone = {128, 128, 128};
    p.sand = {219, 207, 153};
    p.bark = {102, 81, 51};
    p.wood = {176, 138, 84};
    p.leaves = {58, 130, 42};
    p.water = {52, 110, 220};
    p.brickA = {160, 72, 56};
    p.brickB = {150, 150, 145};
    p.flower = {230, 60, 80};
    return p;
}

ThemePalette ThemePalette::FrostPeak() {
    ThemePalette p;
    p.bundle = "theme-frostpeak";
    p.title = "FrostPeak";
    p.seed = 2002;
    p.grass = {236, 242, 250};
    p.dirt = {112, 92, 80};
    p.stone = {118, 126, 140};
    p.sand = {200, 196, 184};
    p.bark = {78, 62, 50};
    p.wood = {150, 120, 90};
    p.leaves = {44, 96, 70};
    p.water = {70, 140, 200};
    p.brickA = {120, 80, 110};
    p.brickB = {170, 180, 196};
    p.flower = {120, 150, 255};
    // Makes GrassTop use weaker noise and fainter specks, which suits the near-white grass colour
    // above.
    p.snowy = true;
    return p;
}

}  // namespace content
