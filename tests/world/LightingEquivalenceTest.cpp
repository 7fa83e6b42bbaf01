// The fast light engine against the plain one (LightingReference.h) on mixed worlds: every byte
// of kind and light must match after a full relight and after edits.

#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include "LightingReference.h"
#include "MixedWorld.h"
#include "WorldTestSupport.h"

namespace worldtest {
namespace {

using vg::ChunkRenderer;
namespace ref = reference;

class LightingEquivalence : public WorldFixture, public ::testing::WithParamInterface<Mix> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ChunkRenderer::SetupLightSystem(GetParam().spread, 0, true);
    }
    void TearDown() override {
        ChunkRenderer::SetupLightSystem(5, 0, true);
        WorldFixture::TearDown();
    }
    World& Build() {
        MakeWorld({2, 2, 2}, GetParam().ambient);
        MixedWorld(*world, GetParam());
        return *world;
    }
};

// ToByteArray runs in cell order, so its bytes go back cell by cell.
void Restore(World& w, const std::vector<uint8_t>& bytes) {
    for (size_t c = 0; c < w.CellCount(); ++c) w.WriteRaw(c, bytes[2 * c], bytes[2 * c + 1]);
}

TEST_P(LightingEquivalence, FullRelightLeavesTheSameBytes) {
    World& w = Build();
    const auto start = w.ToByteArray();
    ref::ForceUpdateHeightMap(w);
    ref::ForceLightningFloodArea(w);
    const auto expected = w.ToByteArray();

    Restore(w, start);
    ChunkRenderer::RelightWorld(w);
    EXPECT_TRUE(w.ToByteArray() == expected) << "one pass";

    Restore(w, start);
    ChunkRenderer::ForceUpdateHeightMap(w);
    ChunkRenderer::ForceLightningFloodArea(w);
    EXPECT_TRUE(w.ToByteArray() == expected) << "height pass, then flood";

    // The height pass alone too: it is also what the edit pass starts with.
    Restore(w, start);
    ref::ForceUpdateHeightMap(w);
    const auto heights = w.ToByteArray();
    Restore(w, start);
    ChunkRenderer::ForceUpdateHeightMap(w);
    EXPECT_TRUE(w.ToByteArray() == heights);
}

TEST_P(LightingEquivalence, EditPassesLeaveTheSameBytes) {
    World& w = Build();
    ref::ForceUpdateHeightMap(w);
    ref::ForceLightningFloodArea(w);
    std::mt19937 rng(GetParam().seed + 1);
    const BlockType edits[] = {BlockType::Air,         BlockType::Lamp,      BlockType::Block_001,
                               BlockType::Foliage_007, BlockType::Glass_015, BlockType::Light};
    for (int i = 0; i < 12; ++i) {
        // Edits at the world's sides and corners too, where the boxes leave the world.
        const Vector3i p{int(rng() % 16), int(rng() % 16), int(rng() % 16)};
        const int spread = i % 4 == 3 ? 10 : GetParam().spread;
        w.Get(p.x, p.y, p.z).SetType(edits[rng() % std::size(edits)]);
        const auto start = w.ToByteArray();
        ref::UpdateHeightMap(w, p, spread);
        ref::LightningFloodArea(w, p, spread);
        const auto expected = w.ToByteArray();

        Restore(w, start);
        ChunkRenderer::RelightArea(w, p, spread);
        ASSERT_TRUE(w.ToByteArray() == expected) << "edit " << i << " at " << p.ToString();

        Restore(w, start);
        ChunkRenderer::UpdateHeightMap(w, p, spread);
        ChunkRenderer::LightningFloodArea(w, p, spread);
        ASSERT_TRUE(w.ToByteArray() == expected) << "separate passes, edit " << i;
    }
}

TEST_P(LightingEquivalence, SingleFloodsAndLampsLeaveTheSameBytes) {
    World& w = Build();
    ref::ForceUpdateHeightMap(w);
    const auto start = w.ToByteArray();
    std::mt19937 rng(GetParam().seed + 2);
    for (int i = 0; i < 20; ++i) {
        const int x = int(rng() % 16), y = int(rng() % 16), z = int(rng() % 16), light = int(rng() % 256);
        const bool withBlock = i % 2 == 0;
        Restore(w, start);
        std::vector<bool> visited(w.CellCount());
        Block seed = w.Get(x, y, z);
        ref::Flood(w, visited, x, y, z, light, withBlock ? &seed : nullptr);
        ref::SetBlockLight(w, seed);
        const auto expected = w.ToByteArray();
        Restore(w, start);
        ChunkRenderer::LightningFlood(w, x, y, z, light, withBlock ? &seed : nullptr);
        ChunkRenderer::SetBlockLight(w, seed);
        ASSERT_TRUE(w.ToByteArray() == expected) << i;
    }
}

// Spreads 1 and 2 make the foliage decay 0: light crosses a whole forest at the same level.
INSTANTIATE_TEST_SUITE_P(
    Mixes, LightingEquivalence,
    ::testing::Values(Mix{"spread5", 5, 255, 1, 6, false}, Mix{"spread5_dusk", 5, 120, 2, 10, true},
                      Mix{"spread1", 1, 255, 3, 8, true}, Mix{"spread2", 2, 200, 4, 8, false},
                      Mix{"spread3", 3, 255, 5, 4, true}, Mix{"spread7", 7, 40, 6, 12, true},
                      Mix{"spread10", 10, 255, 7, 20, false}, Mix{"spread9_dark", 9, 51, 8, 6, true}),
    [](const ::testing::TestParamInfo<Mix>& info) { return std::string(info.param.name); });

// Chunk objects are marked only where a relight changed bytes that their meshes read: after an
// area pass and after a pass over the whole world alike.
struct MarkCase {
    const char* name;
    bool wholeWorld;
};

class EditMarks : public WorldFixture, public ::testing::WithParamInterface<MarkCase> {
protected:
    void Relight(const Vector3i& at) {
        if (GetParam().wholeWorld)
            ChunkRenderer::RelightWorld(*world);
        else
            ChunkRenderer::RelightArea(*world, at, 5);
    }
};

TEST_P(EditMarks, OnlyChunksWhoseCellsChangedAreMarked) {
    MakeWorld({4, 2, 4});
    Terrain(4);
    ChunkRenderer::RelightWorld(*world);
    std::vector<vg::ChunkObject*> objects;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 4; ++z) objects.push_back(&AddChunkObject(x, y, z));
    auto dirty = [&] {
        std::set<std::tuple<int, int, int>> out;
        for (auto* o : objects)
            if (o->IsDirty())
                out.insert({o->GetChunk()->Index().x, o->GetChunk()->Index().y, o->GetChunk()->Index().z});
        return out;
    };
    // The pass over unchanged cells rewrites nothing and marks nothing.
    Relight({12, 4, 12});
    EXPECT_TRUE(dirty().empty());

    // A lamp in a pit inside chunk (1, 0, 1), away from its borders: the light reaches (0, 0, 1)
    // and (1, 0, 0) but the far chunks stay untouched.
    world->Get(10, 3, 10).SetType(BlockType::Air);
    world->Get(10, 2, 10).SetType(BlockType::Lamp);
    const auto before = world->ToByteArray();
    Relight({10, 2, 10});
    const auto after = world->ToByteArray();
    std::set<std::tuple<int, int, int>> expected;
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 16; ++y)
            for (int z = 0; z < 32; ++z) {
                const size_t c = world->CellIndex(x, y, z);
                if (before[2 * c] == after[2 * c] && before[2 * c + 1] == after[2 * c + 1]) continue;
                // Every chunk whose box grown by one cell holds the changed cell.
                for (int cx = (x - 1) >> 3; cx <= (x + 1) >> 3; ++cx)
                    for (int cy = (y - 1) >> 3; cy <= (y + 1) >> 3; ++cy)
                        for (int cz = (z - 1) >> 3; cz <= (z + 1) >> 3; ++cz)
                            if (world->GetChunk(cx, cy, cz)) expected.insert({cx, cy, cz});
            }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(dirty(), expected);
    EXPECT_FALSE(objects[3 * 2 * 4 + 0 * 4 + 3]->IsDirty());  // chunk (3, 0, 3)
}

INSTANTIATE_TEST_SUITE_P(Passes, EditMarks,
                         ::testing::Values(MarkCase{"area", false}, MarkCase{"world", true}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace worldtest
