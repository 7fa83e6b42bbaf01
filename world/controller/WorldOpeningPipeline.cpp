/*
 * Opens a world as a chain of routines spread over frames, so the loading screen stays alive.
 * OpeningSequence loads map and theme, creates the World, loads or generates its blocks, relights
 * them when the lighting version differs, meshes the chunks, adds objects and NPCs, and hands over
 * to the player. Results are written into the controller _c, so each step relies on what the
 * earlier ones left there. The relight runs on its own thread, which StopRelight must join before
 * the world is freed.
 */
#include "world/controller/WorldOpeningPipeline.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <filesystem>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "assets/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/storage/Settings.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/StartedWorldLoadMessage.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/OpeningBudget.h"
#include "world/ThemeData.h"
#include "world/World.h"
#include "world/WorldBoundings.h"
#include "world/WorldSaveFileController.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/MapData.h"
#include "world/data/WorldData.h"
#include "world/physics/ChunkMeshCollider.h"

namespace vg {
namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

void Debug(const std::string& line) {
    engine::Log::Debug(VoxelWorldController::Tag + line);
}

}  // namespace

engine::Routine WorldOpeningPipeline::OpeningSequence() {
    if (auto* screen = _c._loadingScreen.Get()) screen->Show();
    MessageBroadcaster::Instance().BroadcastMessage(StartedWorldLoadMessage{});
    engine::Routine assets = LoadAssets();
    co_await std::move(assets);
    // The theme is required, since blocks and materials come from it; a missing map is replaced by
    // an empty one in LoadAssets. OnStart has already passed, so the refusal is reported from
    // here.
    if (!_c._themeData || !_c._themeData->GetBlockBaseList()) {
        _c.Refuse("the world's theme could not be loaded");
        if (_c._onRefused) _c._onRefused(fmt::format("{}World refused", VoxelWorldController::Tag));
        co_return;
    }
    engine::Routine init = InitializeWorld();
    co_await std::move(init);

    SetupGraphics();
    // Holds the player while there are no chunks to stand on; GameStart lets go again.
    _c.FreezePlayer();
    engine::Routine create = CreateWorld();
    co_await std::move(create);

    SetupCharacter();
    GameStart();
    if (_c._registerWaterFountains) _c._registerWaterFountains();
    if (auto* screen = _c._loadingScreen.Get()) {
        // The game already runs beneath the fading screen; the world counts as finished after the
        // 0.5 second fade, or at once where there is no screen.
        _c.StartRoutine(screen->Fadeout(VoxelWorldController::LoadingFadeSeconds,
                                        [this] { _c.OnLoadingFadeFinished(); }));
    } else {
        _c.OnLoadingFadeFinished();
    }
}

// Assets handed in through Preload are kept and skip their load. OnCreate has already checked that
// Data is set.
engine::Routine WorldOpeningPipeline::LoadAssets() {
    const WorldData& data = *_c._selection.Data;
    if (!_c._mapData && !data.MapData().IsEmpty()) {
        auto load = data.MapData().AsyncAsset<MapData>(
            [this](std::shared_ptr<MapData> map) { _c._mapData = std::move(map); });
        co_await std::move(load);
    }
    if (!_c._themeData && !data.ThemeData().IsEmpty()) {
        auto load = data.ThemeData().AsyncAsset<ThemeData>(
            [this](std::shared_ptr<ThemeData> theme) { _c._themeData = std::move(theme); });
        co_await std::move(load);
    }
    if (!_c._mapData) {
        engine::Log::Warning(fmt::format("{}No map data for {}: no built-in world, sky or music",
                                         VoxelWorldController::Tag, VoxelWorldController::WorldId()));
        _c._mapData = std::make_shared<MapData>();
    }
}

engine::Routine WorldOpeningPipeline::InitializeWorld() {
    const WorldData& data = *_c._selection.Data;
    const BlockBaseList& blocks = *_c._themeData->GetBlockBaseList();
    if (auto* ui = _c._uiController.Get()) {
        // Worked out once: the interface gets a copy of the answer, not a live look at the
        // selection.
        const bool testing = _c._selection.ToolToTry != ToolKind::None || _c._selection.IsDemoMap;
        ui->Setup(blocks, _c._selection, [testing] { return testing; });
    }
    if (auto* boundings = _c._worldBoundings.Get()) boundings->Setup(data.Size());

    _c._world = std::make_unique<World>(VoxelWorldController::WorldId(), _c._mapData->SerializedWorld(),
                                        data.Size(), data.AmbientLight());
    _c._world->WorldTransform = &(_c._worldTransform ? *_c._worldTransform : _c.GetEntity()).GetTransform();
    if (auto* presentation = _c._performanceManager.Get())
        presentation->SetSkyMaterial(_c._mapData->SkydomeMaterial());

    // Room for 8 by 8 floats per chunk column: a world 4 chunks wide and 4 deep gets 4 * 8 * 4 * 8
    // = 1024, whatever its height. The cast comes first so the product is computed in size_t.
    ChunkRenderer::SetupWorld(_c._voxelBorder,
                              std::vector<float>(size_t(data.Size().x) * 8 * data.Size().z * 8));
    ChunkRenderer::SetupLightSystem(data.LightSpread(), 1.0f, _c._smoothLight);
    BlockTypes::Init(blocks, _c._themeData->ParticleMaterial());
    co_await engine::NextFrame{};
}

void WorldOpeningPipeline::SetupGraphics() {
    const WorldData& data = *_c._selection.Data;
    // Block edges stay crisp, and the phone's fill rate goes to the world.
    engine::QualitySettings::SetAntiAliasing(0);
    if (auto* presentation = _c._performanceManager.Get()) {
        presentation->SetFogColor(data.FogColor());
        presentation->SetupBloom(data.Bloom());
    }
    engine::Shader::SetGlobalColor("_WaterColor", data.WaterColor());
    engine::Shader::SetGlobalFloat("_Curvature", _c._mapData->WorldCurvature());
}

// The time reported covers loading, meshing, objects and NPCs, but not LoadAssets. Both factories
// receive a world whose chunks are already meshed.
engine::Routine WorldOpeningPipeline::CreateWorld() {
    const auto start = Clock::now();
    engine::Routine load = LoadWorld();
    co_await std::move(load);
    engine::Routine mesh = CreateWorldMesh();
    co_await std::move(mesh);
    if (_c._mapData->HasWorldObjects()) {
        if (auto* factory = _c._worldObjectsesFactory.Get()) {
            engine::Routine objects = factory->Create(*_c._world, *_c._mapData->WorldObjects());
            co_await std::move(objects);
        }
    }
    if (_c._mapData->HasNPCs()) {
        if (auto* factory = _c._npcFactory.Get()) {
            // Takes over at the 0.75 where CreateWorldMesh stops when the map has NPCs, leaving
            // them the last quarter of the bar.
            engine::Routine npcs = factory->Create(*_c._world, _c._mapData->NPCs(), 0.75f, 1.0f, &_c,
                                                   [this](float progress) { UpdateProgress(progress); });
            co_await std::move(npcs);
        }
    }
    _c._analytics.LoadingTime(int(MillisecondsSince(start)));
}

// Tries the saved file, then the embedded world, then generation from the seed, stopping at the
// first that works. Forced generation skips the other sources and the lighting version check too.
engine::Routine WorldOpeningPipeline::LoadWorld() {
    auto start = Clock::now();
    if (_c._forceWorldGeneration) {
        engine::Routine generate = ForceWorldGeneration();
        co_await std::move(generate);
        co_return;
    }
    // Shared with the callback so that it outlives this routine if the scene closes midway. The
    // result is stored before the finished flag, so once finished reads true, loaded is settled.
    struct LoadState {
        std::atomic<bool> finished{false};
        std::atomic<bool> loaded{false};
    };
    auto state = std::make_shared<LoadState>();
    _c._world->LoadAsync([state](bool ok) {
        state->loaded.store(ok);
        state->finished.store(true);
    });
    while (!state->finished.load()) co_await engine::NextFrame{};
    _c._world->WaitForLoad();
    bool loaded = state->loaded.load();
    Debug(fmt::format("World Loaded in: {} ms", MillisecondsSince(start)));

    if (!loaded) {
        // A saved file that is there but could not be read is kept: the fallback world must
        // not be saved over it.
        const std::string path =
            WorldSaveFileController::FullFilePath(VoxelWorldController::WorldId(), false, true);
        std::error_code ec;
        // An empty result means the file could not be moved away; the flag then makes SaveWorld
        // write nothing for the rest of the visit. With no file there, saving stays allowed.
        if (std::filesystem::exists(path, ec) &&
            WorldSaveFileController::MoveAsideCorruptSave(VoxelWorldController::WorldId()).empty())
            _c._keepUnreadableSave = true;
        start = Clock::now();
        loaded = _c._world->LoadEmbeddedWorld();
        Debug(fmt::format("Embedded World Loaded in: {} ms", MillisecondsSince(start)));
    }
    if (!loaded) {
        start = Clock::now();
        engine::Routine generate = ForceWorldGeneration();
        co_await std::move(generate);
        Debug(fmt::format("World Created From Seed in: {} ms", MillisecondsSince(start)));
        // A generated world is lit by its generator: nothing to recompute.
    }

    const std::string key = VoxelWorldController::LightVersionKey(_c._selection.Name);
    const int configured = _c._selection.Data->LightningSystemVersion();
    // A key never stored reads as 0. Stored 2 against configured 3 relights and then stores 3, so
    // the next opening returns here; configured 0 with nothing stored relights nothing.
    if (configured == engine::Settings::GetInt(key, 0)) co_return;
    start = Clock::now();
    engine::Routine relight = Relight();
    co_await std::move(relight);
    Debug(fmt::format("World Light recalculated in: {} ms", MillisecondsSince(start)));
    engine::Settings::SetInt(key, configured);
    engine::Settings::Save();
}

engine::Routine WorldOpeningPipeline::Relight() {
    // The whole-world pass can take seconds on a big world: it runs off the main thread while
    // the loading screen keeps its frames. Nothing else touches the world until meshing.
    _relightDone = std::make_shared<std::atomic<bool>>(false);
    // Lets the world's own lighting work end first, so two threads do not write light at once.
    _c._world->WaitForLighting();
    World* world = _c._world.get();
    // Captures the raw world pointer and the shared flag, not this, so the world must stay alive
    // until the join. An exception leaving a thread's function would end the program, hence the
    // catch inside it.
    _relightThread = std::thread([world, done = _relightDone] {
        try {
            ChunkRenderer::ForceUpdateHeightMap(*world);
            ChunkRenderer::ForceLightningFloodArea(*world);
        } catch (const std::exception& e) {
            engine::Log::Error(
                fmt::format("{}World relight failed: {}", VoxelWorldController::Tag, e.what()));
        }
        // Pairs with the acquire load below: once the routine sees true, it also sees the light
        // the thread wrote.
        done->store(true, std::memory_order_release);
    });
    while (!_relightDone->load(std::memory_order_acquire)) co_await engine::NextFrame{};
    StopRelight();
}

// Waits for the pass to finish and does not cancel it, so the caller may block for as long as the
// pass needs. Further calls do nothing, as a joined thread is no longer joinable.
void WorldOpeningPipeline::StopRelight() {
    if (_relightThread.joinable()) _relightThread.join();
}

engine::Routine WorldOpeningPipeline::ForceWorldGeneration() {
    if (_c._terrainGenerator) {
        engine::Routine generate = _c._terrainGenerator.CreateWorldFromSeed(*_c._world);
        co_await std::move(generate);
    } else {
        // Never show what a previous world left in the shared buffer.
        engine::Log::Warning(
            fmt::format("{}No terrain generator: the world is left empty", VoxelWorldController::Tag));
        _c._world->Fill(BlockType::Air, _c._world->AmbientLight);
    }
    _c.SaveWorld();
}

engine::Routine WorldOpeningPipeline::CreateWorldMesh() {
    const float highest = _c._mapData->HasNPCs() ? 0.75f : 1.0f;
    const int cx = _c._world->VisibleX(), cy = _c._world->VisibleY(), cz = _c._world->VisibleZ();
    const int total = cx * cy * cz;
    Debug("Creating World Mesh");
    UpdateProgress(0);
    const auto start = Clock::now();
    int done = 0;
    OpeningBudget budget;
    for (int x = 0; x < cx; ++x)
        for (int y = 0; y < cy; ++y)
            for (int z = 0; z < cz; ++z) {
                CreateChunkMesh(x, y, z, true);
                // Pauses only when the time slice is used up and chunks remain, so the last chunk
                // costs no extra frame.
                if (++done < total && budget.Spent()) {
                    // With NPCs, 8 of 32 chunks give 8 / 32 * 0.75 = 0.1875; the casts prevent
                    // integer division, which would yield 0 here.
                    UpdateProgress(float(done) / float(total) * highest);
                    co_await engine::NextFrame{};
                    // Restarted after the wait, or the time between frames would count against the
                    // next slice.
                    budget.Restart();
                }
            }
    if (_c._terrainGenerator.DrawProps) {
        engine::Routine props = _c._terrainGenerator.DrawProps(*_c._world);
        co_await std::move(props);
    }
    UpdateProgress(highest);
    Debug(fmt::format("World created in: {} ms", MillisecondsSince(start)));
    // From here on SaveWorld may write; a world closed while its chunks are still being made is
    // not saved.
    _c._worldLoaded = true;
    if (_c._autoSaveWorld) _c.StartRoutine(_c.AutoSave());
}

// Uses the configured template if it can be instantiated and carries a ChunkObject; otherwise a
// plain entity is assembled, so an empty or unsuitable template still yields a chunk.
void WorldOpeningPipeline::CreateChunkMesh(int x, int y, int z, bool skipCustomModelLight) {
    engine::Entity* parent = _c._worldTransform ? _c._worldTransform.Get() : &_c.GetEntity();
    engine::Entity* entity = nullptr;
    if (!_c._chunkPrefab.empty()) entity = engine::Runtime::Get().Instantiate(_c._chunkPrefab, parent);
    ChunkObject* object = entity ? entity->GetComponent<ChunkObject>() : nullptr;
    if (!object) {
        if (entity) engine::Runtime::Get().DestroyImmediate(entity);
        entity = engine::Entity::Create("Chunk", parent);
        object = entity->AddComponent<ChunkObject>();
        object->chunkMesh = entity->AddComponent<engine::MeshFilter>();
        object->chunkRenderer = entity->AddComponent<engine::MeshRenderer>();
        ChunkMeshCollider::Attach(*object);
    }
    ChunkObject::Setup(*object, *_c._themeData);
    entity->SetName(fmt::format("Chunk[{},{},{}]", x, y, z));
    // Chunks sit 8 units apart relative to the parent: Chunk[2,0,1] lands at (16, 0, 8).
    entity->GetTransform().SetLocalPosition({8.0f * x, 8.0f * y, 8.0f * z});
    _c._world->CreateChunkMesh(x, y, z, *object, skipCustomModelLight);
}

// The history gets each value even without a loading screen, including the low ones the screen
// ignores.
void WorldOpeningPipeline::UpdateProgress(float progress) {
    _c._progressHistory.push_back(progress);
    if (auto* screen = _c._loadingScreen.Get()) screen->UpdateProgress(progress);
}

void WorldOpeningPipeline::SetupCharacter() {
    const WorldData& data = *_c._selection.Data;
    if (auto* player = _c._playerController.Get()) {
        player->Init(data.SpawnPosition(), data.SpawnOrientation(), *_c._world, _c);
        player->SetIsFirstPerson(_c._startInFirstPerson);
    }
    if (auto* model = _c._characterModelController.Get()) model->Init(_c._selection.IsDemoMap);
    if (auto* skills = _c._character.Get()) {
        skills->Init(*_c._world, _c._themeData->OpaqueMaterial());
        // Captures a copy of the seam and reads it when called, so a respawn after the player is
        // destroyed does nothing.
        skills->SetRespawnPlayer([player = _c._playerController] {
            if (auto* p = player.Get()) p->RespawnPlayer();
        });
        skills->RegisterBlockListener(&_c);
    }
    _c._analytics.CharacterEquipped();
}

void WorldOpeningPipeline::GameStart() {
    if (NavigationManager* nav = NavigationManager::Instance()) {
        // Read before multitouch is switched on, since OnDestroy puts this value back.
        _c._previousMultiTouchEnabled = nav->MultitouchEnabled();
        if (NavigationManager::MultitouchSwitch()) NavigationManager::MultitouchSwitch()(true);
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetDefaultMapBackgroundMusic(_c._mapData->BGM());
    if (auto* presentation = _c._performanceManager.Get()) presentation->Show();
    if (auto* player = _c._playerController.Get()) {
        player->UnfreezePlayer();
        player->StartPlayer();
        player->RespawnPlayer();
    }
    // A one-time request: the flag behind the pointer is cleared before navigating, so the store
    // does not open again on a later start unless the flag is set anew.
    if (_c._selection.OpenStoreOnStart && *_c._selection.OpenStoreOnStart) {
        *_c._selection.OpenStoreOnStart = false;
        if (NavigationManager* nav = NavigationManager::Instance())
            nav->NavigateToNextView(
                std::make_shared<StoreWindowIntent>(StoreWindowIntent::OriginType::InGame,
                                                    StoreWindowIntent::TabType::Characters, -1, true),
                false, false);
    }
}

}  // namespace vg
