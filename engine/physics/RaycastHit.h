#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Entity;

// One hit of a ray or shape cast. For casts, point and normal are where the moving shape first
// touches; fraction is distance / the cast's length.
struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    float fraction = 0;
    Collider* collider = nullptr;
    Entity* entity = nullptr;
    int triangleIndex = -1;  // mesh colliders only: the triangle in the collider's index list
};

// How far and along which unit direction to move the first shape out of the second.
struct Penetration {
    Vector3 direction{0};
    float distance = 0;
};

}  // namespace engine
