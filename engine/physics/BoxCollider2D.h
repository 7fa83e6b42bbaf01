#pragma once
// A rectangle in its entity's own x-y plane (interface elements, flat sprites): `size` wide and
// high around the entity's position moved by `offset`, both in the entity's own units. It stays
// out of the 3D physics world; points are tested against it on their own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    Vector2 size{1, 1};
    Vector2 offset{0, 0};

    // Whether the world point, brought into the entity's plane, lies inside the rectangle.
    bool OverlapPoint(Vector2 worldPoint) const;

    // Every enabled collider on an active entity of the running game that holds the point.
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 worldPoint);
};

}  // namespace engine
