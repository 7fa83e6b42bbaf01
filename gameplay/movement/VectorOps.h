#pragma once
// Vector helpers of the movement maths. A zero vector normalises to zero, never to NaN.

#include <cmath>

#include "engine/math/Math.h"

namespace vg {

struct VectorOps {
    static engine::Vector3 SafeNormalize(const engine::Vector3& v) {
        float len = glm::length(v);
        return len > 1e-6f ? v / len : engine::Vector3(0);
    }
    static engine::Vector2 SafeNormalize(const engine::Vector2& v) {
        float len = glm::length(v);
        return len > 1e-6f ? v / len : engine::Vector2(0);
    }
    // The component of v along the direction n (n need not be unit).
    static engine::Vector3 Project(const engine::Vector3& v, const engine::Vector3& n) {
        float nn = glm::dot(n, n);
        return nn > 1e-12f ? n * (glm::dot(v, n) / nn) : engine::Vector3(0);
    }
    static engine::Vector3 ProjectOnPlane(const engine::Vector3& v, const engine::Vector3& n) {
        return v - Project(v, n);
    }
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    // Unsigned angle in degrees between two vectors; 0 when either is zero.
    static float Angle(const engine::Vector3& a, const engine::Vector3& b) {
        float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
        if (d < 1e-12f) return 0;
        float c = glm::dot(a, b) / d;
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * engine::kRad2Deg;
    }
    // Spherical interpolation of directions (lengths interpolated linearly).
    static engine::Vector3 Slerp(const engine::Vector3& a, const engine::Vector3& b, float t);
};

}  // namespace vg
