#pragma once
// Render-agnostic mesh data: the triangles plus what drawing needs of each vertex. The GLES
// backend uploads a mesh once and again only after MarkChanged(); without a window the data
// exists and nothing is drawn. Each sub-mesh draws with the renderer's material of the same
// index. Colliders read the same triangles through TriangleList. Vertices that only a collider
// uses can stand after the drawn ones without any drawing channel (see colliderOnlyFrom).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/TriangleList.h"

namespace engine {

// A texture coordinate in [0, 1] as two 16-bit fractions, in steps of 1/65535: a quarter of a
// Vector2, for meshes of many vertices (the world's chunks). Outside [0, 1] it is clamped.
struct PackedUv {
    uint16_t u = 0, v = 0;

    static constexpr uint16_t Fraction(float f) {
        return uint16_t(std::clamp(f, 0.0f, 1.0f) * 65535.0f + 0.5f);
    }
    static PackedUv From(const Vector2& uv) { return {Fraction(uv.x), Fraction(uv.y)}; }
    Vector2 Get() const { return {float(u) / 65535.0f, float(v) / 65535.0f}; }
    bool operator==(const PackedUv&) const = default;
};

class Mesh : public TriangleList {
public:
    std::string name;
    std::vector<Vector3> normals;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;   // first texture channel
    std::vector<Vector2> uv2;  // second texture channel (the chunk shader's border channel)
    // The same two channels packed, read where the plain one is empty.
    std::vector<PackedUv> packedUv, packedUv2;
    bool dynamic = false;
    // Where the vertices that are only collided with begin: the drawing channels cover the
    // vertices before it, and a part that uses a vertex from here on is not drawn.
    size_t colliderOnlyFrom = std::numeric_limits<size_t>::max();
    size_t DrawnVertexCount() const { return std::min(vertices.size(), colliderOnlyFrom); }
    // Draw with 16-bit indices when every drawn index fits; the backend decides from this.
    bool Uses32BitIndices() const { return DrawnVertexCount() > 65535; }

    void Clear() {
        normals.clear();
        colors.clear();
        uv.clear();
        uv2.clear();
        packedUv.clear();
        packedUv2.clear();
        colliderOnlyFrom = std::numeric_limits<size_t>::max();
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
