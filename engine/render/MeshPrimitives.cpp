/*
 * Builds small meshes in code and returns each as a new shared object, so changing one leaves
 * later calls unaffected. The builders fill positions, normals, colours and uv in step, so that
 * one index reads the same vertex in each array. The triangles go into sub-mesh 0, and the bounds
 * are calculated last because they come from the finished vertices.
 */
#include "engine/render/MeshPrimitives.h"

#include <cmath>

namespace engine {

std::shared_ptr<Mesh> MeshPrimitives::Cube(Color32 color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cube";
    struct Face {
        Vector3 n, u, v;
    };
    // Each face: normal, then two in-plane axes ordered so (u, v, n) turns clockwise from outside.
    const Face faces[6] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                           {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                           {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    mesh->SetSubMeshCount(1);
    for (const Face& f : faces) {
        // Faces share no corners, since each needs its own normal and uv: 6 faces give 24 vertices
        // and 36 indices. The base is read before this face's vertices are pushed, so the third
        // face starts at 8.
        uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
        Vector3 c = f.n * 0.5f;
        Vector3 corners[4] = {c - f.u * 0.5f - f.v * 0.5f, c - f.u * 0.5f + f.v * 0.5f,
                              c + f.u * 0.5f + f.v * 0.5f, c + f.u * 0.5f - f.v * 0.5f};
        Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            mesh->vertices.push_back(corners[i]);
            mesh->normals.push_back(f.n);
            mesh->colors.push_back(color);
            mesh->uv.push_back(uvs[i]);
            mesh->uv2.push_back(uvs[i]);
        }
        for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh->subMeshes[0].push_back(base + i);
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::Quad(Color32 color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->normals.assign(4, Vector3(0, 0, -1));
    mesh->colors.assign(4, color);
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->uv2 = mesh->uv;
    mesh->subMeshes = {{0, 1, 2, 2, 3, 0}};
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::SkySphere(float radius, int rings, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "SkySphere";
    // Fewer rings or segments would enclose no space, and 0 would divide by zero below.
    rings = rings < 2 ? 2 : rings;
    segments = segments < 3 ? 3 : segments;
    for (int r = 0; r <= rings; ++r) {
        float lat = kPi * static_cast<float>(r) / static_cast<float>(rings) - kPi / 2;
        // The column at s == segments stands where s == 0 does but has u = 1 instead of 0, so the
        // texture does not run backwards across the seam. 16 rings and 24 segments give 17 * 25 =
        // 425 vertices.
        for (int s = 0; s <= segments; ++s) {
            float lon = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 d(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            mesh->vertices.push_back(d * radius);
            mesh->normals.push_back(-d);
            mesh->colors.push_back({255, 255, 255, 255});
            mesh->uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                                static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    mesh->SetSubMeshCount(1);
    // The row stride must match the vertex loop above: with 24 segments, at(2, 3) is 2 * 25 + 3 =
    // 53.
    auto at = [segments](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            for (uint32_t i : {a, b, c, c, d, a}) mesh->subMeshes[0].push_back(i);
        }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
