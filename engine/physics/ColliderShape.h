#pragma once
// What a collider asks the physics world to build, in the collider's local space before scale.

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center{0};
    Vector3 size{1};            // box
    float radius = 0.5f;        // sphere, capsule
    float height = 2;           // capsule, end to end
    int direction = 1;          // capsule axis: 0 x, 1 y, 2 z
    uint64_t meshRevision = 0;  // mesh: bumps whenever the triangles change

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace engine
