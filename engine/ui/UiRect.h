#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= XMax() && p.y <= YMax(); }

    static UiRect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    // The overlap of both; an empty rectangle (zero size) when they do not meet.
    static UiRect Intersect(const UiRect& a, const UiRect& b) {
        Vector2 mn = glm::max(a.Min(), b.Min());
        Vector2 mx = glm::max(mn, glm::min(a.Max(), b.Max()));
        return MinMax(mn, mx);
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
