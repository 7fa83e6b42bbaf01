#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "WorldTestSupport.h"
#include "world/WorldHooks.h"

namespace worldtest {
namespace {

using vg::ChunkRenderer;
using FD = ChunkRenderer::FaceDirection;

struct FaceRuleCase {
    const char* name;
    BlockType current, neighbour;
    FD direction;
    bool drawn;
};

TEST(FaceRules, FirstMatchingRuleDecides) {
    vg::BlockTypes::Init(TestTheme());
    using enum BlockType;
    const FaceRuleCase cases[] = {
        {"world side closed", Block_001, WorldBound, FD::Left, false},
        {"world floor closed", Block_001, WorldBound, FD::Bottom, false},
        {"world ceiling open", Block_001, WorldBound, FD::Top, true},
        {"against air", Block_001, Air, FD::Front, true},
        {"against model fill", Block_001, ModelFill, FD::Front, true},
        {"against stone", Block_001, Block_002, FD::Front, false},
        {"stone against glass", Block_001, Glass_015, FD::Front, true},
        {"glass against glass", Glass_015, Glass_015, FD::Front, false},
        {"against a half block", Block_001, HalfBottom_BrickA_081, FD::Top, true},
        {"against a mixed pair", Block_001, Mixed_BrickA_BrickB_084, FD::Top, false},
        {"water against water", Water, Water, FD::Left, false},
        {"water against fountain", Water, WaterFountain1, FD::Left, false},
        {"water against glass", Water, Glass_015, FD::Left, true},
        {"water against half", Water, HalfTop_BrickA_080, FD::Left, true},
        {"water against stone", Water, Block_001, FD::Left, false},
        {"stone under water", Block_001, Water, FD::Top, true},
        {"half bottom top face", HalfBottom_BrickA_081, Block_001, FD::Top, true},
        {"half bottom side face", HalfBottom_BrickA_081, Block_001, FD::Left, false},
        {"half top bottom face", HalfTop_BrickA_080, Block_001, FD::Bottom, true},
        {"glass against foliage", Glass_015, Foliage_007, FD::Front, true},
        {"unknown neighbour hides the face", Block_001, Unknown, FD::Front, false},
    };
    for (auto& c : cases) {
        Block cur(c.current, 1, 1, 1), n(c.neighbour, 1, 2, 1);
        EXPECT_EQ(ChunkRenderer::IsFaceRenderable(cur.Volume(), cur.IsCutout(), cur, n, c.direction), c.drawn)
            << c.name;
    }
    vg::BlockTypes::Free();
}

TEST(FaceRules, SubMeshSelection) {
    using enum BlockType;
    EXPECT_EQ(ChunkRenderer::SelectSubMesh(Block_001, true), 3);
    EXPECT_EQ(ChunkRenderer::SelectSubMesh(Water, false), 1);
    EXPECT_EQ(ChunkRenderer::SelectSubMesh(WaterFountainMax, false), 1);
    EXPECT_EQ(ChunkRenderer::SelectSubMesh(Foliage_010, false), 2);
    EXPECT_EQ(ChunkRenderer::SelectSubMesh(PremiumBlock_52_Cutout, false), 2);
    EXPECT_EQ(ChunkRenderer::SelectSubMesh(Lamp, false), 0);
    EXPECT_EQ(ChunkRenderer::SelectSubMesh(Light, false), 0);
    const uint8_t bytes[] = {3, 200, 7};
    EXPECT_EQ(ChunkRenderer::GetMaxValue(bytes, 3), 200);
    EXPECT_EQ(ChunkRenderer::GetMaxValue(bytes, 0), 0);
}

class ChunkMesh : public WorldFixture {
protected:
    World& Open(uint8_t light = 255) {
        World& w = MakeWorld({1, 1, 1});
        w.Fill(BlockType::Air, light);
        return w;
    }
    const engine::Mesh& Build() {
        if (!object)
            object = &AddChunkObject(0, 0, 0);
        else
            world->GetChunk(0, 0, 0)->RefreshChunkMesh();
        return *object->ChunkMesh()->mesh;
    }
    const engine::Mesh& Collider() const { return *object->ChunkCollider()->sharedMesh; }
    static size_t Quads(const engine::Mesh& m, size_t sub) { return m.subMeshes[sub].size() / 6; }
    // Quads of the collider's n-th part (0: solid faces, 1: faces only collided with).
    // A vertex's texture coordinates, packed or plain.
    static engine::Vector2 Uv(const engine::Mesh& m, size_t i) {
        return m.uv.empty() ? m.packedUv.at(i).Get() : m.uv.at(i);
    }
    static engine::Vector2 Uv2(const engine::Mesh& m, size_t i) {
        return m.uv2.empty() ? m.packedUv2.at(i).Get() : m.uv2.at(i);
    }
    // Quads of the one part the collider reads (every side that collides, merged where it can be).
    size_t ColliderQuads() const { return Quads(Collider(), Collider().colliderParts.at(0)); }
    vg::ChunkObject* object = nullptr;
};

TEST_F(ChunkMesh, WorldSidesAndFloorAreClosedTheCeilingIsOpen) {
    Open();
    world->Get(0, 0, 0).SetType(BlockType::Block_001);
    world->Get(7, 7, 7).SetType(BlockType::Block_001);
    const auto& m = Build();
    // Corner at the floor: top, front, left (3 faces). Corner at the ceiling: top, back, right, bottom (4).
    EXPECT_EQ(Quads(m, 0), 7u);
    // Drawn and collided with as one mesh: three drawn parts and one only collided with.
    EXPECT_EQ(&Collider(), &m);
    EXPECT_EQ(m.SubMeshCount(), 4u);
    EXPECT_EQ(Collider().colliderParts, (std::vector<size_t>{3}));
    EXPECT_EQ(ColliderQuads(), 7u);
}

TEST_F(ChunkMesh, WaterFacesFollowTheirNeighbours) {
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Water);
    world->Get(4, 3, 3).SetType(BlockType::Water);
    world->Get(3, 3, 4).SetType(BlockType::Glass_015);
    world->Get(3, 2, 3).SetType(BlockType::Block_001);
    const auto& m = Build();
    // Each water block has 6 faces minus the shared one; the one toward the stone below is hidden.
    EXPECT_EQ(Quads(m, 1), 5u + 4u);
    // Water never collides; all six stone faces do, its top face under the water included, and
    // the glass's six.
    EXPECT_EQ(ColliderQuads(), 6u + 6u);
    EXPECT_EQ(Quads(m, 0), 6u);
}

TEST_F(ChunkMesh, GlassCollidesAlthoughItDrawsAsCutout) {
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Glass_015);
    const auto& m = Build();
    EXPECT_EQ(Quads(m, 2), 6u);
    EXPECT_EQ(Quads(m, 0), 0u);
    EXPECT_EQ(ColliderQuads(), 6u);
}

// Sides that collide merge into rectangles per direction and layer; a half block's sides do not.
TEST_F(ChunkMesh, CollidingSidesMergeIntoRectanglesAndPartHeightSidesStandAlone) {
    struct Case {
        const char* what;
        std::vector<std::pair<vg::Vector3i, BlockType>> cells;
        size_t drawnQuads, colliderQuads;
    };
    std::vector<std::pair<vg::Vector3i, BlockType>> floor, steps;
    for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 8; ++z) floor.push_back({{x, 0, z}, BlockType::Block_001});
    // Two columns of three, side by side: their faces toward each other are hidden.
    for (int y = 2; y < 5; ++y) {
        steps.push_back({{2, y, 2}, BlockType::Block_001});
        steps.push_back({{3, y, 2}, BlockType::Block_001});
    }
    const Case cases[] = {
        // Only the top: the sides and the bottom lie on the world's bounds and are not drawn.
        {"a floor of 8 x 8", floor, 64, 1},
        // Tops, bottoms, the outer side of each, and the three and three toward +z and -z.
        {"two columns of three", steps, 2 + 2 + 3 + 3 + 6 + 6, 6},
        {"a half block beside stone",
         {{{3, 3, 3}, BlockType::HalfBottom_BrickA_081}, {{4, 3, 3}, BlockType::Block_001}},
         5 + 6, 5 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        for (const auto& [at, type] : c.cells) world->Get(at.x, at.y, at.z).SetType(type);
        object = nullptr;
        const auto& m = Build();
        EXPECT_EQ(Quads(m, 0), c.drawnQuads);
        EXPECT_EQ(ColliderQuads(), c.colliderQuads);
        // Every corner the collider uses is held once.
        std::vector<engine::Vector3> used;
        for (uint32_t i : Collider().subMeshes[3]) used.push_back(m.vertices.at(i));
        std::sort(used.begin(), used.end(), [](auto& a, auto& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        });
        const size_t distinct = size_t(std::unique(used.begin(), used.end()) - used.begin());
        EXPECT_EQ(distinct, m.vertices.size() - m.DrawnVertexCount());
    }
}

TEST_F(ChunkMesh, HalfBottomTopFaceSitsAtHalfHeightUnderStone) {
    Open();
    world->Get(3, 3, 3).SetType(BlockType::HalfBottom_BrickA_081);
    world->Get(3, 4, 3).SetType(BlockType::Block_001);
    const auto& m = Build();
    bool found = false;
    for (size_t q = 0; q < m.vertices.size(); q += 4) {
        bool top = true;
        for (size_t i = 0; i < 4; ++i)
            top = top && m.vertices[q + i].y == 3.5f && m.vertices[q + i].x >= 3 &&
                  m.vertices[q + i].x <= 4 && m.vertices[q + i].z >= 3;
        found = found || top;
    }
    EXPECT_TRUE(found);
    for (auto& v : m.vertices) {
        if (v.x >= 3 && v.x <= 4 && v.z >= 3 && v.z <= 4 && v.y < 3.9f) {
            EXPECT_LE(v.y, 3.5f);
        }
    }
}

TEST_F(ChunkMesh, FoliageSurroundedByFoliageBuildsNothing) {
    MakeWorld({1, 1, 1});
    world->Fill(BlockType::Foliage_007, 200);
    const auto& m = Build();
    // Only the 296 cells on the chunk's outer shell touch a non-foliage cell (the world bound).
    const size_t shell = 512 - 6 * 6 * 6;
    EXPECT_EQ(m.DrawnVertexCount(), shell * 6 * 4);
    EXPECT_EQ(Quads(m, 2), shell * 6);
    // The foliage collides as one solid box, the chunk's: six sides on its eight corners.
    EXPECT_EQ(ColliderQuads(), 6u);
    EXPECT_EQ(m.vertices.size() - m.DrawnVertexCount(), 8u);
    // A sprite takes the brightest of its six neighbours: here the world bound, at ambient light.
    EXPECT_EQ(m.colors[0], (engine::Color32{255, 255, 255, 255}));
}

TEST_F(ChunkMesh, LowEndDevicesDropTwoSpriteQuads) {
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Foliage_008);
    vg::WorldHooks::Get().isLowEndDevice = [] { return true; };
    const auto& m = Build();
    vg::WorldHooks::Get() = {};
    EXPECT_EQ(Quads(m, 2), 4u);
}

TEST_F(ChunkMesh, FullLightGivesFullCornersOnFlatFacesAndLessOnSides) {
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Block_001);
    const auto& m = Build();
    ASSERT_EQ(Quads(m, 0), 6u);
    // Build order: Top, Front, Left, Back, Right, Bottom.
    const uint8_t expected[] = {255, 255, 204, 255, 204, 255};
    for (size_t f = 0; f < 6; ++f)
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(m.colors[f * 4 + i],
                      (engine::Color32{expected[f], expected[f], expected[f], expected[f]}))
                << f;
}

TEST_F(ChunkMesh, CornerLightAveragesTheFourBlocksAroundTheCorner) {
    Open(51);
    world->Get(3, 3, 3).SetType(BlockType::Block_001);
    world->Get(2, 4, 2).SetLight(255);  // touches only the top face's first corner (0,1,0)
    const auto& m = Build();
    const int corner1 = (255 + 51 * 3) / 4;
    EXPECT_EQ(m.colors[0].r, uint8_t(float(corner1) / 255.0f * 255.0f));
    EXPECT_EQ(m.colors[1].r, 51);
    EXPECT_EQ(m.colors[2].r, 51);
    // K1 + K3 > K2 + K4: split along P2-P4.
    const auto& t = m.subMeshes[0];
    EXPECT_EQ(std::vector<uint32_t>(t.begin(), t.begin() + 6), (std::vector<uint32_t>{0, 1, 3, 1, 2, 3}));
    // Equal corners (the front face): split along P1-P3.
    EXPECT_EQ(std::vector<uint32_t>(t.begin() + 6, t.begin() + 12),
              (std::vector<uint32_t>{4, 5, 6, 6, 7, 4}));
}

TEST_F(ChunkMesh, FlatLightWithoutSmoothing) {
    ChunkRenderer::SetupLightSystem(5, 0, false);
    Open(51);
    world->Get(3, 3, 3).SetType(BlockType::Block_001);
    world->Get(4, 3, 3).SetLight(153);
    const auto& m = Build();
    ChunkRenderer::SetupLightSystem(5, 0, true);
    EXPECT_EQ(m.colors[8].r, 153);  // the left (+x) face, undivided
    EXPECT_EQ(m.colors[0].r, 51);
}

TEST_F(ChunkMesh, EmissiveNeighboursTintCorners) {
    auto list = TestTheme();
    auto glow = Base("glow");
    glow->emissiveColor = {1, 0, 0, 0};
    list.list.push_back({"", BlockType::Block_005, glow, ""});
    vg::BlockTypes::Init(list);
    Open(51);
    world->Get(3, 3, 3).SetType(BlockType::Block_001);
    world->Get(2, 3, 2).SetType(BlockType::Block_005);  // own layer, diagonal to the top face's first corner
    const auto& m = Build();
    // The glowing block is meshed first (6 faces); the stone's top face follows.
    const size_t top = 24;
    EXPECT_EQ(m.colors[top].r, 255);
    EXPECT_EQ(m.colors[top].g, 51);
    EXPECT_EQ(m.colors[top + 2].r, 51);
    // An emissive block itself is not tinted.
    EXPECT_EQ(m.colors[0].r, 51);
}

TEST_F(ChunkMesh, TextureAndBorderCoordinates) {
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Block_001);
    const auto& m = Build();
    const float u = 0.125f, v = 0.25f, t = 0.0625f, e = 0.0004f;
    // Held packed, to within a step of 1/65535.
    EXPECT_TRUE(m.uv.empty() && m.uv2.empty());
    ASSERT_EQ(m.packedUv.size(), m.DrawnVertexCount());
    ASSERT_EQ(m.packedUv2.size(), m.DrawnVertexCount());
    constexpr float step = 1.0f / 65535.0f;
    EXPECT_NEAR(Uv(m, 0).x, u + e, step);
    EXPECT_NEAR(Uv(m, 0).y, v + e, step);
    EXPECT_NEAR(Uv(m, 2).x, u + t - e, step);
    EXPECT_NEAR(Uv(m, 1).y, v + t - e, step);
    for (size_t i = 0; i < m.DrawnVertexCount(); i += 4) {
        EXPECT_EQ(Uv2(m, i), engine::Vector2(0, 0));
        EXPECT_EQ(Uv2(m, i + 2), engine::Vector2(1, 1));
    }
}

// A theme's tile off its atlas (a coordinate outside 0 to 1) keeps the channel plain, as built.
TEST_F(ChunkMesh, ATileOffTheAtlasKeepsItsCoordinatesPlain) {
    auto theme = TestTheme();
    for (auto& entry : theme.list)
        if (entry.type == BlockType::Block_001) entry.blockBase->textureTopUV = {1.25f, 0.5f};
    vg::BlockTypes::Init(theme);
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Block_001);
    const auto& m = Build();
    EXPECT_TRUE(m.packedUv.empty());
    ASSERT_EQ(m.uv.size(), m.DrawnVertexCount());
    EXPECT_FLOAT_EQ(m.uv[0].x, 1.25f + ChunkRenderer::UvInset);  // the top face is built first
    EXPECT_EQ(m.packedUv2.size(), m.DrawnVertexCount()) << "the border channel still fits";
}

TEST_F(ChunkMesh, BorderFlagsMarkOpenEdges) {
    ChunkRenderer::SetupWorld(true, {});
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Block_001);
    world->Get(3, 3, 4).SetType(BlockType::Block_001);  // front (z+1) of the top face is closed
    const auto& m = Build();
    ChunkRenderer::SetupWorld(false, {});
    // Top face: left and back edges open (0), front closed (0.94), right open (1).
    EXPECT_EQ(Uv2(m, 0), engine::Vector2(0, 0));
    EXPECT_NEAR(Uv2(m, 1).y, 0.94f, 1.0f / 65535.0f);
    EXPECT_EQ(Uv2(m, 3).x, 1.0f);
}

TEST_F(ChunkMesh, UnconfiguredKindsMeshWithoutCrashing) {
    Open();
    world->Get(3, 3, 3).SetType(BlockType::Block_091);
    world->Get(4, 3, 3).SetType(BlockType(200));  // a model-only kind without a model: not drawn
    const auto& m = Build();
    EXPECT_EQ(Quads(m, 0), 6u);
}

}  // namespace
}  // namespace worldtest
