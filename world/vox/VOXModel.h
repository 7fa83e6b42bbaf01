#pragma once
// The boxes a model was crunched into, and the cube tables that turn a box into mesh faces
// coloured from a 16 x 16 palette texture.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "world/vox/VOXCruncher.h"

namespace vg {

class VOXModel {
public:
    std::vector<VOXCruncher> voxels;

    // Face order of the tables: left, right, top, bottom, front, back; corners of a cube of side 2.
    static const std::array<std::array<engine::Vector3, 4>, 6> _positions;
    static const std::array<engine::Vector3, 6> _normals;
    static const std::array<std::array<engine::Vector2, 4>, 6> _uvs;
    static const std::array<std::array<uint32_t, 6>, 6> _indices;

    // Writes the visible faces of one box: face number index takes vertex slots 4 * index to
    // 4 * index + 3 and triangle slots 6 * index to 6 * index + 5; index advances per face.
    // Throws std::length_error when the arrays are too short for the faces.
    static void CreateCubeMesh16x16(const VOXCruncher& cruncher, std::span<engine::Vector3> vertices,
                                    std::span<engine::Vector3> normals, std::span<engine::Vector2> uv,
                                    std::span<uint32_t> triangles, int& index, engine::Vector3 scaling);

    // Faces of every box together.
    size_t FaceCount() const;
    // One sub-mesh of every visible face; vertex colours shade the faces by direction (top
    // brightest) for materials that read them.
    std::shared_ptr<engine::Mesh> CreateMesh(const std::string& name,
                                             engine::Vector3 scaling = engine::Vector3(1)) const;
    // The 16 x 16 texture whose texel (i mod 16, i / 16) is palette entry i, for the mesh's uvs.
    static std::shared_ptr<engine::Texture2D> CreatePaletteTexture(std::span<const engine::Color32> palette);
};

}  // namespace vg
