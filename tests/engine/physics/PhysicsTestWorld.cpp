/*
 * Builds triangle lists out of unit cubes for the mesh collider tests. Both builders append quads
 * from one face table; one emits every face of a cube, the other drops faces hidden between
 * neighbours.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <algorithm>

namespace engine::test {

namespace {

// Each face: its outward normal, a corner and two edge vectors.
struct Face {
    Vector3 normal, origin, u, v;
};
// In each row u cross v equals the normal, so all faces wind the same way seen from outside.
const Face kFaces[] = {
    {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
};

void AddFace(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, Vector3 cell, const Face& f) {
    // Taken before the vertices are added, so the indices point at this quad: with 8 vertices
    // present they are 8, 9, 10, 10, 11, 8.
    auto n = uint32_t(vertices.size());
    Vector3 o = cell + f.origin;
    vertices.push_back(o);
    vertices.push_back(o + f.u);
    vertices.push_back(o + f.u + f.v);
    vertices.push_back(o + f.v);
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(n + i);
}

}  // namespace

// Adds 24 vertices and 36 indices but marks no mesh as changed; that is left to the caller.
void AddCubeFaces(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, Vector3 cell) {
    for (const Face& f : kFaces) AddFace(vertices, indices, cell, f);
}

// Neighbours are found by exact comparison, which suits integer cells. Two adjacent cubes give 10
// faces instead of 12.
std::shared_ptr<TriangleList> CubesMesh(const std::vector<Vector3>& cells) {
    auto mesh = std::make_shared<TriangleList>();
    mesh->SetSubMeshCount(1);
    // Like the chunk mesher: faces between two cubes of the set are left out.
    for (const Vector3& c : cells)
        for (const Face& f : kFaces)
            if (std::find(cells.begin(), cells.end(), c + f.normal) == cells.end())
                AddFace(mesh->vertices, mesh->subMeshes[0], c, f);
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine::test
