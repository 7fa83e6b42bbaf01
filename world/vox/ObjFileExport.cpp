#include "world/vox/ObjFileExport.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace vg {

namespace {

// A normal under the same scale as the positions: divided by each factor (the inverse
// transpose of a scale), so a mirrored axis turns the normal the same way as the positions.
engine::Vector3 ScaledNormal(engine::Vector3 n, engine::Vector3 scale) {
    for (int i = 0; i < 3; ++i)
        if (scale[i] != 0) n[i] /= scale[i];
    const float length = glm::length(n);
    return length > 0 ? n / length : n;
}

// Mirroring a zero gives -0, which reads as a stray sign; 0 is written for both.
float Number(float v) {
    return v == 0 ? 0.0f : v;
}

}  // namespace

std::string ObjFileExport::MeshToString(const engine::MeshFilter& meshFilter, engine::Vector3 scale) {
    static const engine::Mesh empty;
    const engine::Mesh& mesh = meshFilter.mesh ? *meshFilter.mesh : empty;
    return MeshToString(mesh, meshFilter.GetEntity().GetName(), scale);
}

std::string ObjFileExport::MeshToString(const engine::Mesh& mesh, const std::string& name,
                                        engine::Vector3 scale) {
    // fmt writes numbers the same whatever the process's locale, unlike the stream operators.
    std::string out;
    auto line = std::back_inserter(out);
    fmt::format_to(line, "mtllib design.mtl\ng {}\n", name);
    for (const engine::Vector3& v : mesh.vertices)
        fmt::format_to(line, "v {} {} {}\n", Number(v.x * scale.x), Number(v.y * scale.y),
                       Number(v.z * scale.z));
    out += '\n';
    for (const engine::Vector3& n : mesh.normals) {
        const engine::Vector3 s = ScaledNormal(n, scale);
        fmt::format_to(line, "vn {} {} {}\n", Number(s.x), Number(s.y), Number(s.z));
    }
    for (const engine::Vector2& uv : mesh.uv) fmt::format_to(line, "vt {} {}\n", Number(uv.x), Number(uv.y));

    // A mirroring scale turns every triangle inside out; swapping two corners turns it back.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const size_t count = mesh.vertices.size();
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        out += '\n';
        if (s == 0) out += "usemtl Material_design\n";
        if (s == 1) out += "usemtl Material_logo\n";
        const std::vector<uint32_t>& tris = mesh.subMeshes[s];
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
            if (a >= count || b >= count || c >= count)
                throw std::invalid_argument(
                    fmt::format("ObjFileExport: {} has an index beyond its {} vertices", name, count));
            const uint32_t second = mirrored ? c : b, third = mirrored ? b : c;
            fmt::format_to(line, "f {0}/{0} {1}/{1} {2}/{2}\n", a + 1, second + 1, third + 1);
        }
    }
    return out;
}

void ObjFileExport::WriteToFile(const std::string& path, const engine::MeshFilter& meshFilter) {
    static const engine::Mesh empty;
    WriteToFile(path, meshFilter.mesh ? *meshFilter.mesh : empty, meshFilter.GetEntity().GetName());
}

void ObjFileExport::WriteToFile(const std::string& path, const engine::Mesh& mesh, const std::string& name) {
    const std::string text = MeshToString(mesh, name, engine::Vector3(-1, 1, 1));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), std::streamsize(text.size()));
    file.close();
    if (!file) throw std::runtime_error("ObjFileExport: cannot write " + path);
}

}  // namespace vg
