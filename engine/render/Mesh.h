#pragma once
// Render-agnostic mesh data: the triangles plus what drawing needs of each vertex. The GLES
// backend uploads a mesh once and again only after MarkChanged(); without a window the data
// exists and nothing is drawn. Each sub-mesh draws with the renderer's material of the same
// index. Colliders read the same triangles through TriangleList.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/TriangleList.h"

namespace engine {

class Mesh : public TriangleList {
public:
    std::string name;
    std::vector<Vector3> normals;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;   // first texture channel
    std::vector<Vector2> uv2;  // second texture channel (the chunk shader's border channel)
    bool dynamic = false;
    // Draw with 16-bit indices when every index fits; the backend decides from this.
    bool Uses32BitIndices() const { return vertices.size() > 65535; }

    void Clear() {
        normals.clear();
        colors.clear();
        uv.clear();
        uv2.clear();
        ClearTriangles();
    }

    Bounds GetBounds() const { return _bounds; }
    void RecalculateBounds() {
        if (vertices.empty()) {
            _bounds = {};
            return;
        }
        Vector3 lo = vertices[0], hi = vertices[0];
        for (auto& v : vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        _bounds.center = (lo + hi) * 0.5f;
        _bounds.extents = (hi - lo) * 0.5f;
    }

private:
    Bounds _bounds;
};

}  // namespace engine
