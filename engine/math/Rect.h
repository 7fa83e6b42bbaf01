#pragma once
// A 2D rectangle by position (its minimum corner) and size, as the UI and screen code use it.

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float XMin() const { return std::min(x, x + width); }
    float YMin() const { return std::min(y, y + height); }
    float XMax() const { return std::max(x, x + width); }
    float YMax() const { return std::max(y, y + height); }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }

    // The minimum edges belong to the rectangle, the maximum edges do not, so that touching
    // rectangles never both contain a point. A negative size counts as its mirror.
    bool Contains(const Vector2& p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    // True when the two share some area (touching edges do not overlap).
    bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
