#pragma once
// The colours one theme paints its blocks with; the second theme is a snowy one.

#include <cstdint>
#include <string>

#include "tools/content_gen/Canvas.h"

namespace content {

struct ThemePalette {
    std::string bundle;  // "theme-greenhills"
    std::string title;   // names the assets: "GreenHills"
    uint64_t seed = 1;
    Rgba grass, dirt, stone, sand, bark, wood, leaves, water, brickA, brickB, flower;
    bool snowy = false;

    static ThemePalette GreenHills();
    static ThemePalette FrostPeak();
};

}  // namespace content
