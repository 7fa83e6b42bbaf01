#pragma once
// Axis-aligned bounding box by centre and half extents.

#include "engine/math/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
