/*
 * Checks how single blocks act inside a small world: the limits of their light, what marks a chunk
 * dirty, the order of neighbours, the rules for placing and breaking, and how models follow the
 * blocks that own them. Tests build a world, fetch a block, change it and read the result back.
 * Global hooks stand in for floods, particles and model spawning, so a test can count the calls
 * without any real effects.
 */
#include <vector>

#include "WorldTestSupport.h"
#include "world/BlockModelInstance.h"
#include "world/WorldHooks.h"

namespace worldtest {
namespace {

class Blocks : public WorldFixture {
protected:
    void TearDown() override {
        // The hooks hold lambdas that refer to locals of the test or to the fixture, so they must
        // be dropped before the next test.
        vg::WorldHooks::Get() = {};
        WorldFixture::TearDown();
    }
};

TEST_F(Blocks, LightIsClampedAndStartsByKind) {
    Block b(BlockType::Air, 1, 2, 3);
    EXPECT_EQ(b.Light(), 51);
    b.SetLight(10);
    // 51 is the lowest light a block reports and 255 the highest: 10 is raised to 51 and 400 is
    // cut to 255.
    EXPECT_EQ(b.Light(), 51);
    b.SetLight(400);
    EXPECT_EQ(b.Light(), 255);
    EXPECT_EQ(Block(BlockType::Height, 0, 0, 0).Light(), Block::AmbientLight());
    EXPECT_EQ(Block(BlockType::WorldBound, 0, 0, 0).Light(), Block::AmbientLight());
    EXPECT_EQ(Block(BlockType::Block_001, 0, 0, 0).Light(), 51);
}

TEST_F(Blocks, StoredLightBelowTheFloorReadsAsTheFloor) {
    World& w = MakeWorld({1, 1, 1});
    // Writes the cell directly with light 3, past the limit in SetLight, so the read itself has to
    // apply the floor.
    w.WriteRaw(w.CellIndex(1, 1, 1), uint8_t(BlockType::Air), 3);
    EXPECT_EQ(w.Get(1, 1, 1).Light(), 51);
}

TEST_F(Blocks, LightChangeMarksTheChunkDirtyTypeChangeDoesNot) {
    MakeWorld({1, 1, 1});
    auto& object = AddChunkObject(0, 0, 0);
    Block b = world->Get(2, 2, 2);
    b.SetType(BlockType::Block_001);
    // A change of type leaves the mesh as it was; code that sets a type has to see to the rebuild
    // itself.
    EXPECT_FALSE(object.IsDirty());
    // Writing the value the block already has must not cause a rebuild.
    b.SetLight(b.Light());
    EXPECT_FALSE(object.IsDirty());
    b.SetLight(100);
    EXPECT_TRUE(object.IsDirty());
}

TEST_F(Blocks, NeighbourIterationOrderAndCube) {
    World& w = MakeWorld({2, 1, 1});
    std::vector<Vector3i> seen;
    w.Get(5, 3, 4).ForEachNeighbor([&](Block& n) { seen.push_back(n.Position()); });
    // The cube of 3 * 3 * 3 cells without its middle.
    ASSERT_EQ(seen.size(), 26u);
    EXPECT_EQ(seen.front(), Vector3i(4, 2, 3));
    // Only z has moved on from the first cell, so z is the innermost step of the walk.
    EXPECT_EQ(seen[1], Vector3i(4, 2, 4));
    EXPECT_EQ(seen.back(), Vector3i(6, 4, 5));
    std::vector<vg::ChunkObject*> objects{&AddChunkObject(0, 0, 0), &AddChunkObject(1, 0, 0)};
    // x = 7 is the last column of the first chunk, so some neighbours lie in the second and both
    // must be marked.
    w.Get(7, 3, 3).UpdateNeighbourBlocks();
    EXPECT_TRUE(objects[0]->IsDirty());
    EXPECT_TRUE(objects[1]->IsDirty());
}

// One row: the kind already in the cell, the kind placed on it, the height, whether placing
// succeeds and what the cell holds afterwards.
struct PlaceCase {
    const char* name;
    BlockType cell, placed;
    int y;
    bool ok;
    BlockType result;
};

TEST_F(Blocks, PlacingFollowsTheCellRules) {
    using enum BlockType;
    // Two different halves join: two of brick A give the full BrickA_006, and A below B gives a
    // mixed block. The same half, or a solid block, replaces what is there. In a world one chunk
    // high, y = 7 is the top layer and refuses blocks.
    const PlaceCase cases[] = {
        {"air", Air, Block_001, 2, true, Block_001},
        {"water is not solid", Water, Block_002, 2, true, Block_002},
        {"solid refuses", Block_001, Block_002, 2, false, Block_001},
        {"top layer refused", Air, Block_001, 7, false, Air},
        {"A bottom + B top", HalfBottom_BrickA_081, HalfTop_BrickB_082, 2, true, Mixed_BrickA_BrickB_084},
        {"A top + A bottom", HalfTop_BrickA_080, HalfBottom_BrickA_081, 2, true, BrickA_006},
        {"top onto top replaces", HalfTop_BrickA_080, HalfTop_BrickB_082, 2, true, HalfTop_BrickB_082},
        {"solid onto half replaces", HalfBottom_BrickA_081, Block_001, 2, true, Block_001},
        {"unconfigured kind", Air, Block_004, 2, true, Block_004},
    };
    for (auto& c : cases) {
        MakeWorld({1, 1, 1});
        // The Block is a local value, but changes made through it reach the world, which is why
        // the result is read from the world again below.
        Block cell = world->Get(3, c.y, 3);
        cell.SetType(c.cell);
        int finished = 0;
        bool ok = cell.Create(
            c.placed, [&](Block&) { ++finished; }, true);
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(world->Get(3, c.y, 3).Type(), c.result) << c.name;
        // The callback runs exactly once, also when placing is refused, so callers can count on
        // it.
        EXPECT_EQ(finished, 1) << c.name;
    }
}

TEST_F(Blocks, PlacingOntoAnUnconfiguredCellDoesNotCrash) {
    MakeWorld({1, 1, 1});
    Block cell = world->Get(1, 1, 1);
    cell.SetType(BlockType(200));  // no configuration, not solid-checked by a base
    EXPECT_FALSE(cell.Create(BlockType::Block_001, {}, true));
    cell.SetType(BlockType(90));
    EXPECT_TRUE(cell.Destroy(200));
    EXPECT_EQ(cell.Type(), BlockType::Air);
}

TEST_F(Blocks, NewWaterStartsItsFloodWithBudgetThree) {
    MakeWorld({1, 1, 1});
    // Starts at a value that shows whether the hook ran at all.
    int budget = -1;
    vg::WorldHooks::Get().startWaterFlood = [&](const Block&, int b) { budget = b; };
    EXPECT_TRUE(world->Get(2, 2, 2).Create(BlockType::Water, {}, true));
    EXPECT_EQ(budget, 3);
}

TEST_F(Blocks, BreakingRefusesAirAndModelFill) {
    MakeWorld({1, 1, 1});
    int particles = 0;
    vg::WorldHooks::Get().spawnParticle = [&](auto&&...) { ++particles; };
    EXPECT_FALSE(world->Get(1, 1, 1).Destroy(200));
    Block fill = world->Get(1, 2, 1);
    fill.SetType(BlockType::ModelFill);
    EXPECT_FALSE(fill.Destroy(200));
    // A refused break must show no particles; the count rises only with the successful one below.
    EXPECT_EQ(particles, 0);
    Block stone = world->Get(1, 3, 1);
    stone.SetType(BlockType::Block_001);
    EXPECT_TRUE(stone.Destroy(200));
    EXPECT_EQ(stone.Type(), BlockType::Air);
    EXPECT_EQ(particles, 1);
}

// Stands in for a spawned model and records the calls made to it.
class FakeModel : public vg::BlockModelInstance {
public:
    void Setup(const Block& b) override { setupAt = b.Position(); }
    void SetLightFactor(const Block&) override { ++lightCalls; }
    Vector3i setupAt;
    int lightCalls = 0;
};

class Models : public Blocks {
protected:
    void SetUp() override {
        Blocks::SetUp();
        auto list = TestTheme();
        auto door = Base("door");
        door->model = "DoorTemplate";
        // The door also needs the cell above its own, which is filled with ModelFill.
        door->modelFill = {{0, 1, 0}};
        // Offsets from the chosen cell, tried in this order: one step in x, then one in z.
        door->modelPlacements = {{1, 0, 0}, {0, 0, 1}};
        list.list.push_back({"", BlockType::DoorXEast, door, ""});
        vg::BlockTypes::Init(list);
        vg::WorldHooks::Get().spawnModel = [this](const vg::BlockBase&, const Block&) {
            auto m = std::make_shared<FakeModel>();
            // The fixture keeps its own reference, so a model can still be examined after the
            // world lets go of it.
            spawned.push_back(m);
            return m;
        };
        vg::WorldHooks::Get().releaseModel = [this](const vg::BlockBase&, const auto&) { ++released; };
    }
    std::vector<std::shared_ptr<FakeModel>> spawned;
    int released = 0;
};

TEST_F(Models, ADoorThatDoesNotFitIsPlacedAtTheFirstFreePlacement) {
    MakeWorld({1, 1, 1});
    world->Get(3, 3, 3).SetType(BlockType::Block_001);  // above the chosen cell
    world->Get(4, 2, 3).SetType(BlockType::Block_001);  // first placement is solid
    Block chosen = world->Get(3, 2, 3);
    // The door's upper cell would be (3, 3, 3), which is solid.
    EXPECT_FALSE(chosen.HasEnoughRoomToSpawn3DModel(BlockType::DoorXEast));
    Vector3i finishedAt{-1, -1, -1};
    EXPECT_TRUE(chosen.Create(
        BlockType::DoorXEast, [&](Block& b) { finishedAt = b.Position(); }, true));
    // The step in x leads to the solid (4, 2, 3), so the step in z to (3, 2, 4) is used, and the
    // callback gets that block and not the chosen one.
    EXPECT_EQ(finishedAt, Vector3i(3, 2, 4));
    EXPECT_EQ(world->Get(3, 2, 4).Type(), BlockType::DoorXEast);
    EXPECT_EQ(chosen.Type(), BlockType::Air);
    // A second try (not the first run) never looks at placements.
    EXPECT_FALSE(chosen.Create(BlockType::DoorXEast, {}, false));
}

TEST_F(Models, MeshingSpawnsAndRemovesModelsInStepWithTheBlocks) {
    MakeWorld({1, 1, 1});
    Block door = world->Get(2, 2, 2);
    door.SetType(BlockType::DoorXEast);
    // Building the chunk's mesh is what spawns the model; setting the type did not.
    AddChunkObject(0, 0, 0);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->setupAt, Vector3i(2, 2, 2));
    EXPECT_EQ(spawned[0]->lightCalls, 1);
    EXPECT_EQ(world->Get(2, 3, 2).Type(), BlockType::ModelFill);
    EXPECT_TRUE(door.HasModelInstance());
    EXPECT_FALSE(World::LightningRunning());  // the first build skips the per-model relight

    door.SetType(BlockType::Air);
    // The model and its fill cell stay until this rebuild finds that the door is gone.
    world->GetChunk(0, 0, 0)->RefreshChunkMesh();
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(door.HasModelInstance());
    EXPECT_EQ(world->Get(2, 3, 2).Type(), BlockType::Air);
    // Lets lighting work still running finish before the fixture takes the world down.
    world->WaitForLighting();
}

}  // namespace
}  // namespace worldtest
