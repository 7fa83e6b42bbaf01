#pragma once
// Triangles kept on the CPU: vertex positions and one index list per part. Every change is
// announced with MarkChanged(), so a reader that keeps its own copy (a mesh collider, the GPU
// upload of a mesh) knows to read the triangles again when the version has moved on.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class TriangleList {
public:
    std::vector<Vector3> vertices;
    // One index list per part (a mesh's sub-meshes); three indices make one triangle.
    std::vector<std::vector<uint32_t>> subMeshes;
    // The parts a collider reads, in this order; empty reads every part. A drawn mesh that is
    // also its own collider names its solid parts here (and may keep a part that is only
    // collided with, which nothing draws).
    std::vector<size_t> colliderParts;

    void SetSubMeshCount(size_t count) { subMeshes.resize(count); }
    size_t SubMeshCount() const { return subMeshes.size(); }
    size_t IndexCount() const {
        size_t n = 0;
        for (auto& s : subMeshes) n += s.size();
        return n;
    }

    // Takes every triangle away.
    void ClearTriangles() {
        vertices.clear();
        subMeshes.clear();
        MarkChanged();
    }

    void MarkChanged() { ++_version; }
    uint64_t Version() const { return _version; }

private:
    uint64_t _version = 1;
};

}  // namespace engine
