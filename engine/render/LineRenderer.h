#pragma once
// A camera-facing strip through points, drawn with its material (vertex colours from the start
// to the end colour, width from the start to the end width).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;  // else the points are in the entity's space
    float startWidth = 0.1f, endWidth = 0.1f;
    Vector4 startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    std::shared_ptr<Material> material;

    void SetPositionCount(size_t count) { positions.resize(count); }
    size_t PositionCount() const { return positions.size(); }
    void SetPosition(size_t index, const Vector3& p) {
        if (index < positions.size()) positions[index] = p;
    }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const Vector4& c) { startColor = endColor = c; }
};

}  // namespace engine
