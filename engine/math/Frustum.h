#pragma once
// Camera culling: the six planes of a view-projection matrix, normals pointing inwards.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

namespace engine {

// Order: left, right, bottom, top, near, far. For a matrix that maps to GL clip space.
std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& viewProjection);
// False only when the box lies wholly outside one of the planes.
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

}  // namespace engine
