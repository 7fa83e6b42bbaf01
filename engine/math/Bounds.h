#pragma once
// Axis-aligned bounding box by centre and half extents.

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }

    // Points on the faces are inside.
    bool Contains(const Vector3& p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes that touch intersect.
    bool Intersects(const Bounds& o) const {
        Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& o) { SetMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    // The point of the box nearest to p (p itself when inside).
    Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, Min(), Max()); }
    float SqrDistance(const Vector3& p) const {
        Vector3 d = ClosestPoint(p) - p;
        return glm::dot(d, d);
    }
    // The distance along the ray to the box (0 when the ray starts inside), or none.
    std::optional<float> IntersectRay(const Ray& ray) const {
        Vector3 lo = Min(), hi = Max();
        float tMin = 0, tMax = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            if (ray.direction[i] == 0) {
                if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return std::nullopt;
                continue;
            }
            float t1 = (lo[i] - ray.origin[i]) / ray.direction[i];
            float t2 = (hi[i] - ray.origin[i]) / ray.direction[i];
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return std::nullopt;
        }
        return tMin;
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
