#pragma once
// A merged collider mesh for a chunk: greedy rectangles over the solid/empty boundary planes.
// The game collides with the mesher's collider mesh; this is the lighter alternative.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace vg {

class Chunk;

class ChunkCollider {
public:
    // Order 0 winds (n, n+1, n+2), (n+2, n+3, n); order 1 the reverse; others add no triangles.
    static void AddFace(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                        const engine::Vector3& d, std::vector<engine::Vector3>& vertices,
                        std::vector<uint32_t>& triangles, int order);
    static std::shared_ptr<engine::Mesh> BuildGreedyCollider(const Chunk& chunk,
                                                             std::shared_ptr<engine::Mesh> mesh);
    static void Free();

private:
    static std::vector<engine::Vector3> _vertices;
    static std::vector<uint32_t> _triangles;
};

}  // namespace vg
