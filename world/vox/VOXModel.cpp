/*
 * Turns the boxes of a cruncher into a mesh with four vertices and six triangle indices per
 * visible face. CreateMesh counts the faces, sizes the arrays and lets CreateCubeMesh16x16 fill
 * them box by box, with a running face index passed along. Colour comes from one texel per
 * material, laid out as CreatePaletteTexture writes it, and a shade per face direction goes into
 * the vertex colours.
 */
#include "world/vox/VOXModel.h"

#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace vg {

using engine::Vector2;
using engine::Vector3;

// Corners of a cube from -1 to 1. The face order left, right, top, bottom, front, back is shared
// with the normals, the indices, Visible and the shades, and differs from the order of the flags
// in VOXVisiableFaces; reorder them all together.
const std::array<std::array<Vector3, 4>, 6> VOXModel::_positions = {{
    {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1}}},  // left
    {{{1, -1, -1}, {1, -1, 1}, {1, 1, -1}, {1, 1, 1}}},      // right
    {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, -1}, {1, 1, 1}}},      // top
    {{{-1, -1, -1}, {-1, -1, 1}, {1, -1, -1}, {1, -1, 1}}},  // bottom
    {{{-1, -1, -1}, {-1, 1, -1}, {1, -1, -1}, {1, 1, -1}}},  // front
    {{{-1, -1, 1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, 1}}},      // back
}};

const std::array<Vector3, 6> VOXModel::_normals = {
    {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}}};

const std::array<std::array<Vector2, 4>, 6> VOXModel::_uvs = [] {
    std::array<std::array<Vector2, 4>, 6> uvs;
    uvs.fill({{{0, 0}, {1, 0}, {0, 1}, {1, 1}}});
    return uvs;
}();

// Every face turns the same way seen from outside.
const std::array<std::array<uint32_t, 6>, 6> VOXModel::_indices = {{
    {{0, 3, 2, 0, 1, 3}},
    {{0, 3, 1, 0, 2, 3}},
    {{0, 3, 2, 0, 1, 3}},
    {{0, 3, 1, 0, 2, 3}},
    {{0, 3, 2, 0, 1, 3}},
    {{0, 3, 1, 0, 2, 3}},
}};

namespace {

// The cruncher's flag for face f of the tables.
bool Visible(const VOXVisiableFaces& faces, int f) {
    switch (f) {
        case 0:
            return faces.left;
        case 1:
            return faces.right;
        case 2:
            return faces.top;
        case 3:
            return faces.bottom;
        case 4:
            return faces.front;
        default:
            return faces.back;
    }
}

// Light from above, darker sides, darkest underneath.
constexpr uint8_t kFaceShade[6] = {204, 204, 255, 140, 178, 178};

Vector3 ToVector(const VOXCruncher::Vector3& v) {
    return {float(v.x), float(v.y), float(v.z)};
}

}  // namespace

void VOXModel::CreateCubeMesh16x16(const VOXCruncher& cruncher, std::span<Vector3> vertices,
                                   std::span<Vector3> normals, std::span<Vector2> uv,
                                   std::span<uint32_t> triangles, int& index, Vector3 scaling) {
    const size_t faces = size_t(cruncher.faces.Count());
    // Hidden faces take no room. The check covers the whole box before anything is written, so a
    // throw leaves the arrays and the index untouched.
    const size_t last = size_t(index) + faces;
    if (index < 0 || vertices.size() < last * 4 || normals.size() < last * 4 || uv.size() < last * 4 ||
        triangles.size() < last * 6)
        throw std::length_error("CreateCubeMesh16x16: the arrays are too short for the faces");

    const Vector3 begin = ToVector(cruncher.begin), end = ToVector(cruncher.end);
    // Ends are inclusive, hence the added 1: begin 2 and end 4 at scale 1 give centre 3.5 and size
    // 3, so the corners lie at 2 and 5. A flat box with begin 5 and end 4 gives size 0 at 5, and
    // its face lies exactly on that plane.
    const Vector3 centre = (begin + end + Vector3(1)) * 0.5f * scaling;
    const Vector3 size = (end - begin + Vector3(1)) * scaling;
    // The centre of the material's texel in the 16 x 16 palette texture.
    const int m = ((cruncher.material % 256) + 256) % 256;
    // Material 17 is column 1, row 1, so both coordinates are 0.09375, the middle of pixel (1, 1).
    // The wrap above brings any index into 0 to 255; -1 becomes 255.
    const Vector2 texel((m % 16) * 0.0625f + 0.03125f, (m / 16) * 0.0625f + 0.03125f);

    for (int f = 0; f < 6; ++f) {
        if (!Visible(cruncher.faces, f)) continue;
        // The index counts faces, not vertices: face 3 starts at vertex 12 and at triangle entry
        // 18.
        const size_t v0 = size_t(index) * 4;
        for (size_t k = 0; k < 4; ++k) {
            // The corners span 2 units, so half of them times the size gives the box's extent
            // around its centre.
            vertices[v0 + k] = _positions[size_t(f)][k] * 0.5f * size + centre;
            normals[v0 + k] = _normals[size_t(f)];
            uv[v0 + k] = texel;
        }
        for (size_t k = 0; k < 6; ++k)
            triangles[size_t(index) * 6 + k] = _indices[size_t(f)][k] + uint32_t(v0);
        ++index;
    }
}

size_t VOXModel::FaceCount() const {
    size_t n = 0;
    for (const VOXCruncher& c : voxels) n += size_t(c.faces.Count());
    return n;
}

std::shared_ptr<engine::Mesh> VOXModel::CreateMesh(const std::string& name, Vector3 scaling) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    const size_t faces = FaceCount();
    mesh->vertices.resize(faces * 4);
    mesh->normals.resize(faces * 4);
    mesh->uv.resize(faces * 4);
    mesh->SetSubMeshCount(1);
    mesh->subMeshes[0].resize(faces * 6);
    int index = 0;
    for (const VOXCruncher& c : voxels)
        CreateCubeMesh16x16(c, mesh->vertices, mesh->normals, mesh->uv, mesh->subMeshes[0], index, scaling);
    mesh->colors.reserve(mesh->normals.size());
    for (const Vector3& n : mesh->normals) {
        // The exact comparison works because the normals were copied unchanged from this table;
        // the last face needs no test.
        int f = 0;
        while (f < 5 && _normals[size_t(f)] != n) ++f;
        const uint8_t s = kFaceShade[f];
        mesh->colors.push_back({s, s, s, 255});
    }
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<engine::Texture2D> VOXModel::CreatePaletteTexture(std::span<const engine::Color32> palette) {
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    texture->name = "VoxPalette";
    // Neighbouring texels are other colours; blending them would tint every face's edge.
    texture->filter = engine::FilterMode::Point;
    // Entry i goes to column i % 16 and row i / 16, matching the texel picked for the faces.
    // Entries past 256 are left out, and a shorter palette leaves the remaining pixels as the
    // texture was created.
    for (size_t i = 0; i < palette.size() && i < 256; ++i)
        texture->SetPixel(int(i % 16), int(i / 16), palette[i]);
    return texture;
}

}  // namespace vg
