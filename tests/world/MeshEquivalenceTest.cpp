// The fast mesher against the plain one (MesherReference.h): every list of every chunk of mixed
// worlds must come out the same, in every switch of smooth light, border and low-end sprites.

#include <algorithm>
#include <array>
#include <cmath>

#include "MesherReference.h"
#include "MixedWorld.h"
#include "WorldTestSupport.h"

namespace worldtest {
namespace {

using vg::ChunkRenderer;

struct MeshCase {
    const char* name;
    unsigned seed;
    bool smoothLight, voxelBorder, lowEnd;
};

class MeshEquivalence : public WorldFixture, public ::testing::WithParamInterface<MeshCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Distinct tiles per kind, and glowing kinds with fractions so sums in another order would show.
        auto list = TestTheme();
        for (size_t i = 0; i < list.list.size(); ++i) {
            auto& b = *list.list[i].blockBase;
            b.textureTopUV = {0.0625f * float(i % 16), 0.5f};
            b.textureBottomUV = {0.0625f * float(i % 16), 0.5625f};
            b.textureLeftUV = {0.0625f * float(i % 16), 0.625f};
            b.textureRightUV = {0.0625f * float(i % 16), 0.6875f};
            b.textureFrontUV = {0.0625f * float(i % 16), 0.75f};
            b.textureBackUV = {0.0625f * float(i % 16), 0.8125f};
        }
        auto glow = Base("glow", {0.25f, 0.25f});
        glow->emissiveColor = {0.3f, 0.1f, 0.7f, 0.2f};
        list.list.push_back({"", BlockType::Block_005, glow, ""});
        auto tint = Base("tint", {0.5f, 0.25f});
        tint->emissiveColor = {0.0f, 0.0f, 0.0f, 0.45f};  // alpha only: not itself emissive
        list.list.push_back({"", BlockType::Block_013, tint, ""});
        vg::BlockTypes::Init(list);
        ChunkRenderer::SetupWorld(GetParam().voxelBorder, {});
        ChunkRenderer::SetupLightSystem(5, 0, GetParam().smoothLight);
        const bool lowEnd = GetParam().lowEnd;
        vg::WorldHooks::Get().isLowEndDevice = [lowEnd] { return lowEnd; };
    }
    void TearDown() override {
        vg::WorldHooks::Get().isLowEndDevice = nullptr;
        ChunkRenderer::SetupWorld(false, {});
        ChunkRenderer::SetupLightSystem(5, 0, true);
        WorldFixture::TearDown();
    }
};

// The plain mesher's lists with the faces only collided with taken out: what is drawn.
reference::MeshLists DrawnOnly(const reference::MeshLists& in) {
    std::vector<bool> collided(in.vertices.size(), false);
    for (uint32_t i : in.triangles[3]) collided[i] = true;
    reference::MeshLists out;
    std::vector<uint32_t> remap(in.vertices.size(), 0);
    for (size_t v = 0; v < in.vertices.size(); ++v) {
        if (collided[v]) continue;
        remap[v] = uint32_t(out.vertices.size());
        out.vertices.push_back(in.vertices[v]);
        out.colors.push_back(in.colors[v]);
        out.uvs.push_back(in.uvs[v]);
        out.uvs2.push_back(in.uvs2[v]);
    }
    for (size_t s = 0; s < 3; ++s)
        for (uint32_t i : in.triangles[s]) out.triangles[s].push_back(remap[i]);
    return out;
}

// A collider's surface as the cell sides it covers: each axis-aligned quad on the cell grid
// is cut into its unit squares (keyed by axis, facing, plane and lower corner); any other quad
// is kept whole, keyed by its facing and sorted corners.
using Side = std::vector<float>;

std::vector<Side> SidesOf(const std::vector<engine::Vector3>& vertices, const std::vector<uint32_t>& list) {
    std::vector<Side> out;
    for (size_t q = 0; q + 5 < list.size(); q += 6) {
        std::vector<engine::Vector3> corners;
        for (size_t k = 0; k < 6; ++k) {
            const engine::Vector3& v = vertices.at(list[q + k]);
            if (std::find(corners.begin(), corners.end(), v) == corners.end()) corners.push_back(v);
        }
        const engine::Vector3 &a = vertices[list[q]], &b = vertices[list[q + 1]], &c = vertices[list[q + 2]];
        const engine::Vector3 n = glm::cross(b - a, c - a);
        engine::Vector3 lo = corners[0], hi = corners[0];
        for (const auto& v : corners) lo = glm::min(lo, v), hi = glm::max(hi, v);
        int axis = -1;
        for (int k = 0; k < 3; ++k)
            if (lo[k] == hi[k]) axis = k;
        const bool onGrid = corners.size() == 4 && axis >= 0 && lo == glm::floor(lo) && hi == glm::floor(hi);
        if (!onGrid) {
            std::sort(corners.begin(), corners.end(),
                      [](auto& u, auto& v) { return std::tie(u.x, u.y, u.z) < std::tie(v.x, v.y, v.z); });
            // Two part-height sides can meet face to face: the facing tells them apart.
            auto sign = [](float f) { return f > 0 ? 1.0f : f < 0 ? -1.0f : 0.0f; };
            Side key{-1, sign(n.x), sign(n.y), sign(n.z)};
            for (const auto& v : corners) key.insert(key.end(), {v.x, v.y, v.z});
            out.push_back(key);
            continue;
        }
        const int ia = (axis + 1) % 3, ib = (axis + 2) % 3;
        for (float u = lo[ia]; u < hi[ia]; ++u)
            for (float w = lo[ib]; w < hi[ib]; ++w)
                out.push_back({float(axis), n[axis] > 0 ? 1.0f : -1.0f, lo[axis], u, w});
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_P(MeshEquivalence, EveryChunkBuildsTheSameLists) {
    MakeWorld({2, 2, 2}, 230);
    MixedWorld(*world, {"mesh", 5, 230, GetParam().seed, 8, true});
    for (int i = 0; i < 40; ++i)
        world->Get(i * 7 % 16, i * 5 % 16, i * 3 % 16)
            .SetType(i % 2 ? BlockType::Block_005 : BlockType::Block_013);
    ChunkRenderer::RelightWorld(*world);
    size_t culled = 0;
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy)
            for (int cz = 0; cz < 2; ++cz) {
                reference::Mesher expected;
                expected.Render(*world->GetChunk(cx, cy, cz));
                const reference::MeshLists drawn = DrawnOnly(expected.out);
                auto& object = AddChunkObject(cx, cy, cz);
                const engine::Mesh& mesh = *object.ChunkMesh()->mesh;
                const engine::Mesh& collider = *object.ChunkCollider()->sharedMesh;
                SCOPED_TRACE(::testing::Message() << "chunk " << cx << "," << cy << "," << cz);
                ASSERT_FALSE(expected.out.vertices.empty() && cy == 0);
                // The drawn vertices first, with every drawing channel, as the plain mesher has them.
                ASSERT_EQ(mesh.DrawnVertexCount(), drawn.vertices.size());
                EXPECT_TRUE(std::equal(drawn.vertices.begin(), drawn.vertices.end(), mesh.vertices.begin()));
                EXPECT_TRUE(mesh.colors == drawn.colors);
                // Both texture channels packed (every tile lies on the atlas).
                auto packed = [](const std::vector<engine::Vector2>& uvs) {
                    std::vector<engine::PackedUv> out;
                    for (const auto& uv : uvs) out.push_back(engine::PackedUv::From(uv));
                    return out;
                };
                EXPECT_TRUE(mesh.uv.empty() && mesh.uv2.empty());
                EXPECT_TRUE(mesh.packedUv == packed(drawn.uvs));
                EXPECT_TRUE(mesh.packedUv2 == packed(drawn.uvs2));
                ASSERT_EQ(mesh.subMeshes.size(), 4u);
                for (size_t s = 0; s < 3; ++s) EXPECT_TRUE(mesh.subMeshes[s] == drawn.triangles[s]) << s;
                // The collider's part uses only the vertices after the drawn ones, each once.
                for (uint32_t i : mesh.subMeshes[3]) EXPECT_GE(i, mesh.DrawnVertexCount());
                // It covers the plain mesher's colliding sides (its solid faces and those only
                // collided with), less a leaf's sides against another leaf, which nothing outside
                // the leaves can reach.
                const auto built = SidesOf(mesh.vertices, mesh.subMeshes[3]);
                EXPECT_EQ(std::adjacent_find(built.begin(), built.end()), built.end()) << "a side twice";
                auto plain = SidesOf(expected.out.vertices, expected.out.triangles[0]);
                const auto plainOnly = SidesOf(expected.out.vertices, expected.out.triangles[3]);
                plain.insert(plain.end(), plainOnly.begin(), plainOnly.end());
                std::sort(plain.begin(), plain.end());
                for (const Side& side : built)
                    EXPECT_TRUE(std::binary_search(plain.begin(), plain.end(), side)) << "a side not in the world";
                const vg::Chunk& chunk = *world->GetChunk(cx, cy, cz);
                const vg::Vector3i origin{chunk.WX(), chunk.WY(), chunk.WZ()};
                auto cell = [&](engine::Vector3 at) {
                    return world->Get(origin.x + int(std::floor(at.x)), origin.y + int(std::floor(at.y)),
                                      origin.z + int(std::floor(at.z)));
                };
                for (const Side& side : plain) {
                    if (std::binary_search(built.begin(), built.end(), side)) continue;
                    ++culled;
                    ASSERT_EQ(side.size(), 5u) << "a side off the cell grid is missing";
                    const int axis = int(side[0]);
                    engine::Vector3 mid, step(0);
                    mid[axis] = side[2];
                    mid[(axis + 1) % 3] = side[3] + 0.5f;
                    mid[(axis + 2) % 3] = side[4] + 0.5f;
                    step[axis] = 0.5f;
                    EXPECT_TRUE(cell(mid - step).IsCollapsedBlock() && cell(mid + step).IsCollapsedBlock())
                        << "a colliding side open to the outside is missing";
                }
                EXPECT_EQ(&collider, &mesh);
                EXPECT_EQ(collider.colliderParts, (std::vector<size_t>{3}));
            }
    EXPECT_GT(culled, 0u) << "the mixed worlds have leaves side by side";
}

INSTANTIATE_TEST_SUITE_P(Switches, MeshEquivalence,
                         ::testing::Values(MeshCase{"smooth", 11, true, false, false},
                                           MeshCase{"smooth_border", 12, true, true, false},
                                           MeshCase{"flat_border", 13, false, true, false},
                                           MeshCase{"flat_lowend", 14, false, false, true},
                                           MeshCase{"smooth_border_lowend", 15, true, true, true}),
                         [](const ::testing::TestParamInfo<MeshCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace worldtest
