/*
 * Builds a collision mesh from the faces between solid and empty cells of one chunk. For each axis
 * it sweeps the planes between cell layers, marks in a mask where solidity changes, merges equal
 * marks into rectangles and passes each to AddFace. Vertices and indices gather in static buffers
 * shared by all builds, so builds must not overlap.
 */
#include "world/ChunkCollider.h"

#include <array>

#include "world/Chunk.h"

namespace vg {

std::vector<engine::Vector3> ChunkCollider::_vertices;
std::vector<uint32_t> ChunkCollider::_triangles;

void ChunkCollider::AddFace(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                            const engine::Vector3& d, std::vector<engine::Vector3>& vertices,
                            std::vector<uint32_t>& triangles, int order) {
    const uint32_t n = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    if (order == 0) triangles.insert(triangles.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
    if (order == 1) triangles.insert(triangles.end(), {n, n + 3, n + 2, n + 2, n + 1, n});
}

std::shared_ptr<engine::Mesh> ChunkCollider::BuildGreedyCollider(const Chunk& chunk,
                                                                 std::shared_ptr<engine::Mesh> mesh) {
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    _vertices.clear();
    _triangles.clear();
    constexpr int S = Chunk::Size;
    auto solid = [&](int x, int y, int z) {
        // S is a power of two, so OR-ing works as a range test. Border faces are emitted even
        // where the next chunk is solid.
        if ((unsigned(x) | unsigned(y) | unsigned(z)) >= unsigned(S))
            return false;  // outside counts as empty
        return chunk.Get(x, y, z).IsSolid();
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Eight layers have nine boundary planes; 0 and 8 are the chunk's own sides.
        for (int plane = 0; plane <= S; ++plane) {
            std::array<int, S * S> mask{};
            for (int j = 0; j < S; ++j)
                for (int i = 0; i < S; ++i) {
                    int p[3], q[3];
                    p[axis] = plane - 1;
                    q[axis] = plane;
                    p[u] = q[u] = i;
                    p[v] = q[v] = j;
                    const bool before = solid(p[0], p[1], p[2]), behind = solid(q[0], q[1], q[2]);
                    // The sign keeps which side is solid, so faces pointing opposite ways never
                    // merge.
                    mask[size_t(j * S + i)] = before == behind ? 0 : before ? 1 : -1;
                }
            for (int j = 0; j < S; ++j)
                for (int i = 0; i < S;) {
                    const int m = mask[size_t(j * S + i)];
                    if (m == 0) {
                        ++i;
                        continue;
                    }
                    // Width grows first, then whole rows of that width: a mask filled with one
                    // sign gives w = 8, h = 8 and a single quad.
                    int w = 1;
                    while (i + w < S && mask[size_t(j * S + i + w)] == m) ++w;
                    int h = 1;
                    for (; j + h < S; ++h) {
                        bool row = true;
                        for (int k = 0; k < w && row; ++k) row = mask[size_t((j + h) * S + i + k)] == m;
                        if (!row) break;
                    }
                    for (int dj = 0; dj < h; ++dj)
                        for (int k = 0; k < w; ++k) mask[size_t((j + dj) * S + i + k)] = 0;
                    engine::Vector3 o(0), du(0), dv(0);
                    o[axis] = float(plane);
                    o[u] = float(i);
                    o[v] = float(j);
                    du[u] = float(w);
                    dv[v] = float(h);
                    // axis, u and v are in cyclic order, so du x dv points along +axis; order 0
                    // suits a solid cell before the plane, order 1 flips the winding.
                    AddFace(o, o + du, o + du + dv, o + dv, _vertices, _triangles, m > 0 ? 0 : 1);
                    i += w;
                }
        }
    }
    // A chunk without faces still leaves the mesh with one empty submesh.
    mesh->Clear();
    mesh->vertices = _vertices;
    mesh->SetSubMeshCount(1);
    mesh->subMeshes[0] = _triangles;
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
}

void ChunkCollider::Free() {
    _vertices.clear();
    _triangles.clear();
}

}  // namespace vg
