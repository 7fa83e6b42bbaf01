/*
 * Opens and closes a real controller against components that only record, so that tests can assert
 * on plain fields. Open builds a new entity, hands over generator, map and theme, and lets the
 * test adjust the controller; RunUntilLoaded steps the runtime until loading ends, and CloseWorld
 * destroys the entity. Map, theme, data, save folder, counters and log outlast a close, which is
 * what makes second visits possible, while loading screen and player are new with each Open.
 */
#pragma once
// A runtime hosting one world controller: a small theme, a world data record, a stand-in
// generator (stone ground, a pond), a loading screen and a player that record what they are
// told, and the log lines of the run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "tests/support/TempFolder.h"
#include "world/BlockBase.h"
#include "world/BlockBaseList.h"
#include "world/ChunkRenderer.h"
#include "world/ThemeData.h"
#include "world/World.h"
#include "world/WorldSaveFileController.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/MapData.h"
#include "world/data/WorldData.h"

namespace wctest {

using namespace vg;

class RecordingLoadingScreen : public engine::Component, public ILoadingScreen {
public:
    void Show() override { ++shown; }
    void UpdateProgress(float progress) override { progress_.push_back(progress); }
    engine::Routine Fadeout(float time, std::function<void()> onFinish) override {
        fadeTime = time;
        // The fade takes one frame whatever time was asked for. The flag is set before the
        // callback, so code run by the callback already sees the screen as faded.
        co_await engine::NextFrame{};
        faded = true;
        if (onFinish) onFinish();
    }
    int shown = 0;
    std::vector<float> progress_;
    float fadeTime = 0;
    bool faded = false;
};

// The commands append to one list, which keeps their order across methods. CanActivateFlight is a
// query and leaves no entry.
class RecordingPlayer : public engine::Component, public IPlayerController {
public:
    void Init(const engine::Vector3& position, const engine::Vector3&, World&,
              VoxelWorldController&) override {
        spawn = position;
        calls.push_back("Init");
    }
    void SetIsFirstPerson(bool) override { calls.push_back("FirstPerson"); }
    void FreezePlayer() override { calls.push_back("Freeze"); }
    void UnfreezePlayer() override { calls.push_back("Unfreeze"); }
    void StartPlayer() override { calls.push_back("Start"); }
    void RespawnPlayer() override { calls.push_back("Respawn"); }
    bool CanActivateFlight() const override { return canFly; }
    engine::Vector3 spawn{0};
    std::vector<std::string> calls;
    bool canFly = true;
};

class RecordingButton : public engine::Component, public IButtonHandler {
public:
    void TurnOn() override { on = true; }
    void TurnOff() override { on = false; }
    bool on = false;
};

// Carries no behaviour. It sits on an entity of its own, so routines hosted by it do not depend on
// the controller's entity, which CloseWorld destroys.
class RoutineHost : public engine::Component {};

inline std::shared_ptr<BlockBase> Base(const std::string& name) {
    auto b = std::make_shared<BlockBase>();
    b->name = name;
    return b;
}

inline std::string Scratch(const std::string& name) {
    return vgtest::ScratchFolder("world_controller", name);
}

// A file that cannot be opened gives an empty vector. Binary mode keeps the bytes free of newline
// translation.
inline std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WorldControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = Scratch(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::DataFolders::SetPersistentDataPath(dir);
        engine::Settings::UseFolder(dir);
        theme = std::make_shared<ThemeData>();
        theme->blockBaseListAsset = std::make_shared<BlockBaseList>();
        for (BlockType t : {BlockType::Air, BlockType::Block_001, BlockType::Block_002, BlockType::Water})
            theme->blockBaseListAsset->list.push_back({"", t, Base("kind" + std::to_string(int(t))), ""});
        theme->opaqueMaterialAsset = std::make_shared<engine::Material>("chunk");
        map = std::make_shared<MapData>();
        data = std::make_shared<WorldData>();
        data->_worldId = "testworld";
        data->_size = {2, 2, 2};
        data->_ambientLight = 240;
        data->_spawnPosition = {4, 9, 4};
        selection.Name = "TestSelection";
        // The source reads the fixture when it is asked, so changes to data, selection or
        // withIntent made before Open take effect. It captures this and therefore has to be
        // cleared in TearDown.
        VoxelWorldController::SelectionSource() = [this]() -> std::optional<WorldSelection> {
            if (!withIntent) return std::nullopt;
            WorldSelection s = selection;
            s.Data = data;
            return s;
        };
        _hook = engine::Log::AddHook([this](const std::string& line, const std::string&, engine::LogType) {
            // Lines can also come from the workers, so the list is locked here and in LogCount.
            std::lock_guard lock(_logMutex);
            _log.push_back(line);
        });
        host = engine::Entity::Create("Routines")->AddComponent<RoutineHost>();
        World::SetRoutineHost(host);
    }
    void TearDown() override {
        // Closing comes first because it can still save and log, which needs the routine host, the
        // data folder and the hook in place.
        CloseWorld();
        World::SetRoutineHost(nullptr);
        WorldSaveFileController::BeforeRenameHook() = {};
        VoxelWorldController::SelectionSource() = {};
        engine::Log::RemoveHook(_hook);
        engine::Settings::UseFolder("");
        engine::DataFolders::SetPersistentDataPath("");
    }

    // Stone up to y = 3 (the first chunk layer), a 3 x 3 pond of water on it at one corner.
    WorldGenerator Generator() {
        return {[this](World& world) -> engine::Routine {
                    ++generated;
                    // The loops below write only y = 0 to 3, so the fill gives the cells above a
                    // defined kind and light.
                    world.Fill(BlockType::Air, world.AmbientLight);
                    // At y = 3 the cell (2, 3, 2) is water while (3, 3, 2) is stone; below that,
                    // all is stone.
                    for (int x = 0; x < world.WorldVisibleSizeX(); ++x)
                        for (int z = 0; z < world.WorldVisibleSizeZ(); ++z)
                            for (int y = 0; y < 4; ++y)
                                world.WriteRaw(world.CellIndex(x, y, z),
                                               ToByte(y == 3 && x < 3 && z < 3 ? BlockType::Water
                                                                               : BlockType::Block_001),
                                               51);
                    co_await engine::NextFrame{};
                    ChunkRenderer::ForceUpdateHeightMap(world);
                    ChunkRenderer::ForceLightningFloodArea(world);
                },
                {}};
    }

    VoxelWorldController& Open(std::function<void(VoxelWorldController&)> configure = {}) {
        engine::Runtime::BuildScope scope(rt);
        engine::Entity* e = engine::Entity::Create("VoxelWorldController");
        controller = e->AddComponent<VoxelWorldController>();
        loading = e->AddComponent<RecordingLoadingScreen>();
        player = e->AddComponent<RecordingPlayer>();
        controller->_loadingScreen = loading;
        controller->_playerController = player;
        controller->_terrainGenerator = Generator();
        controller->_onRefused = [this](const std::string&) { ++refusals; };
        // Configuring comes last, so a test can replace anything assigned above it.
        controller->Preload(map, theme);
        if (configure) configure(*controller);
        return *controller;
    }
    // Steps frames until the loading screen has faded, or `limit` frames have passed and the
    // workers (file loader, relight) had time to run: those take real time, not frames.
    int RunUntilLoaded(int limit = 600) {
        // Giving up takes both the frame limit and the deadline, as either one keeps the loop
        // going. Past the limit each frame sleeps a millisecond to leave the workers real time,
        // and only from there on does a refusal end the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int frames = 0;
        while (controller && !controller->FinishedWorldLoad() &&
               (frames < limit || std::chrono::steady_clock::now() < deadline)) {
            rt.Step(1 / 30.f);
            ++frames;
            if (frames >= limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (frames >= limit && controller->Refused()) break;
        }
        return frames;
    }
    void CloseWorld() {
        // The loading screen and player live on the same entity and die with it. Their pointers
        // are not cleared, so they must not be used until the next Open.
        if (controller) rt.DestroyImmediate(&controller->GetEntity());
        controller = nullptr;
    }
    int LogCount(const std::string& part) {
        std::lock_guard lock(_logMutex);
        int n = 0;
        // A line counts once, however often it contains the part.
        for (auto& line : _log) n += line.find(part) != std::string::npos;
        return n;
    }
    std::string SavePath() const {
        return WorldSaveFileController::FullFilePath(data->_worldId, false, true);
    }

    // Declared first, so destroyed last, after the log and its mutex. TearDown therefore has to
    // close the world and remove the hook itself.
    engine::Runtime rt;
    std::shared_ptr<ThemeData> theme;
    std::shared_ptr<MapData> map;
    std::shared_ptr<WorldData> data;
    WorldSelection selection;
    bool withIntent = true;
    int generated = 0;
    int refusals = 0;
    RoutineHost* host = nullptr;
    VoxelWorldController* controller = nullptr;
    RecordingLoadingScreen* loading = nullptr;
    RecordingPlayer* player = nullptr;

private:
    int _hook = 0;
    std::mutex _logMutex;
    std::vector<std::string> _log;
};

}  // namespace wctest
