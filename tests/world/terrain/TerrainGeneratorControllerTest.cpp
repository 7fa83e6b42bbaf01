/*
 * Runs the controller that makes one world offline, from its settings to the file on disk. Each
 * test points the data folder at a directory of its own, adds the controller and steps the runtime
 * until it has saved or had its chance to. The result is then checked both in memory and in the
 * saved bytes, or, without a generator, by the missing file and the logged message.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TerrainTestSupport.h"
#include "engine/storage/DataFolders.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/TerrainGeneratorController.h"

namespace terraintest {
namespace {

class GeneratorController : public TerrainFixture {
protected:
    void SetUp() override {
        TerrainFixture::SetUp();
        const char* root = std::getenv("VG_TEST_TMP");
        // The test's name is part of the path, so the tests of this fixture do not share files.
        // The directory is emptied before a run and not after it, so the output of the last run
        // stays on disk.
        dir = std::filesystem::path(root ? root : "/tmp/vg-test-tmp") / "world_terrain" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolders::SetPersistentDataPath(dir.string());
    }
    void TearDown() override {
        // The controller goes first, while the data path and the base fixture are still in place.
        // It is null if a test stopped before making one.
        if (controller) engine::Runtime::Get().DestroyImmediate(&controller->GetEntity());
        engine::DataFolders::SetPersistentDataPath("");
        TerrainFixture::TearDown();
    }
    std::filesystem::path File(const std::string& id) { return dir / "Games" / "VoxelGame" / (id + ".dat"); }

    std::filesystem::path dir;
    vg::TerrainGeneratorController* controller = nullptr;
};

TEST_F(GeneratorController, GeneratesAndSavesOneWorldWithoutProps) {
    auto* generator = engine::Entity::Create("Generator")->AddComponent<vg::PlaneTerrainGenerator>();
    generator->_dirtHeight = 4;
    controller = engine::Entity::Create("Controller")->AddComponent<vg::TerrainGeneratorController>();
    controller->_worldId = "made-offline";
    // In chunks of 8 cells per side, so 16 by 8 by 24 cells.
    controller->_worldSize = {2, 1, 3};
    controller->_terrainGenerator = generator;
    controller->_worldDataAmbientLight = 200;
    // Saving takes several frames, so this steps until it is done; the bound of 10 turns a hang
    // into a failed assertion.
    for (int i = 0; i < 10 && !controller->Saved(); ++i) rt.Step(1.0f / 30);
    ASSERT_TRUE(controller->Saved());
    World* made = controller->GeneratedWorld();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->AmbientLight, 200);
    // With a dirt height of 4 the surface is at y = 4, the Height marker at 5 and lit air from 6
    // up.
    EXPECT_EQ(made->Get(3, 4, 5).Type(), BlockType::Block_001);
    EXPECT_EQ(made->Get(3, 6, 5).Light(), 200);
    EXPECT_EQ(made->Get(3, 5, 5).Type(), BlockType::Height) << "no trees drawn";
    std::ifstream in(File("made-offline"), std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Twelve bytes of sizes, then two bytes for each cell: 12 + 3072 * 2 = 6156.
    ASSERT_EQ(bytes.size(), 12u + 16 * 8 * 24 * 2);
    // Each size takes four bytes with the lowest first, so these small sizes can be read from
    // single bytes.
    EXPECT_EQ(bytes[0], 16);
    EXPECT_EQ(bytes[4], 8);
    EXPECT_EQ(bytes[8], 24);
}

TEST_F(GeneratorController, WithoutAGeneratorNothingIsSaved) {
    // Has to exist before the first step, or the message could be logged before anything listens.
    LogCapture log;
    controller = engine::Entity::Create("Controller")->AddComponent<vg::TerrainGeneratorController>();
    controller->_worldId = "empty";
    for (int i = 0; i < 3; ++i) rt.Step(1.0f / 30);
    EXPECT_FALSE(controller->Saved());
    EXPECT_FALSE(std::filesystem::exists(File("empty")));
    EXPECT_TRUE(log.Has("No terrain generator"));
}

}  // namespace
}  // namespace terraintest
