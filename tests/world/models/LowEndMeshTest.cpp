/*
 * Builds a chunk holding one foliage block at two device levels and compares how many indices its
 * cutout sub-mesh gets.
 */
#include "tests/world/WorldTestSupport.h"
#include "world/WorldHooks.h"
#include "world/effects/PerformanceManager.h"

namespace worldtest {
namespace {

using vg::DevicePerformance;
using vg::PerformanceManager;

class LowEndMesh : public WorldFixture {
protected:
    void TearDown() override {
        // The hooks and the performance level are static state, so both are put back here before
        // the base fixture tears down its world.
        vg::WorldHooks::Get() = {};
        PerformanceManager::ResetDevicePerformance();
        WorldFixture::TearDown();
    }
    // Indices of the cutout sub-mesh for one foliage block in open air.
    size_t FoliageIndices(DevicePerformance level) {
        // The level is set before the chunk is meshed, because the index count depends on it.
        PerformanceManager::SetDevicePerformance(level);
        engine::Entity::Create("Performance")->AddComponent<PerformanceManager>();
        MakeWorld({1, 1, 1});
        world->Fill(BlockType::Air, 255);
        world->Get(3, 3, 3).SetType(BlockType::Foliage_007);
        return AddChunkObject(0, 0, 0).ChunkMesh()->mesh->subMeshes.at(2).size();
    }
};

TEST_F(LowEndMesh, ALowEndDeviceDrawsFoliageWithTwoQuadsFewer) {
    const size_t high = FoliageIndices(DevicePerformance::High);
    const size_t lowest = FoliageIndices(DevicePerformance::Lowest);
    // A quad takes six indices, so 36 means six quads and 24 means four.
    EXPECT_EQ(high, 6u * 6u);
    EXPECT_EQ(lowest, 4u * 6u);
}

}  // namespace
}  // namespace worldtest
