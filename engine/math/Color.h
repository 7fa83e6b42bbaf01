#pragma once
// Colours: Color (float RGBA, 0..1) and Color32 (8-bit RGBA).

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
