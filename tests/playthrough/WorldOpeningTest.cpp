// Opening a generated world with trees in the real game: frames keep coming while it opens and
// while the chunks under the trees are rebuilt, every chunk ends meshed, and each chunk's drawn
// mesh is the one its collider reads.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/physics/MeshCollider.h"
#include "tests/support/GameFixture.h"
#include "world/Block.h"
#include "world/ChunkObject.h"
#include "world/OpeningBudget.h"
#include "world/World.h"
#include "world/controller/VoxelWorldController.h"

namespace {

using vg::BlockType;

class WorldOpeningTest : public vgtest::GameFixture<> {};

TEST_F(WorldOpeningTest, AGeneratedWorldOpensFrameByFrameAndEveryChunkEndsMeshed) {
    // Every unit of opening work in a frame of its own, so the count of frames is the same on
    // a fast machine and a slow one.
    vg::OpeningBudget::SetSeconds(0);
    struct RestoreBudget {
        ~RestoreBudget() { vg::OpeningBudget::SetSeconds(vg::OpeningBudget::DefaultSeconds); }
    } restoreBudget;
    engine::Runtime rt;
    Start(rt, "isles");
    // The opening, frame by frame (a wall-clock limit: the generation and meshing take real time).
    int openingFrames = 0;
    vg::VoxelWorldController* controller = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        rt.Step(kStep);
        ++openingFrames;
        controller = rt.FindObjectOfType<vg::VoxelWorldController>();
        if (controller && controller->FinishedWorldLoad()) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(controller && controller->FinishedWorldLoad()) << "the isles never finished opening";
    EXPECT_GT(openingFrames, 10) << "the opening ran in a few long frames";
    EXPECT_GT(controller->ProgressHistory().size(), 3u);

    // The trees' rebuilds run after the opening, over frames, until nothing is left to build.
    auto settled = [] { return !vg::World::LightningRunning() && vg::ChunkObject::Building() == 0; };
    int rebuildFrames = 0;
    ASSERT_TRUE(StepUntil(rt, 3000, [&] {
        ++rebuildFrames;
        return settled();
    })) << vg::ChunkObject::Building() << " chunks still building";
    Run(rt, 2);
    ASSERT_TRUE(settled());

    vg::World& world = *controller->GetWorld();
    const auto objects = rt.FindObjectsOfType<vg::ChunkObject>();
    ASSERT_EQ(objects.size(), size_t(world.VisibleX()) * world.VisibleY() * world.VisibleZ());
    for (vg::ChunkObject* object : objects) {
        ASSERT_NE(object->GetChunk(), nullptr);
        EXPECT_FALSE(object->IsDirty());
        EXPECT_FALSE(object->IsPostponed());
        ASSERT_NE(object->ChunkMesh(), nullptr);
        ASSERT_NE(object->ChunkMesh()->mesh, nullptr);
        ASSERT_NE(object->ChunkCollider(), nullptr);
        EXPECT_GE(object->ChunkCollider()->Generation(), 1u);
        // Geometry held once: the collider reads the drawn mesh.
        EXPECT_EQ(object->ChunkCollider()->sharedMesh, object->ChunkMesh()->mesh);
    }

    // Every tree trunk shows in its chunk's mesh and stands in its collider.
    int trunks = 0;
    for (int x = 0; x < world.WorldVisibleSizeX(); x += 3)
        for (int z = 0; z < world.WorldVisibleSizeZ(); z += 3)
            for (int y = 1; y < world.WorldVisibleSizeY(); ++y) {
                if (world.Get(x, y, z).Type() != BlockType::Block_004) continue;
                ++trunks;
                vg::ChunkObject* object = world.GetChunk(x >> 3, y >> 3, z >> 3)->GetChunkObject();
                ASSERT_NE(object, nullptr);
                EXPECT_FALSE(object->ChunkMesh()->mesh->subMeshes.at(0).empty()) << x << "," << y << "," << z;
                auto* collider = object->GetEntity().GetComponent<engine::MeshCollider>();
                ASSERT_NE(collider, nullptr);
                EXPECT_GT(collider->TriangleCount(), 0u);
                break;
            }
    EXPECT_GT(trunks, 0) << "no trees in the isles";
}

}  // namespace
