// The real start-up into each content world through the player-scene intent, as
// `voxelgame --world <id>` runs it: the world opens, is saved on pause and loads back.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "tests/support/GameFixture.h"
#include "world/Block.h"
#include "world/World.h"
#include "world/WorldSaveFileController.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

using namespace vg;

namespace {

// Read in binary so the save can be compared byte for byte; a missing file gives an empty vector.
std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The base is parameterised with a world id, which the test reads through GetParam. Each id
// therefore gets its own full round of start, save and reload.
class StartupToWorldTest : public vgtest::GameFixture<::testing::TestWithParam<const char*>> {
protected:
    // Start-up alone: no window, nothing is drawn.
    static void SetUpTestSuite() {
        RegisterBuiltInAssetTypes();
        RegisterWorldDataAssetTypes();
    }
    static void TearDownTestSuite() {}

    // Starts the application in a fresh runtime and steps until the world's loading screen has
    // faded; the controller, or null when it never did.
    VoxelWorldController* StartInto(engine::Runtime& rt, const std::string& worldId) {
        Start(rt, worldId);
        return WaitForWorld(rt);
    }
};

TEST_P(StartupToWorldTest, EntersTheWorldSavesOnPauseAndLoadsTheSaveNextTime) {
    const std::string id = GetParam();
    const std::string path = WorldSaveFileController::FullFilePath(id, false, true);
    // Declared outside both blocks, because the bytes from the first start are compared with the
    // world of the second.
    std::vector<uint8_t> saved;
    {
        engine::Runtime rt;
        VoxelWorldController* controller = StartInto(rt, id);
        ASSERT_NE(controller, nullptr) << id << " never finished loading";
        EXPECT_EQ(VoxelWorldController::WorldId(), id);
        // The world belongs to the running application, so the reference is used before Stop and
        // fetched anew in the second start.
        World& world = *controller->GetWorld();
        // A block placed in the air over the spawn point.
        Block above = world.Get(1, world.WorldVisibleSizeY() - 2, 1);
        // The height is two less than the visible size, so a size of 64 would give y = 62. The
        // second start finds the block again with the same expression. Without this block the
        // reload would prove little, hence the ASSERT.
        ASSERT_TRUE(above.Create(BlockType::Block_002, {}, true));
        world.RefreshChunkMesh(above);
        // The file is checked while the application is still paused, which shows that the pause
        // writes the save and not the later Stop.
        rt.SendApplicationPause(true);
        ASSERT_TRUE(std::filesystem::exists(path));
        // No frame is stepped between the pause and this call, so the world cannot have moved on
        // from what was saved.
        saved = world.ToByteArray();
        const auto file = ReadFile(path);
        // The file is a fixed-size header followed by the world's bytes. Building the vector from
        // iterators converts each char, so where char is signed a -1 becomes 255 and matches the
        // unsigned data.
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + WorldSaveFileController::HeaderSize, file.end()),
                  saved);
        rt.SendApplicationPause(false);
        Stop(rt);
    }
    {
        engine::Runtime rt;
        VoxelWorldController* controller = StartInto(rt, id);
        ASSERT_NE(controller, nullptr);
        World& world = *controller->GetWorld();
        EXPECT_EQ(world.Get(1, world.WorldVisibleSizeY() - 2, 1).Type(), BlockType::Block_002);
        EXPECT_EQ(world.ToByteArray(), saved) << "the second start loads the save";
        Stop(rt);
    }
}

INSTANTIATE_TEST_SUITE_P(ContentWorlds, StartupToWorldTest, ::testing::Values("meadow", "isles", "flatland"));

// Uses no fixture, so the test sets up the screen size, UI system and scene registrations itself
// and undoes the global ones at the end.
TEST(PlayerSceneTest, OpenedWithoutItsIntentItIsRefusedAndGoesBack) {
    engine::Runtime rt;
    engine::Screen::SetSize(1280, 720);
    engine::UiSystem::Install(rt);
    ShellScenes::Register(rt);
    PlayerScene::Register(rt);
    std::vector<std::string> lines;
    // The hook writes to a local vector by reference, so it has to be removed before that vector
    // goes away. It keeps errors and ignores other log types.
    int hook = engine::Log::AddHook([&](const std::string& line, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) lines.push_back(line);
    });
    rt.Instantiate(ShellScenes::NavigationRoot);
    rt.LoadScene(PlayerScene::SceneName);
    // Thirty steps of 1/30 s give the scene one second to open and be refused.
    for (int i = 0; i < 30; ++i) rt.Step(1 / 30.f);
    engine::Log::RemoveHook(hook);
    auto* controller = rt.FindObjectOfType<VoxelWorldController>();
    // The controller is still there after the refusal, which is what lets its flags be read.
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Refused());
    EXPECT_FALSE(controller->FinishedWorldLoad());
    bool logged = false;
    for (auto& line : lines) logged |= line.find("opened without its intent") != std::string::npos;
    EXPECT_TRUE(logged);
    engine::UiSystem::Uninstall(rt);
    engine::Screen::Reset();
}

}  // namespace
