/*
 * Checks the OBJ text made from meshes, both as literal text and by parsing it back. ReadObj turns
 * the text into an Obj, whose counts, normals and triangle winding are compared with the source
 * mesh. QuadMesh supplies a small mesh with exactly known numbers, while the cruncher supplies
 * closed models for the winding and round trip tests. One test swaps the global locale for a while
 * and puts it back before it checks anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <locale>
#include <sstream>

#include "VoxTestWriter.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "world/vox/ObjFileExport.h"
#include "world/vox/VOXPolygonCruncher.h"
#include "world/vox/VoxFileImport.h"

namespace {

using vg::ObjFileExport;

// What an OBJ reader sees: positions, normals, uvs and faces of corner indices (1-based).
struct Obj {
    std::vector<engine::Vector3> v, vn;
    std::vector<engine::Vector2> vt;
    // The indices stay 1-based as in the text, so users subtract one before looking into v or vn.
    std::vector<std::array<int, 3>> f;
    // One entry per usemtl line, in the order of the text.
    std::vector<std::string> materials;
    std::string group;
};

// Reads numbers the way any OBJ reader does, in the C locale whatever the global one is.
Obj ReadObj(const std::string& text) {
    Obj obj;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    std::string line;
    // Blank lines and tags without a branch below, such as mtllib, are passed over.
    while (std::getline(in, line)) {
        std::istringstream l(line);
        l.imbue(std::locale::classic());
        std::string tag;
        l >> tag;
        if (tag == "v" || tag == "vn") {
            engine::Vector3 p;
            l >> p.x >> p.y >> p.z;
            // The stream must still be good after the third number, with nothing left on the line.
            // It is tested before peek, because peek on a stream already at its end sets the fail
            // bit.
            EXPECT_TRUE(l && l.peek() == EOF) << "a bad number line: " << line;
            (tag == "v" ? obj.v : obj.vn).push_back(p);
        } else if (tag == "vt") {
            engine::Vector2 t;
            l >> t.x >> t.y;
            EXPECT_TRUE(l && l.peek() == EOF) << "a bad number line: " << line;
            obj.vt.push_back(t);
        } else if (tag == "f") {
            std::array<int, 3> face{};
            // For the part "3/3" the slash is at 1 and the corner becomes 3. A third field, as in
            // "3/3/3", fails the comparison below because "3/3" differs from "3".
            for (int& corner : face) {
                std::string part;
                l >> part;
                const size_t slash = part.find('/');
                EXPECT_NE(slash, std::string::npos) << line;
                corner = std::stoi(part.substr(0, slash));
                EXPECT_EQ(part.substr(slash + 1), part.substr(0, slash)) << "position and uv share the index";
            }
            obj.f.push_back(face);
        } else if (tag == "usemtl") {
            std::string m;
            l >> m;
            obj.materials.push_back(m);
        } else if (tag == "g") {
            // A later group line replaces an earlier one.
            l >> obj.group;
        }
    }
    return obj;
}

// The fractions are sums of powers of two, so floats hold them exactly and the expected text needs
// no rounding. The normals differ between corners so that a mixed up order would show.
engine::Mesh QuadMesh() {
    engine::Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1.5f, 1, 0}, {1.5f, 0, 0.25f}};
    m.normals = {{0, 0, -1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    m.uv = {{0, 0}, {0, 1}, {0.5f, 1}, {1, 0.03125f}};
    m.subMeshes = {{0, 1, 2, 2, 3, 0}};
    return m;
}

TEST(ObjFileExport, TheTextLineByLine) {
    // Mirroring x turns 1.5 into -1.5 and the normal (1, 0, 0) into (-1, 0, 0), while a zero is
    // still written as "0" and not "-0". The last two corners of each triangle trade places to
    // keep it facing out: 0, 1, 2 becomes 1, 3, 2 once the indices start at one.
    const std::string text = ObjFileExport::MeshToString(QuadMesh(), "Quad", engine::Vector3(-1, 1, 1));
    EXPECT_EQ(text,
              "mtllib design.mtl\n"
              "g Quad\n"
              "v 0 0 0\n"
              "v 0 1 0\n"
              "v -1.5 1 0\n"
              "v -1.5 0 0.25\n"
              "\n"
              "vn 0 0 -1\n"
              "vn 0 0 -1\n"
              "vn -1 0 0\n"
              "vn 0 1 0\n"
              "vt 0 0\n"
              "vt 0 1\n"
              "vt 0.5 1\n"
              "vt 1 0.03125\n"
              "\n"
              "usemtl Material_design\n"
              "f 1/1 3/3 2/2\n"
              "f 3/3 1/1 4/4\n");
}

TEST(ObjFileExport, NormalsFollowTheMirroredAxisAndFacesKeepFacingOut) {
    // A closed box from the cruncher: every face's corners turn round its written normal.
    vg::VoxData d(2, 3, 1);
    // The first voxel meets the others only along an edge, while the two of colour 2 share a side.
    // Culled drops the two faces on that side, which leaves 16.
    d.SetVoxel(0, 0, 0, 1);
    d.SetVoxel(1, 2, 0, 2);
    d.SetVoxel(1, 1, 0, 2);
    const auto palette = std::vector<engine::Color32>(256, {255, 255, 255, 255});
    auto mesh =
        vg::VOXPolygonCruncher::CalcVoxelCruncher(d, palette, vg::VOXCruncherMode::Culled)->CreateMesh("m");
    // The first, third and fourth scales mirror an odd number of axes and so need the winding
    // reversed; the second must leave it alone. The last one also stretches the axes unevenly.
    for (engine::Vector3 scale : {engine::Vector3(-1, 1, 1), engine::Vector3(1, 1, 1),
                                  engine::Vector3(1, -1, 1), engine::Vector3(2, 2, -0.5f)}) {
        const Obj obj = ReadObj(ObjFileExport::MeshToString(*mesh, "m", scale));
        ASSERT_EQ(obj.vn.size(), obj.v.size());
        for (size_t i = 0; i < mesh->normals.size(); ++i) {
            // Normals are divided by the scale, not multiplied, which keeps them perpendicular
            // under uneven scaling. With z scaled by -0.5, (0, 0, 1) becomes (0, 0, -2) and then
            // (0, 0, -1) when normalised.
            const engine::Vector3 n = mesh->normals[i];
            // A mirrored axis turns both the positions and the normals.
            EXPECT_EQ(obj.vn[i], glm::normalize(n / scale)) << i;
        }
        for (const auto& face : obj.f) {
            const engine::Vector3 a = obj.v[size_t(face[0] - 1)], b = obj.v[size_t(face[1] - 1)],
                                  c = obj.v[size_t(face[2] - 1)];
            // A positive dot product means the corners turn round the normal. Zero fails too, so a
            // triangle without area is caught.
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), obj.vn[size_t(face[0] - 1)]), 0)
                << "a face turned inward under scale " << scale.x << "," << scale.y << "," << scale.z;
        }
    }
}

// A locale whose decimal separator is a comma, as many players' phones have.
struct CommaDecimal : std::numpunct<char> {
    // Together these would print -1500.75 as "-1.500,75", so both the separator and the grouping
    // can spoil a number.
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(ObjFileExport, NumbersAreWrittenTheSameInEveryLocale) {
    // The scale takes x from 1.5 to -1500.75, large enough for digit grouping to matter.
    const std::string plain =
        ObjFileExport::MeshToString(QuadMesh(), "Quad", engine::Vector3(-1000.5f, 1, 1));
    // The new locale owns the facet and deletes it. The call returns the old global locale, which
    // is restored before the checks.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string commas =
        ObjFileExport::MeshToString(QuadMesh(), "Quad", engine::Vector3(-1000.5f, 1, 1));
    std::locale::global(before);
    EXPECT_EQ(commas, plain);
    EXPECT_NE(plain.find("v -1500.75 1 0\n"), std::string::npos) << plain;
    EXPECT_EQ(plain.find(','), std::string::npos);
}

TEST(ObjFileExport, SubMeshesNameTheirFirstTwoMaterials) {
    engine::Mesh m = QuadMesh();
    // The third submesh still writes its face but adds no usemtl line, hence two materials and
    // three faces.
    m.subMeshes = {{0, 1, 2}, {2, 3, 0}, {0, 2, 3}};
    const Obj obj = ReadObj(ObjFileExport::MeshToString(m, "Logo", engine::Vector3(1)));
    EXPECT_EQ(obj.materials, (std::vector<std::string>{"Material_design", "Material_logo"}));
    EXPECT_EQ(obj.f.size(), 3u);
    EXPECT_EQ(obj.group, "Logo");
    // The quad has four vertices, so index 9 points at none and the export throws.
    m.subMeshes = {{0, 1, 9}};
    EXPECT_THROW(ObjFileExport::MeshToString(m, "Bad", engine::Vector3(1)), std::invalid_argument);
}

TEST(ObjFileExport, WriteToFileMirrorsXUnderTheEntitysName) {
    engine::Runtime rt;
    auto* filter = engine::Entity::Create("Sign")->AddComponent<engine::MeshFilter>();
    filter->mesh = std::make_shared<engine::Mesh>(QuadMesh());
    const std::string path = voxtest::ScratchDir("obj") + "/sign.obj";
    ObjFileExport::WriteToFile(path, *filter);
    // Binary mode keeps line ends as they were written, so the comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, ObjFileExport::MeshToString(*filter, engine::Vector3(-1, 1, 1)));
    EXPECT_EQ(ReadObj(text).group, "Sign");
    // Missing directories are not created; the write throws.
    EXPECT_THROW(ObjFileExport::WriteToFile(voxtest::ScratchDir("obj") + "/no/dir/x.obj", *filter),
                 std::runtime_error);
}

// A model file from the writer, read, crunched in each mode, meshed and written; the OBJ
// read back holds the mesh's vertices and triangles.
TEST(ObjFileExport, AGeneratedModelRoundTripsThroughObj) {
    const std::string dir = voxtest::ScratchDir("obj");
    voxtest::WriteFile(dir + "/house.vox", voxtest::Write({voxtest::House()}, false));
    vg::VoxFileData data;
    vg::VoxFileImport::LoadInto(dir + "/house.vox", data);
    const auto palette = vg::VoxFileImport::ToColor32(data.palette.values);
    // Zero marks the first mode, which has nothing to be compared with.
    size_t previous = 0;
    for (auto mode :
         {vg::VOXCruncherMode::Stupid, vg::VOXCruncherMode::Culled, vg::VOXCruncherMode::Greedy}) {
        auto model = vg::VOXPolygonCruncher::CalcVoxelCruncher(data.chunkChild[0].xyzi.voxels, palette, mode);
        ASSERT_TRUE(model);
        auto mesh = model->CreateMesh("House");
        ASSERT_GT(mesh->vertices.size(), 0u);
        // The mode's number in the name gives each mode its own file.
        const std::string path = dir + "/house-" + std::to_string(int(mode)) + ".obj";
        ObjFileExport::WriteToFile(path, *mesh, "House");
        std::ifstream in(path);
        const Obj obj =
            ReadObj(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        EXPECT_EQ(obj.v.size(), mesh->vertices.size());
        EXPECT_EQ(obj.vn.size(), mesh->normals.size());
        EXPECT_EQ(obj.vt.size(), mesh->uv.size());
        EXPECT_EQ(obj.f.size(), mesh->IndexCount() / 3);
        // Each visible face is a quad and is written as two triangles.
        EXPECT_EQ(obj.f.size(), model->FaceCount() * 2);
        for (const auto& face : obj.f)
            for (int corner : face) ASSERT_TRUE(corner >= 1 && size_t(corner) <= obj.v.size());
        if (previous) {
            EXPECT_LT(obj.f.size(), previous) << "each mode makes fewer faces than the one before";
        }
        previous = obj.f.size();
    }
}

}  // namespace
