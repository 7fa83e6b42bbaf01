#pragma once
// Writes a mesh as OBJ text: positions, normals and uvs, then the faces of each sub-mesh.
// Numbers are written the same in every locale.

#include <string>

#include "engine/math/Math.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace vg {

class ObjFileExport {
public:
    // The mesh of the filter under its entity's name, positions multiplied by scale. Normals
    // follow the same mirroring, and a mirroring scale turns the faces round so they still face out.
    static std::string MeshToString(const engine::MeshFilter& meshFilter, engine::Vector3 scale);
    static std::string MeshToString(const engine::Mesh& mesh, const std::string& name, engine::Vector3 scale);
    // The text with scale (-1, 1, 1), which mirrors x, into the file at path (created or
    // replaced); throws std::runtime_error when the file cannot be written.
    static void WriteToFile(const std::string& path, const engine::MeshFilter& meshFilter);
    static void WriteToFile(const std::string& path, const engine::Mesh& mesh, const std::string& name);
};

}  // namespace vg
