/*
 * Takes one chosen world from scene creation to teardown. OnCreate checks the selection and either
 * refuses it or prepares the visit; OnStart then reports the refusal or runs the opening routine,
 * which fills in the world, map and theme held here and ends in OnLoadingFadeFinished. During
 * play, button, water and block events are passed on to the flight switch and the analytics. Two
 * flags steer the rest: _opened gates pausing and teardown, _worldLoaded gates saving. Teardown
 * must end the relight, save, and then free the world, in that order.
 */
#include "world/controller/VoxelWorldController.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "app/navigation/NavigationManager.h"
#include "assets/CrashLog.h"
#include "assets/audio/AudioManager.h"
#include "assets/localization/Language.h"
#include "assets/localization/LocationProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"
#include "world/Block.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"
#include "world/WorldExceptions.h"
#include "world/data/WorldData.h"

namespace vg {
namespace {

void Debug(const std::string& line) {
    engine::Log::Debug(VoxelWorldController::Tag + line);
}

// Kept for the whole program, not per controller, so the id stays readable after a controller is
// gone, until the next accepted OnCreate replaces it.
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

// A selection named Island gets the key IslandLightVer, so each name keeps its own stored version.
std::string VoxelWorldController::LightVersionKey(const std::string& selectionName) {
    return selectionName + "LightVer";
}

// The callbacks look up their scene pieces at the time of the call, so a player or tool set
// destroyed earlier gives false or ToolKind::None in place of a dangling pointer.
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

// Covers a controller destroyed without OnDestroy: destroying a std::thread that is still joinable
// would end the program.
VoxelWorldController::~VoxelWorldController() {
    _opening.StopRelight();
}

void VoxelWorldController::Preload(std::shared_ptr<MapData> map, std::shared_ptr<ThemeData> theme) {
    _mapData = std::move(map);
    _themeData = std::move(theme);
}

// --- creation ---

void VoxelWorldController::OnCreate() {
    _finishedWorldLoad = false;
    // The first call yields the installed function, the second runs it; an uninstalled source
    // counts as no selection.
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
    // Checked before the world is built or anything is subscribed, so a refusal here leaves
    // nothing for OnDestroy to undo.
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
    // Set last: OnDestroy, OnApplicationPause and RestartAnalytics skip their work for a world
    // that was refused above.
    _opened = true;
}

// Only records and logs. Calling _onRefused is left to others: after a refusal in OnCreate it
// waits for OnStart, while the opening routine does it at once.
void VoxelWorldController::Refuse(const std::string& reason) {
    _refused = true;
    engine::Log::Error(fmt::format("{}World refused: {}", Tag, reason));
}

void VoxelWorldController::OnStart() {
    if (_refused) {
        if (_onRefused) _onRefused(fmt::format("{}World refused", Tag));
        return;
    }
    StartRoutine(_opening.OpeningSequence());
}

// --- the end of the opening (the steps are WorldOpeningPipeline's) ---

void VoxelWorldController::OnLoadingFadeFinished() {
    MessageBroadcaster::Instance().BroadcastMessage(WorldCreationFinishedMessage(CurrentWorldId()));
    _finishedWorldLoad = true;
    // Tool changes before this point were dropped by the ToolChangedMessage handler, so the tool
    // in hand is reported here as the starting one.
    _analytics.ToolInHandSelected();
}

// Waits before it saves, so with the default interval the first save falls 60 seconds after the
// world is meshed; the loop has no exit of its own.
engine::Routine VoxelWorldController::AutoSave() {
    for (;;) {
        co_await engine::WaitForSeconds(_saveInterval);
        SaveWorld();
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
    // The tool is reported anew only while the character's tools still exist.
    _analytics.Restart(CurrentWorldId(), bool(_character));
}

// --- other operations ---

engine::Vector4 VoxelWorldController::GetWaterColor() const {
    return _selection.Data ? _selection.Data->WaterColor() : engine::Vector4{0};
}

engine::Vector4 VoxelWorldController::GetUnderwaterColor() const {
    return _selection.Data ? _selection.Data->UnderwaterColor() : engine::Vector4{0};
}

// Matches on name or culture, then needs the language's text in _supportedLanguages; a match that
// is not supported lets the search go on. With the default list, which holds just English, each
// code ends as "English", known or not.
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
    // A std::exception from the save is logged and goes no further, so leaving and teardown still
    // run to their end.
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
    // A second back press while leaving would save and navigate again.
    if (_quitting) return;
    _quitting = true;
    SaveAndQuit();
}

void VoxelWorldController::OnApplicationPause(bool pause) {
    if (!_opened) return;
    BaseGameController::OnApplicationPause(pause);
    // Saves on the way into the background, where the system may end the app without OnDestroy;
    // resuming saves nothing.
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
    _opening.StopRelight();
    // The tools were given a pointer to this controller and a respawn callback, so both are
    // withdrawn while the tools can still be reached.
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

// The World goes first and the shared state after it: threads still at work for the world could
// otherwise touch tables already freed.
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
