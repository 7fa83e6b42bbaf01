#pragma once
// The vertices and triangles of one graphic in its local space, before mesh effects edit them
// and the canvas turns them into screen pixels.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct UiMeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0{0}, uv1{0}, uv2{0}, uv3{0};
};

class UiMesh {
public:
    std::vector<UiMeshVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices.size()); }
    void AddVert(const UiMeshVertex& v) { vertices.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv) {
        UiMeshVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = uv;
        vertices.push_back(v);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Four corners in order around the quad.
    void AddQuad(const UiMeshVertex (&corners)[4]) {
        auto start = static_cast<uint32_t>(vertices.size());
        for (auto& c : corners) vertices.push_back(c);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    const UiMeshVertex& GetVertex(int i) const { return vertices.at(static_cast<size_t>(i)); }
    void SetVertex(int i, const UiMeshVertex& v) { vertices.at(static_cast<size_t>(i)) = v; }

    // The triangles as a flat list, three vertices each.
    std::vector<UiMeshVertex> GetVertexStream() const {
        std::vector<UiMeshVertex> out;
        out.reserve(indices.size());
        for (uint32_t i : indices) out.push_back(vertices.at(i));
        return out;
    }
    // Replaces the mesh by a flat triangle list.
    void SetVertexStream(const std::vector<UiMeshVertex>& stream) {
        Clear();
        vertices = stream;
        for (uint32_t i = 0; i + 2 < stream.size(); i += 3) AddTriangle(i, i + 1, i + 2);
    }
};

}  // namespace engine
