/*
 * Describes a box with its unscaled center and size; BuildShape applies the entity's scale when
 * the Bullet shape is made.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0};
    Vector3 size{1};

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace engine
