#pragma once
// A plane by unit normal and distance: the points p with dot(normal, p) + distance == 0.

#include <cmath>
#include <optional>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& n, float d) : normal(n), distance(d) {}
    Plane(const Vector3& n, const Vector3& point)
        : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}
    // Through three points; the normal is normalize(cross(b - a, c - a)).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(glm::cross(b - a, c - a), a) {}

    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    // True for points on the side the normal points to.
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0; }
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
    // Distance along the ray to the plane, or none when parallel or behind the origin.
    std::optional<float> Raycast(const Ray& ray) const {
        float denom = glm::dot(normal, ray.direction);
        if (std::abs(denom) < 1e-7f) return std::nullopt;
        float t = -GetDistanceToPoint(ray.origin) / denom;
        if (t < 0) return std::nullopt;
        return t;
    }
};

}  // namespace engine
