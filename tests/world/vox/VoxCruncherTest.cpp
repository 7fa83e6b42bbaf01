/*
 * Checks how the three cruncher modes turn a voxel grid into boxes with face flags, and how those
 * boxes become meshes and palette textures. Crunch runs a mode on a grid, and FaceArea sums the
 * result per direction, so modes that split the surface differently can still be compared. Stupid
 * and Culled yield a box per voxel with several flags, while Greedy yields flat boxes with a
 * single flag each. The later tests follow the boxes into vertices, uvs and triangles.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "world/vox/VOXCruncherCulled.h"
#include "world/vox/VOXCruncherGreedy.h"
#include "world/vox/VOXCruncherStupid.h"
#include "world/vox/VOXPolygonCruncher.h"
#include "world/vox/VoxFileImport.h"

namespace {

using vg::VOXCruncher;
using vg::VOXCruncherMode;
using vg::VoxData;
using vg::VOXModel;
using vg::VOXPolygonCruncher;

// Index 0 is the only see-through entry; the rest share one opaque colour, so alpha hides no
// difference between them.
std::vector<engine::Color32> OpaquePalette() {
    std::vector<engine::Color32> p(256, {200, 100, 50, 255});
    p[0].a = 0;
    return p;
}

// A null result is reported as a failure and replaced by an empty model, so the caller can go on
// without dereferencing null.
VOXModel Crunch(const VoxData& d, VOXCruncherMode mode,
                const std::vector<engine::Color32>& palette = OpaquePalette()) {
    auto model = VOXPolygonCruncher::CalcVoxelCruncher(d, palette, mode);
    EXPECT_TRUE(model);
    return model ? *model : VOXModel{};
}

// Face area per direction (left, right, bottom, top, back, front), in cells.
std::array<long, 6> FaceArea(const VOXModel& m) {
    std::array<long, 6> area{};
    for (const VOXCruncher& c : m.voxels) {
        // Both ends belong to the box, so begin 0 and end 1 make a length of 2.
        const long sx = c.end.x - c.begin.x + 1, sy = c.end.y - c.begin.y + 1, sz = c.end.z - c.begin.z + 1;
        // A flat box lies in its plane; its two other sides give the area.
        auto side = [](long s) { return s < 1 ? 1 : s; };
        const long yz = side(sy) * side(sz), xz = side(sx) * side(sz), xy = side(sx) * side(sy);
        // A flag counts as 0 or 1, so a hidden face adds nothing. Each direction uses the two
        // sides that span its face.
        area[0] += c.faces.left * yz;
        area[1] += c.faces.right * yz;
        area[2] += c.faces.bottom * xz;
        area[3] += c.faces.top * xz;
        area[4] += c.faces.back * xy;
        area[5] += c.faces.front * xy;
    }
    return area;
}

TEST(VoxCruncher, ASingleVoxelInEachMode) {
    VoxData d(3, 3, 3);
    d.SetVoxel(1, 1, 1, 9);
    for (VOXCruncherMode mode : {VOXCruncherMode::Stupid, VOXCruncherMode::Culled}) {
        const VOXModel m = Crunch(d, mode);
        ASSERT_EQ(m.voxels.size(), 1u);
        EXPECT_EQ(m.voxels[0].begin, (VOXCruncher::Vector3{1, 1, 1}));
        EXPECT_EQ(m.voxels[0].end, (VOXCruncher::Vector3{1, 1, 1}));
        EXPECT_EQ(m.voxels[0].material, 9);
        EXPECT_EQ(m.voxels[0].faces.Count(), 6);
    }
    // Greedy gives one flat box per face, so a lone voxel makes six boxes where the other modes
    // make one box with six flags.
    const VOXModel g = Crunch(d, VOXCruncherMode::Greedy);
    ASSERT_EQ(g.voxels.size(), 6u);
    for (const VOXCruncher& c : g.voxels) {
        EXPECT_EQ(c.faces.Count(), 1);
        EXPECT_EQ(c.material, 9);
    }
    EXPECT_EQ(FaceArea(g), (std::array<long, 6>{1, 1, 1, 1, 1, 1}));
    // The faces lie on the cell's sides: x = 1 looking left, x = 2 looking right.
    for (const VOXCruncher& c : g.voxels) {
        if (c.faces.left) {
            EXPECT_EQ(c.begin.x, 1);
        }
        if (c.faces.right) {
            EXPECT_EQ(c.begin.x, 2);
        }
        if (c.faces.top) {
            EXPECT_EQ(c.begin.y, 2);
        }
    }
    // A mode outside the known ones gives a null model.
    EXPECT_FALSE(VOXPolygonCruncher::CalcVoxelCruncher(d, OpaquePalette(), VOXCruncherMode(7)));
}

TEST(VoxCruncher, TwoTouchingVoxelsOfOneColour) {
    VoxData d(2, 1, 1);
    d.SetVoxel(0, 0, 0, 4);
    d.SetVoxel(1, 0, 0, 4);
    // Stupid keeps all six faces of both voxels, 12 in total. Culled drops the two that touch,
    // leaving 10.
    const VOXModel stupid = Crunch(d, VOXCruncherMode::Stupid);
    EXPECT_EQ(stupid.FaceCount(), 12u);
    const VOXModel culled = Crunch(d, VOXCruncherMode::Culled);
    ASSERT_EQ(culled.voxels.size(), 2u);
    EXPECT_FALSE(culled.voxels[0].faces.right);
    EXPECT_FALSE(culled.voxels[1].faces.left);
    EXPECT_EQ(culled.FaceCount(), 10u);

    const VOXModel greedy = Crunch(d, VOXCruncherMode::Greedy);
    ASSERT_EQ(greedy.voxels.size(), 6u) << "one quad per end, one 1 x 2 quad per long side";
    for (const VOXCruncher& c : greedy.voxels)
        if (!c.faces.left && !c.faces.right) {
            // The ends are inclusive, so a difference of 1 means the quad spans both cells.
            EXPECT_EQ(c.end.x - c.begin.x, 1);
        }
    EXPECT_EQ(FaceArea(greedy), (std::array<long, 6>{1, 1, 2, 2, 2, 2}));
}

TEST(VoxCruncher, NoFaceBetweenTwoSolidVoxelsOfDifferentColours) {
    VoxData d(2, 1, 1);
    d.SetVoxel(0, 0, 0, 4);
    d.SetVoxel(1, 0, 0, 5);
    const VOXModel greedy = Crunch(d, VOXCruncherMode::Greedy);
    for (const VOXCruncher& c : greedy.voxels)
        if (c.faces.left || c.faces.right) {
            // x = 1 is the plane between the two voxels; the outer ends lie at 0 and 2.
            EXPECT_NE(c.begin.x, 1) << "a face inside the model at x = 1";
        }
    EXPECT_EQ(FaceArea(greedy), (std::array<long, 6>{1, 1, 2, 2, 2, 2}));
    // Two ends plus four long sides with two colours each: 2 + 4 * 2 = 10. The area is the same as
    // for a single colour.
    EXPECT_EQ(greedy.voxels.size(), 10u) << "the long sides split by colour";
    EXPECT_EQ(Crunch(d, VOXCruncherMode::Culled).FaceCount(), 10u);
}

// Culled and greedy draw the same surface of an opaque model, one face by face, the other in
// merged rectangles.
TEST(VoxCruncher, GreedyCoversTheSameSurfaceAsCulled) {
    // A fixed seed, so a failing round can be repeated by its number.
    std::mt19937 rng(99);
    for (int round = 0; round < 20; ++round) {
        VoxData d(1 + int(rng() % 12), 1 + int(rng() % 12), 1 + int(rng() % 12));
        // Sides run from 1 to 12 cells, and about two cells in three are filled with one of three
        // colours. All of those are opaque, so no face is due between filled cells.
        for (int i = 0; i < d.x; ++i)
            for (int j = 0; j < d.y; ++j)
                for (int k = 0; k < d.z; ++k)
                    if (rng() % 3) d.SetVoxel(i, j, k, 1 + int(rng() % 3));
        const VOXModel culled = Crunch(d, VOXCruncherMode::Culled);
        const VOXModel greedy = Crunch(d, VOXCruncherMode::Greedy);
        ASSERT_EQ(FaceArea(greedy), FaceArea(culled)) << "round " << round;
        // Merging can only lower the number of faces. They are equal when nothing can be joined.
        EXPECT_LE(greedy.FaceCount(), culled.FaceCount());
    }
}

TEST(VoxCruncher, CulledSeesTheOutsideAsEmptyAndTranslucentNeighbours) {
    std::vector<engine::Color32> palette = OpaquePalette();
    palette[2].a = 128;  // glass
    palette[3].a = 128;  // another glass of the same alpha
    palette[4].a = 60;
    // A row of three: opaque, then two glass colours with the same alpha. A face between filled
    // cells is dropped when the alphas match and kept at the borders where they differ.
    VoxData d(3, 1, 1);
    d.SetVoxel(0, 0, 0, 1);
    d.SetVoxel(1, 0, 0, 2);
    d.SetVoxel(2, 0, 0, 3);
    const VOXModel m = Crunch(d, VOXCruncherMode::Culled, palette);
    ASSERT_EQ(m.voxels.size(), 3u);
    EXPECT_TRUE(m.voxels[0].faces.left) << "the grid's edge is open";
    EXPECT_TRUE(m.voxels[0].faces.right) << "an opaque cell shows through glass";
    EXPECT_TRUE(m.voxels[1].faces.left) << "glass shows its face to an opaque cell of another alpha";
    EXPECT_FALSE(m.voxels[1].faces.right) << "glass beside glass of the same alpha";
    EXPECT_TRUE(m.voxels[2].faces.right);
    // The last cell now has alpha 60 against 128, so the middle one shows its right face.
    d.SetVoxel(2, 0, 0, 4);
    EXPECT_TRUE(Crunch(d, VOXCruncherMode::Culled, palette).voxels[1].faces.right) << "alphas differ";
    // An index without a palette entry counts as see-through, never read past the palette.
    VoxData big(1, 1, 2);
    big.SetVoxel(0, 0, 0, 1);
    big.SetVoxel(0, 0, 1, 1000);
    EXPECT_TRUE(Crunch(big, VOXCruncherMode::Culled, palette).voxels[0].faces.back);
}

TEST(VoxCruncher, FacesOnTheFarSideOfAFullGridDoNotWrap) {
    // The last cell of a 256 wide grid has its right side at x = 256, one more than a byte can
    // hold. Stored in a byte it would come back as 0.
    VoxData d(256, 1, 1);
    d.SetVoxel(255, 0, 0, 6);
    const VOXModel greedy = Crunch(d, VOXCruncherMode::Greedy);
    bool right = false;
    for (const VOXCruncher& c : greedy.voxels)
        if (c.faces.right) {
            right = true;
            EXPECT_EQ(c.begin.x, 256);
        }
    EXPECT_TRUE(right);
    auto mesh = greedy.CreateMesh("far");
    float maxX = 0;
    // The mesh must reach the same plane, so the large coordinate has to survive the step from
    // boxes to vertices as well.
    for (const auto& v : mesh->vertices) maxX = std::max(maxX, v.x);
    EXPECT_FLOAT_EQ(maxX, 256);
}

TEST(VoxCruncher, CubeMeshPlacesFacesAndPaletteTexels) {
    VOXCruncher box(2, 3, 0, 0, 1, 1, 17);  // x 2..3, y 0, z 1
    // Only right and top are on, so the call below writes two faces.
    box.faces = vg::VOXVisiableFaces(false, true, false, true, false, false);
    // Room for three face slots, at four vertices and six indices each.
    std::vector<engine::Vector3> v(12), n(12);
    std::vector<engine::Vector2> uv(12);
    // The filler 99 is no valid vertex here, so it shows which indices were written.
    std::vector<uint32_t> tris(18, 99);
    // Counts face slots, not vertices. Starting at 1, the two faces fill vertices 4 to 11 and
    // indices 6 to 17, and the counter ends at 3.
    int index = 1;
    VOXModel::CreateCubeMesh16x16(box, v, n, uv, tris, index, engine::Vector3(2));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(tris[0], 99u) << "face slot 0 is left alone";
    // The right face (first in table order) at x = 4 cells, scaled by 2.
    for (int k = 4; k < 8; ++k) {
        // The box ends at cell 3, so its right side is at 4, and the scale of 2 makes it 8.
        EXPECT_FLOAT_EQ(v[size_t(k)].x, 8);
        EXPECT_EQ(n[size_t(k)], engine::Vector3(1, 0, 0));
    }
    for (int k = 8; k < 12; ++k) EXPECT_FLOAT_EQ(v[size_t(k)].y, 2) << "top at y = 1 cell";
    // Material 17 sits in column 17 % 16 = 1 and row 17 / 16 = 1. A texel is 0.0625 wide, and the
    // added half texel puts the uv at its centre, 0.09375.
    EXPECT_FLOAT_EQ(uv[4].x, 0.0625f + 0.03125f);
    EXPECT_FLOAT_EQ(uv[4].y, 0.0625f + 0.03125f);
    for (size_t t = 6; t < 18; ++t) EXPECT_TRUE(tris[t] >= 4 && tris[t] < 12) << t;

    // Two faces from slot 2 need slots 2 and 3, but the arrays end after slot 2, so the call
    // throws.
    int again = 2;
    EXPECT_THROW(VOXModel::CreateCubeMesh16x16(box, v, n, uv, tris, again, engine::Vector3(1)),
                 std::length_error);
}

// Every triangle turns the same way as the engine's own meshes: its corners' cross product
// points along the face normal.
TEST(VoxCruncher, MeshTrianglesFaceOutwards) {
    // Two voxels share a side and the third meets them at most at a corner, so both hidden and
    // open faces occur.
    VoxData d(3, 3, 3);
    d.SetVoxel(1, 1, 1, 2);
    d.SetVoxel(1, 2, 1, 3);
    d.SetVoxel(0, 0, 0, 4);
    for (VOXCruncherMode mode : {VOXCruncherMode::Stupid, VOXCruncherMode::Culled, VOXCruncherMode::Greedy}) {
        auto mesh = Crunch(d, mode).CreateMesh("m");
        ASSERT_EQ(mesh->SubMeshCount(), 1u);
        ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
        const auto& t = mesh->subMeshes[0];
        for (size_t i = 0; i < t.size(); i += 3) {
            const auto &a = mesh->vertices[t[i]], &b = mesh->vertices[t[i + 1]],
                       &c = mesh->vertices[t[i + 2]];
            // Strictly positive, so a triangle without area fails as well as one turned inward.
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), mesh->normals[t[i]]), 0) << "triangle " << i / 3;
        }
    }
}

TEST(VoxCruncher, PaletteTextureHoldsEntryIAtItsTexel) {
    const auto palette = vg::VoxFileImport::ToColor32(std::vector<uint32_t>(
        vg::VoxFileImport::PaletteDefault().begin(), vg::VoxFileImport::PaletteDefault().end()));
    auto tex = VOXModel::CreatePaletteTexture(palette);
    ASSERT_EQ(tex->Width(), 16);
    // Point sampling keeps neighbouring palette entries from blending into each other.
    EXPECT_EQ(tex->filter, engine::FilterMode::Point);
    // Entry 17 lands at texel (1, 1), the same place the uv for material 17 points to, and entry
    // 255 at (15, 15).
    EXPECT_EQ(tex->GetPixel(17 % 16, 17 / 16), palette[17]);
    EXPECT_EQ(tex->GetPixel(15, 15), palette[255]);
}

}  // namespace
