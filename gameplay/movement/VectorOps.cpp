/*
 * Interpolates direction along the arc between two vectors and length linearly, handling apart the
 * inputs for which the arc is undefined.
 */
#include "gameplay/movement/VectorOps.h"

namespace vg {

engine::Vector3 VectorOps::Slerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    float la = glm::length(a), lb = glm::length(b);
    // A vector this short has no usable direction, and dividing by its length could give NaN.
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    engine::Vector3 na = a / la, nb = b / lb;
    float c = glm::dot(na, nb);
    // Rounding can push the dot product just past 1, where acos returns NaN.
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    float theta = std::acos(c);
    float len = la + (lb - la) * t;
    if (theta < 1e-4f) return SafeNormalize(Lerp(na, nb, t)) * len;
    engine::Vector3 rel;
    if (c < -0.9999f) {
        // Opposite directions: turn about any axis perpendicular to a.
        engine::Vector3 axis = std::fabs(na.x) < 0.9f ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 1, 0);
        rel = SafeNormalize(ProjectOnPlane(axis, na));
    } else {
        rel = SafeNormalize(nb - na * c);
    }
    // Halfway from (2,0,0) to (0,4,0) the length is 3 and the angle 45 degrees, about (2.12, 2.12,
    // 0).
    return (na * std::cos(theta * t) + rel * std::sin(theta * t)) * len;
}

}  // namespace vg
