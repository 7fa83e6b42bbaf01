/*
 * Derives the six culling planes from a view-projection matrix by adding and subtracting its rows,
 * then rejects a box at the first plane it lies wholly behind.
 */
#include "engine/math/Frustum.h"

#include <cmath>

namespace engine {

std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& m) {
    // Rows of the matrix (GLM is column-major: m[col][row]).
    auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    std::array<Vector4, 6> raw = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (size_t i = 0; i < 6; ++i) {
        Vector3 n(raw[i]);
        float len = glm::length(n);
        // Normal and distance are divided by the same length, so the plane stays put and its
        // distances become true lengths; a zero normal is left undivided.
        planes[i] = len > 0 ? Plane(n / len, raw[i].w / len) : Plane(n, raw[i].w);
    }
    return planes;
}

bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box corner furthest along the normal.
        float reach = std::fabs(p.normal.x) * bounds.extents.x + std::fabs(p.normal.y) * bounds.extents.y +
                      std::fabs(p.normal.z) * bounds.extents.z;
        if (p.GetDistanceToPoint(bounds.center) + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
