#include "world/controller/VoxelWorldController.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <filesystem>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "assets/CrashLog.h"
#include "assets/audio/AudioManager.h"
#include "assets/localization/Language.h"
#include "assets/localization/LocationProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/storage/Settings.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/StartedWorldLoadMessage.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"
#include "world/Block.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/ThemeData.h"
#include "world/World.h"
#include "world/WorldBoundings.h"
#include "world/WorldExceptions.h"
#include "world/WorldSaveFileController.h"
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

std::string& CurrentWorldId() {
    static std::string id;
    return id;
}

}  // namespace

std::function<std::optional<WorldSelection>()>& VoxelWorldController::SelectionSource() {
    static std::function<std::optional<WorldSelection>()> source;
    return source;
}

const std::string& VoxelWorldController::WorldId() {
    return CurrentWorldId();
}

int VoxelWorldController::MeshYieldStep(int totalChunks) {
    // Ceiling of 15 per cent, in integers so 2,304 chunks give 346 exactly.
    return std::max(1, (totalChunks * 15 + 99) / 100);
}

std::string VoxelWorldController::LightVersionKey(const std::string& selectionName) {
    return selectionName + "LightVer";
}

VoxelWorldController::VoxelWorldController()
    : _flight({_jumpMode, _flyMode, _onlyJumpMode, _limitedFlightIndicator}) {
    _flight._canActivateFlight = [this] {
        auto* player = _playerController.Get();
        return player && player->CanActivateFlight();
    };
    _flight._onFlightStarted = [this] { _analytics.FlightStarted(); };
    _flight._onFlightStopped = [this] { _analytics.FlightStopped(); };
    _analytics._currentTool = [this] {
        auto* skills = _character.Get();
        return skills ? skills->CurrentToolSelected() : ToolKind::None;
    };
    _analytics._equippedCharacter = [this] {
        return _equippedCharacterSource ? _equippedCharacterSource() : std::string();
    };
}

VoxelWorldController::~VoxelWorldController() {
    StopRelight();
}

void VoxelWorldController::Preload(std::shared_ptr<MapData> map, std::shared_ptr<ThemeData> theme) {
    _mapData = std::move(map);
    _themeData = std::move(theme);
}

// --- creation ---

void VoxelWorldController::OnCreate() {
    _finishedWorldLoad = false;
    std::optional<WorldSelection> selection = SelectionSource() ? SelectionSource()() : std::nullopt;
    if (!selection) {
        Refuse("the player scene was opened without its intent");
        return;
    }
    _selection = std::move(*selection);
    if (!_selection.Data) {
        Refuse("the world selection carries no world data");
        return;
    }
    const Vector3i size = _selection.Data->Size();
    if (!World::IsValidChunkSize(size)) {
        Refuse(fmt::format("world size {}x{}x{} chunks is outside 1..{}x1..{}x1..{}", size.x, size.y, size.z,
                           World::MaxX, World::MaxY, World::MaxZ));
        return;
    }
    CurrentWorldId() = _selection.Data->WorldId();
    CrashLog::Write("Voxel World loaded", CurrentWorldId());
    if (AudioManager* audio = AudioManager::Instance()) audio->SetAudioListenerActive(false);
    if (LocationProvider* texts = LocationProvider::Instance()) texts->ResolveLanguage();

    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<ToolChangedMessage>(this);

    _analytics.Start(CurrentWorldId());
    InitBaseGame("voxel", CurrentWorldId(), "world_selector");

    Block::Init();
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    _opened = true;
}

void VoxelWorldController::Refuse(const std::string& reason) {
    _refused = true;
    engine::Log::Error(fmt::format("{}World refused: {}", Tag, reason));
}

void VoxelWorldController::OnStart() {
    if (_refused) {
        if (_onRefused) _onRefused(fmt::format("{}World refused", Tag));
        return;
    }
    StartRoutine(OpeningSequence());
}

// --- the opening sequence ---

engine::Routine VoxelWorldController::OpeningSequence() {
    if (auto* screen = _loadingScreen.Get()) screen->Show();
    MessageBroadcaster::Instance().BroadcastMessage(StartedWorldLoadMessage{});
    engine::Routine assets = LoadAssets();
    co_await std::move(assets);
    if (!_themeData || !_themeData->GetBlockBaseList()) {
        Refuse("the world's theme could not be loaded");
        if (_onRefused) _onRefused(fmt::format("{}World refused", Tag));
        co_return;
    }
    engine::Routine init = InitializeWorld();
    co_await std::move(init);

    SetupGraphics();
    FreezePlayer();
    engine::Routine create = CreateWorld();
    co_await std::move(create);

    SetupCharacter();
    GameStart();
    if (_registerWaterFountains) _registerWaterFountains();
    if (auto* screen = _loadingScreen.Get()) {
        StartRoutine(screen->Fadeout(LoadingFadeSeconds, [this] { OnLoadingFadeFinished(); }));
    } else {
        OnLoadingFadeFinished();
    }
}

void VoxelWorldController::OnLoadingFadeFinished() {
    MessageBroadcaster::Instance().BroadcastMessage(WorldCreationFinishedMessage(CurrentWorldId()));
    _finishedWorldLoad = true;
    _analytics.ToolInHandSelected();
}

engine::Routine VoxelWorldController::LoadAssets() {
    const WorldData& data = *_selection.Data;
    if (!_mapData && !data.MapData().IsEmpty()) {
        auto load = data.MapData().AsyncAsset<MapData>(
            [this](std::shared_ptr<MapData> map) { _mapData = std::move(map); });
        co_await std::move(load);
    }
    if (!_themeData && !data.ThemeData().IsEmpty()) {
        auto load = data.ThemeData().AsyncAsset<ThemeData>(
            [this](std::shared_ptr<ThemeData> theme) { _themeData = std::move(theme); });
        co_await std::move(load);
    }
    if (!_mapData) {
        engine::Log::Warning(
            fmt::format("{}No map data for {}: no built-in world, sky or music", Tag, CurrentWorldId()));
        _mapData = std::make_shared<MapData>();
    }
}

engine::Routine VoxelWorldController::InitializeWorld() {
    const WorldData& data = *_selection.Data;
    const BlockBaseList& blocks = *_themeData->GetBlockBaseList();
    if (auto* ui = _uiController.Get()) {
        const bool testing = _selection.ToolToTry != ToolKind::None || _selection.IsDemoMap;
        ui->Setup(blocks, _selection, [testing] { return testing; });
    }
    if (auto* boundings = _worldBoundings.Get()) boundings->Setup(data.Size());

    _world = std::make_unique<World>(CurrentWorldId(), _mapData->SerializedWorld(), data.Size(),
                                     data.AmbientLight());
    _world->WorldTransform = &(_worldTransform ? *_worldTransform : GetEntity()).GetTransform();
    if (auto* presentation = _performanceManager.Get())
        presentation->SetSkyMaterial(_mapData->SkydomeMaterial());

    ChunkRenderer::SetupWorld(_voxelBorder,
                              std::vector<float>(size_t(data.Size().x) * 8 * data.Size().z * 8));
    ChunkRenderer::SetupLightSystem(data.LightSpread(), 1.0f, _smoothLight);
    BlockTypes::Init(blocks, _themeData->ParticleMaterial());
    co_await engine::NextFrame{};
}

void VoxelWorldController::SetupGraphics() {
    const WorldData& data = *_selection.Data;
    if (auto* presentation = _performanceManager.Get()) {
        presentation->SetFogColor(data.FogColor());
        presentation->SetupBloom(data.Bloom());
    }
    engine::Shader::SetGlobalColor("_WaterColor", data.WaterColor());
    engine::Shader::SetGlobalFloat("_Curvature", _mapData->WorldCurvature());
}

engine::Routine VoxelWorldController::CreateWorld() {
    const auto start = Clock::now();
    engine::Routine load = LoadWorld();
    co_await std::move(load);
    engine::Routine mesh = CreateWorldMesh();
    co_await std::move(mesh);
    if (_mapData->HasWorldObjects()) {
        if (auto* factory = _worldObjectsesFactory.Get()) {
            engine::Routine objects = factory->Create(*_world, *_mapData->WorldObjects());
            co_await std::move(objects);
        }
    }
    if (_mapData->HasNPCs()) {
        if (auto* factory = _npcFactory.Get()) {
            engine::Routine npcs = factory->Create(*_world, _mapData->NPCs(), 0.75f, 1.0f, this,
                                                   [this](float progress) { UpdateProgress(progress); });
            co_await std::move(npcs);
        }
    }
    _analytics.LoadingTime(int(MillisecondsSince(start)));
}

engine::Routine VoxelWorldController::LoadWorld() {
    auto start = Clock::now();
    if (_forceWorldGeneration) {
        engine::Routine generate = ForceWorldGeneration();
        co_await std::move(generate);
        co_return;
    }
    struct LoadState {
        std::atomic<bool> finished{false};
        std::atomic<bool> loaded{false};
    };
    auto state = std::make_shared<LoadState>();
    _world->LoadAsync([state](bool ok) {
        state->loaded.store(ok);
        state->finished.store(true);
    });
    while (!state->finished.load()) co_await engine::NextFrame{};
    _world->WaitForLoad();
    bool loaded = state->loaded.load();
    Debug(fmt::format("World Loaded in: {} ms", MillisecondsSince(start)));

    if (!loaded) {
        // A saved file that is there but could not be read is kept: the fallback world must
        // not be saved over it.
        const std::string path = WorldSaveFileController::FullFilePath(CurrentWorldId(), false, true);
        std::error_code ec;
        if (std::filesystem::exists(path, ec) &&
            WorldSaveFileController::MoveAsideCorruptSave(CurrentWorldId()).empty())
            _keepUnreadableSave = true;
        start = Clock::now();
        loaded = _world->LoadEmbeddedWorld();
        Debug(fmt::format("Embedded World Loaded in: {} ms", MillisecondsSince(start)));
    }
    if (!loaded) {
        start = Clock::now();
        engine::Routine generate = ForceWorldGeneration();
        co_await std::move(generate);
        Debug(fmt::format("World Created From Seed in: {} ms", MillisecondsSince(start)));
        // A generated world is lit by its generator: nothing to recompute.
    }

    const std::string key = LightVersionKey(_selection.Name);
    const int configured = _selection.Data->LightningSystemVersion();
    if (configured == engine::Settings::GetInt(key, 0)) co_return;
    start = Clock::now();
    engine::Routine relight = Relight();
    co_await std::move(relight);
    Debug(fmt::format("World Light recalculated in: {} ms", MillisecondsSince(start)));
    engine::Settings::SetInt(key, configured);
    engine::Settings::Save();
}

engine::Routine VoxelWorldController::Relight() {
    // The whole-world pass can take seconds on a big world: it runs off the main thread while
    // the loading screen keeps its frames. Nothing else touches the world until meshing.
    _relightDone = std::make_shared<std::atomic<bool>>(false);
    _world->WaitForLighting();
    World* world = _world.get();
    _relightThread = std::thread([world, done = _relightDone] {
        try {
            ChunkRenderer::ForceUpdateHeightMap(*world);
            ChunkRenderer::ForceLightningFloodArea(*world);
        } catch (const std::exception& e) {
            engine::Log::Error(
                fmt::format("{}World relight failed: {}", VoxelWorldController::Tag, e.what()));
        }
        done->store(true, std::memory_order_release);
    });
    while (!_relightDone->load(std::memory_order_acquire)) co_await engine::NextFrame{};
    StopRelight();
}

void VoxelWorldController::StopRelight() {
    if (_relightThread.joinable()) _relightThread.join();
}

engine::Routine VoxelWorldController::ForceWorldGeneration() {
    if (_terrainGenerator) {
        engine::Routine generate = _terrainGenerator.CreateWorldFromSeed(*_world);
        co_await std::move(generate);
    } else {
        // Never show what a previous world left in the shared buffer.
        engine::Log::Warning(fmt::format("{}No terrain generator: the world is left empty", Tag));
        _world->Fill(BlockType::Air, _world->AmbientLight);
    }
    SaveWorld();
}

engine::Routine VoxelWorldController::CreateWorldMesh() {
    const float highest = _mapData->HasNPCs() ? 0.75f : 1.0f;
    const int cx = _world->VisibleX(), cy = _world->VisibleY(), cz = _world->VisibleZ();
    const int total = cx * cy * cz;
    const int step = MeshYieldStep(total);
    Debug("Creating World Mesh");
    UpdateProgress(0);
    const auto start = Clock::now();
    int done = 0;
    for (int x = 0; x < cx; ++x)
        for (int y = 0; y < cy; ++y)
            for (int z = 0; z < cz; ++z) {
                CreateChunkMesh(x, y, z, true);
                if (++done % step == 0) {
                    UpdateProgress(float(done) / float(total) * highest);
                    co_await engine::NextFrame{};
                }
            }
    if (_terrainGenerator.DrawProps) {
        engine::Routine props = _terrainGenerator.DrawProps(*_world);
        co_await std::move(props);
    }
    UpdateProgress(highest);
    Debug(fmt::format("World created in: {} ms", MillisecondsSince(start)));
    _worldLoaded = true;
    if (_autoSaveWorld) StartRoutine(AutoSave());
}

engine::Routine VoxelWorldController::AutoSave() {
    for (;;) {
        co_await engine::WaitForSeconds(_saveInterval);
        SaveWorld();
    }
}

void VoxelWorldController::CreateChunkMesh(int x, int y, int z, bool skipCustomModelLight) {
    engine::Entity* parent = _worldTransform ? _worldTransform.Get() : &GetEntity();
    engine::Entity* entity = nullptr;
    if (!_chunkPrefab.empty()) entity = engine::Runtime::Get().Instantiate(_chunkPrefab, parent);
    ChunkObject* object = entity ? entity->GetComponent<ChunkObject>() : nullptr;
    if (!object) {
        if (entity) engine::Runtime::Get().DestroyImmediate(entity);
        entity = engine::Entity::Create("Chunk", parent);
        object = entity->AddComponent<ChunkObject>();
        object->chunkMesh = entity->AddComponent<engine::MeshFilter>();
        object->chunkRenderer = entity->AddComponent<engine::MeshRenderer>();
        ChunkMeshCollider::Attach(*object);
    }
    ChunkObject::Setup(*object, *_themeData);
    entity->SetName(fmt::format("Chunk[{},{},{}]", x, y, z));
    entity->GetTransform().SetLocalPosition({8.0f * x, 8.0f * y, 8.0f * z});
    _world->CreateChunkMesh(x, y, z, *object, skipCustomModelLight);
}

void VoxelWorldController::UpdateProgress(float progress) {
    _progressHistory.push_back(progress);
    if (auto* screen = _loadingScreen.Get()) screen->UpdateProgress(progress);
}

// --- the character and the game start ---

void VoxelWorldController::SetupCharacter() {
    const WorldData& data = *_selection.Data;
    if (auto* player = _playerController.Get()) {
        player->Init(data.SpawnPosition(), data.SpawnOrientation(), *_world, *this);
        player->SetIsFirstPerson(_startInFirstPerson);
    }
    if (auto* model = _characterModelController.Get()) model->Init(_selection.IsDemoMap);
    if (auto* skills = _character.Get()) {
        skills->Init(*_world, _themeData->OpaqueMaterial());
        skills->SetRespawnPlayer([player = _playerController] {
            if (auto* p = player.Get()) p->RespawnPlayer();
        });
        skills->RegisterBlockListener(this);
    }
    _analytics.CharacterEquipped();
}

void VoxelWorldController::GameStart() {
    if (NavigationManager* nav = NavigationManager::Instance()) {
        _previousMultiTouchEnabled = nav->MultitouchEnabled();
        if (NavigationManager::MultitouchSwitch()) NavigationManager::MultitouchSwitch()(true);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->SetDefaultMapBackgroundMusic(_mapData->BGM());
    if (auto* presentation = _performanceManager.Get()) presentation->Show();
    if (auto* player = _playerController.Get()) {
        player->UnfreezePlayer();
        player->StartPlayer();
        player->RespawnPlayer();
    }
    if (_selection.OpenStoreOnStart && *_selection.OpenStoreOnStart) {
        *_selection.OpenStoreOnStart = false;
        if (NavigationManager* nav = NavigationManager::Instance())
            nav->NavigateToNextView(
                std::make_shared<StoreWindowIntent>(StoreWindowIntent::OriginType::InGame,
                                                    StoreWindowIntent::TabType::Characters, -1, true),
                false, false);
    }
}

void VoxelWorldController::FreezePlayer() {
    if (auto* player = _playerController.Get()) player->FreezePlayer();
}

// --- jump and fly buttons ---

void VoxelWorldController::JumpEnable() {
    _flight.JumpEnable();
}

void VoxelWorldController::FlyEnable() {
    _flight.FlyEnable();
}

void VoxelWorldController::SetIfCharacterCanFly(bool state, bool hasLimitedFlight) {
    _flight.SetIfCharacterCanFly(state, hasLimitedFlight);
}

void VoxelWorldController::OnMessageReceived(const OnCharacterSubmergeMessage&) {
    _flight.OnSubmerge();
}

void VoxelWorldController::OnMessageReceived(const OnCharacterAscendMessage&) {
    _flight.OnAscend();
}

// --- analytics forwarding ---

void VoxelWorldController::OnMessageReceived(const EquippedCharacterChangedMessage& message) {
    _analytics.CharacterChanged(message.NewCharacterEquipId, _flight.FlyIsEnabled());
}

void VoxelWorldController::OnMessageReceived(const ToolChangedMessage& message) {
    if (_finishedWorldLoad) _analytics.ToolSelected(message.ToolTypeSelected);
}

void VoxelWorldController::OnBlockCreated(BlockType type) {
    _analytics.BlockAdded(type);
}

void VoxelWorldController::OnBlockRemoved(BlockType type) {
    _analytics.BlockRemoved(type);
}

void VoxelWorldController::OnBlockChanged(BlockType) {}

void VoxelWorldController::OnMultipleBlocksRemoved(const std::map<BlockType, int>& destroyCount) {
    _analytics.MultipleBlocksRemoved(destroyCount);
}

void VoxelWorldController::OnNpcInteraction(const std::string& npc) {
    _analytics.NpcInteraction(npc);
}

void VoxelWorldController::LogPlayed() {
    BaseGameController::LogPlayed();
    auto* presentation = _performanceManager.Get();
    _analytics.SendEvents(CurrentWorldId(), presentation ? presentation->FarClipPlane() : 0.0f);
}

void VoxelWorldController::RestartAnalytics() {
    BaseGameController::RestartAnalytics();
    if (!_opened) return;
    _analytics.Restart(CurrentWorldId(), bool(_character));
}

// --- other operations ---

engine::Vector4 VoxelWorldController::GetWaterColor() const {
    return _selection.Data ? _selection.Data->WaterColor() : engine::Vector4{0};
}

engine::Vector4 VoxelWorldController::GetUnderwaterColor() const {
    return _selection.Data ? _selection.Data->UnderwaterColor() : engine::Vector4{0};
}

std::string VoxelWorldController::FilterSupportedLanguage(const std::string& languageCode) const {
    // The code ("pt") or culture ("pt-BR") names a language; its text must be a supported one.
    for (const Language& language : Language::Elements()) {
        if (language.Name() != languageCode && language.Culture() != languageCode) continue;
        const std::string text = Language::GetLanguage(language);
        for (const auto& supported : _supportedLanguages)
            if (supported == text) return text;
    }
    return "English";
}

// --- saving and leaving ---

void VoxelWorldController::SaveWorld() {
    if (!_worldLoaded || !_world) {
        Debug("World save failure - world not loaded");
        return;
    }
    if (_keepUnreadableSave) {
        engine::Log::Warning(
            fmt::format("{}World not saved: the unreadable saved file could not be moved aside", Tag));
        return;
    }
    try {
        _world->SaveSync(true, false);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{}World save failure: {}", Tag, e.what()));
    }
}

void VoxelWorldController::SaveAndQuit() {
    SaveWorld();
    Debug("World Saved!");
    BaseGameController::OnBack();
}

void VoxelWorldController::OnBack() {
    if (_quitting) return;
    _quitting = true;
    SaveAndQuit();
}

void VoxelWorldController::OnApplicationPause(bool pause) {
    if (!_opened) return;
    BaseGameController::OnApplicationPause(pause);
    if (pause) SaveWorld();
}

void VoxelWorldController::OnDisable() {
    if (_selection.WorldDisableAction) _selection.WorldDisableAction();
}

void VoxelWorldController::OnDestroy() {
    if (!_opened) return;
    BaseGameController::OnDestroy();
    MessageBroadcaster::Instance().Unsubscribe<ToolChangedMessage>(this);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetAudioListenerActive(true);
    // A relight still running must end before anything it writes is freed or saved.
    StopRelight();
    if (auto* skills = _character.Get()) {
        skills->UnregisterBlockListener(this);
        skills->SetRespawnPlayer({});
    }
    if (NavigationManager::Instance() && NavigationManager::MultitouchSwitch())
        NavigationManager::MultitouchSwitch()(_previousMultiTouchEnabled);
    // Saved before the world is freed: saving afterwards would write nothing.
    if (!_worldLoaded) {
        engine::Log::Warning(fmt::format("{}World save failure!", Tag));
    } else {
        SaveWorld();
        Debug("World Saved!");
    }
    FreeWorld();
}

void VoxelWorldController::FreeWorld() {
    // The world's destructor stops its lighting worker and joins the file loader.
    _world.reset();
    World::Free();
    Block::Free();
    ChunkRenderer::Free();
    ChunkObject::Free();
    BlockTypes::Free();
}

}  // namespace vg
