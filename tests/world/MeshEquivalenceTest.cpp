// The fast mesher against the plain one (MesherReference.h): every list of every chunk of mixed
// worlds must come out the same, in every switch of smooth light, border and low-end sprites.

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

TEST_P(MeshEquivalence, EveryChunkBuildsTheSameLists) {
    MakeWorld({2, 2, 2}, 230);
    MixedWorld(*world, {"mesh", 5, 230, GetParam().seed, 8, true});
    for (int i = 0; i < 40; ++i)
        world->Get(i * 7 % 16, i * 5 % 16, i * 3 % 16)
            .SetType(i % 2 ? BlockType::Block_005 : BlockType::Block_013);
    ChunkRenderer::RelightWorld(*world);
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy)
            for (int cz = 0; cz < 2; ++cz) {
                reference::Mesher expected;
                expected.Render(*world->GetChunk(cx, cy, cz));
                auto& object = AddChunkObject(cx, cy, cz);
                const engine::Mesh& mesh = *object.ChunkMesh()->mesh;
                const engine::Mesh& collider = *object.ChunkCollider()->sharedMesh;
                SCOPED_TRACE(::testing::Message() << "chunk " << cx << "," << cy << "," << cz);
                ASSERT_FALSE(expected.out.vertices.empty() && cy == 0);
                EXPECT_TRUE(mesh.vertices == expected.out.vertices);
                EXPECT_TRUE(mesh.colors == expected.out.colors);
                EXPECT_TRUE(mesh.uv == expected.out.uvs);
                EXPECT_TRUE(mesh.uv2 == expected.out.uvs2);
                // The drawn parts, then the part only collided with; the collider reads the mesh.
                ASSERT_EQ(mesh.subMeshes.size(), 4u);
                for (size_t s = 0; s < 4; ++s)
                    EXPECT_TRUE(mesh.subMeshes[s] == expected.out.triangles[s]) << s;
                EXPECT_EQ(&collider, &mesh);
                EXPECT_EQ(collider.colliderParts, (std::vector<size_t>{0, 3}));
            }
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
