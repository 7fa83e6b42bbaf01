/*
 * Holds colours as floats for arithmetic and as bytes for compact storage, with conversions
 * between the two. Arithmetic works on all four channels, alpha included, and does not clamp;
 * values are brought back into range only by ToColor32.
 */
#pragma once
// Colours: Color (float RGBA, 0..1) and Color32 (8-bit RGBA).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static Color FromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
    Vector4 ToVector4() const { return {r, g, b, a}; }
    operator Vector4() const { return ToVector4(); }  // NOLINT(google-explicit-constructor): shader values

    // Dividing by 255 rather than 256 maps a full byte to exactly 1.
    static Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    // Each channel clamped to 0..1 and rounded to the nearest step.
    Color32 ToColor32() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }

    // Clamping t keeps the result between the two colours.
    static Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f));
    }
    // A t outside 0..1 extrapolates: from 0.2 to 0.5 with t = 2 gives about 0.8.
    static Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    friend Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha too, so dimming an opaque colour by 0.5 also makes it half transparent.
    friend Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend Color operator*(float s, const Color& x) { return x * s; }
    // Compares the floats exactly, so computed colours can differ by rounding alone.
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: as bytes it is 255, 235, 4.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

private:
    // The clamp comes first because a value above 255 would not fit the byte. Halves round up
    // here: 0.5 gives 127.5 and so 128.
    static uint8_t Byte(float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
};

}  // namespace engine
