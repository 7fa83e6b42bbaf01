/*
 * Provides an integer triple with exact equality, wrapping arithmetic and a hash, so positions can
 * serve as keys in unordered containers. Sums, differences and squared distances are computed in
 * uint32_t and brought back to int32_t by one helper. The named unit vectors and the direction
 * table are compile-time constants defined after the struct.
 */
#pragma once
// Integer position or size of a block or chunk.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace vg {

struct Vector3i {
    int32_t x = 0, y = 0, z = 0;

    constexpr Vector3i() = default;
    constexpr Vector3i(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    // Rounds each component to the nearest integer, halves to even.
    Vector3i(float fx, float fy, float fz)
        : x(static_cast<int32_t>(std::nearbyint(fx))),
          y(static_cast<int32_t>(std::nearbyint(fy))),
          z(static_cast<int32_t>(std::nearbyint(fz))) {}

    // Only declared here, because the struct is still incomplete inside its own body; the
    // constexpr definitions follow it.
    static const Vector3i zero, one, forward, back, up, down, left, right;
    static const std::array<Vector3i, 6> directions;  // left, right, back, forward, down, up

    friend constexpr bool operator==(const Vector3i&, const Vector3i&) = default;
    // 32-bit wrap-around, done in unsigned arithmetic so the overflow is defined.
    friend constexpr Vector3i operator+(const Vector3i& a, const Vector3i& b) {
        return {Wrap(uint32_t(a.x) + uint32_t(b.x)), Wrap(uint32_t(a.y) + uint32_t(b.y)),
                Wrap(uint32_t(a.z) + uint32_t(b.z))};
    }
    friend constexpr Vector3i operator-(const Vector3i& a, const Vector3i& b) {
        return {Wrap(uint32_t(a.x) - uint32_t(b.x)), Wrap(uint32_t(a.y) - uint32_t(b.y)),
                Wrap(uint32_t(a.z) - uint32_t(b.z))};
    }

    static constexpr int32_t DistanceSquared(const Vector3i& a, const Vector3i& b) {
        return DistanceSquared(a, b.x, b.y, b.z);
    }
    // Negative differences square correctly modulo 2^32: from (3,4,0) to (0,0,0) gives 9 + 16 =
    // 25. The result is exact only while the true sum fits int32_t; a difference of 46341 on one
    // axis already wraps to a negative number.
    static constexpr int32_t DistanceSquared(const Vector3i& a, int32_t bx, int32_t by, int32_t bz) {
        uint32_t dx = uint32_t(a.x) - uint32_t(bx), dy = uint32_t(a.y) - uint32_t(by),
                 dz = uint32_t(a.z) - uint32_t(bz);
        return Wrap(dx * dx + dy * dy + dz * dz);
    }

    // Example: (1,2,8) gives 1 ^ 8 ^ 2 = 11. (1,2,9) gives 11 too, since z loses its low two bits,
    // so equal hashes do not mean equal vectors.
    int32_t GetHashCode() const { return x ^ static_cast<int32_t>(uint32_t(y) << 2) ^ (z >> 2); }
    explicit operator engine::Vector3() const { return {float(x), float(y), float(z)}; }
    std::string ToString() const {
        return "Vector3i(" + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + ")";
    }

private:
    static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0};
inline constexpr Vector3i Vector3i::one{1, 1, 1};
inline constexpr Vector3i Vector3i::forward{0, 0, 1};
inline constexpr Vector3i Vector3i::back{0, 0, -1};
inline constexpr Vector3i Vector3i::up{0, 1, 0};
inline constexpr Vector3i Vector3i::down{0, -1, 0};
inline constexpr Vector3i Vector3i::left{-1, 0, 0};
inline constexpr Vector3i Vector3i::right{1, 0, 0};
// Opposites sit side by side, so index i ^ 1 is the reverse of i: 2 (back) pairs with 3 (forward).
// Reordering breaks that pairing.
inline constexpr std::array<Vector3i, 6> Vector3i::directions{
    Vector3i::left, Vector3i::right, Vector3i::back, Vector3i::forward, Vector3i::down, Vector3i::up};

struct Vector3iHash {
    size_t operator()(const Vector3i& v) const {
        // Passing through uint32_t keeps a negative hash from sign-extending into a 64-bit size_t:
        // -1 becomes 4294967295.
        return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};

}  // namespace vg
