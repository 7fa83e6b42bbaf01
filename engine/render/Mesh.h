#pragma once
// Render-agnostic mesh data. The GLES backend uploads a mesh once and again only after
// MarkChanged(); without a window the data exists and nothing is drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;   // first texture channel
    std::vector<Vector2> uv2;  // second texture channel (the chunk shader's border channel)
    // One index list per sub-mesh; each sub-mesh draws with the renderer's material of the same index.
    std::vector<std::vector<uint32_t>> subMeshes;
    bool dynamic = false;
    // Draw with 16-bit indices when every index fits; the backend decides from this.
    bool Uses32BitIndices() const { return vertices.size() > 65535; }

    void Clear() {
        vertices.clear();
        normals.clear();
        colors.clear();
        uv.clear();
        uv2.clear();
        subMeshes.clear();
        MarkChanged();
    }
    void SetSubMeshCount(size_t count) { subMeshes.resize(count); }
    size_t SubMeshCount() const { return subMeshes.size(); }
    size_t IndexCount() const {
        size_t n = 0;
        for (auto& s : subMeshes) n += s.size();
        return n;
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

    // Bumps the version the backend compares against its uploaded copy.
    void MarkChanged() { ++_version; }
    uint64_t Version() const { return _version; }

private:
    Bounds _bounds;
    uint64_t _version = 1;
};

}  // namespace engine
