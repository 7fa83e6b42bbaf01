#pragma once
// Turns the chosen world into a playable one and takes it down again. It holds the world and
// its configured scene pieces and composes three parts: the opening pipeline (the start
// routine's steps), the flight switch (the HUD's jump and fly buttons) and the analytics
// forwarding. It saves the world on pause, on leaving, on destruction and (optionally) every
// `_saveInterval` seconds.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/EquippedCharacterChangedMessage.h"
#include "vocabulary/messages/OnCharacterAscendMessage.h"
#include "vocabulary/messages/OnCharacterSubmergeMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"
#include "world/controller/BaseGameController.h"
#include "world/controller/FlightSwitch.h"
#include "world/controller/IBlockListener.h"
#include "world/controller/IButtonHandler.h"
#include "world/controller/ICharacterModelController.h"
#include "world/controller/ICharacterSkills.h"
#include "world/controller/IInGameUi.h"
#include "world/controller/ILoadingScreen.h"
#include "world/controller/INPCFactory.h"
#include "world/controller/INPCListener.h"
#include "world/controller/IPlayerController.h"
#include "world/controller/IWorldObjectsFactory.h"
#include "world/controller/IWorldPresentation.h"
#include "world/controller/Seam.h"
#include "world/controller/WorldAnalyticsForwarder.h"
#include "world/controller/WorldGenerator.h"
#include "world/controller/WorldOpeningPipeline.h"
#include "world/controller/WorldSelection.h"
#include "world/effects/IWorldViewSource.h"

namespace vg {

class MapData;
class World;
class WorldBoundings;
class ChunkObject;
struct ThemeData;

class VoxelWorldController : public BaseGameController,
                             public IBlockListener,
                             public INPCListener,
                             public IWorldViewSource,
                             public IMessageSubscriber<ToolChangedMessage>,
                             public IMessageSubscriber<EquippedCharacterChangedMessage>,
                             public IMessageSubscriber<OnCharacterSubmergeMessage>,
                             public IMessageSubscriber<OnCharacterAscendMessage> {
public:
    static constexpr const char* Tag = "<color=cyan>[Voxel]</color> ";
    static constexpr float LoadingFadeSeconds = 0.5f;
    static constexpr int TargetFrameRate = 30;

    // The selection of the scene being opened (the player-scene intent's), installed by the
    // scene that hosts the controller; none means the scene was opened without its intent.
    static std::function<std::optional<WorldSelection>()>& SelectionSource();
    // The current world's id.
    static const std::string& WorldId();

    // Configured.
    WorldGenerator _terrainGenerator;
    std::string _chunkPrefab;  // template name; empty builds plain chunk objects
    engine::Ref<engine::Entity> _worldTransform;
    Seam<INPCFactory> _npcFactory;
    Seam<IWorldObjectsFactory> _worldObjectsesFactory;
    Seam<IWorldPresentation> _performanceManager;
    engine::Ref<WorldBoundings> _worldBoundings;
    bool _voxelBorder = true;
    bool _smoothLight = true;
    bool _forceWorldGeneration = false;
    bool _autoSaveWorld = false;
    float _saveInterval = 60;
    Seam<ICharacterSkills> _character;
    Seam<IPlayerController> _playerController;
    Seam<ICharacterModelController> _characterModelController;
    bool _startInFirstPerson = false;
    Seam<IInGameUi> _uiController;
    Seam<ILoadingScreen> _loadingScreen;
    Seam<IButtonHandler> _jumpMode, _flyMode, _onlyJumpMode, _limitedFlightIndicator;
    std::vector<std::string> _supportedLanguages{"English"};
    // Registers the world's water fountains once the game starts.
    std::function<void()> _registerWaterFountains;
    // The way back when the world cannot be opened (no intent, bad size, missing theme).
    std::function<void(const std::string& reason)> _onRefused;
    // The id of the character the player wears, for the per-world analytics; the player data
    // lives above the world, so the scene that hosts the controller installs the source.
    std::function<std::string()> _equippedCharacterSource;

    VoxelWorldController();
    ~VoxelWorldController() override;

    // Map and theme given ahead (tools and tests); otherwise they are loaded from the bundles.
    void Preload(std::shared_ptr<MapData> map, std::shared_ptr<ThemeData> theme);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

    void OnBack() override;
    void LogPlayed() override;
    void RestartAnalytics() override;

    void OnBlockCreated(BlockType type) override;
    void OnBlockChanged(BlockType type) override;
    void OnBlockRemoved(BlockType type);
    void OnMultipleBlocksRemoved(const std::map<BlockType, int>& destroyCount) override;
    void OnNpcInteraction(const std::string& npc) override;
    void OnMessageReceived(const ToolChangedMessage& message) override;
    void OnMessageReceived(const EquippedCharacterChangedMessage& message) override;
    void OnMessageReceived(const OnCharacterSubmergeMessage& message) override;
    void OnMessageReceived(const OnCharacterAscendMessage& message) override;

    bool FinishedWorldLoad() const override { return _finishedWorldLoad; }
    bool WorldLoaded() const { return _worldLoaded; }
    bool Refused() const { return _refused; }
    bool IsGamePlayMap() const { return _selection.IsGamePlayMap; }
    engine::Vector4 GetWaterColor() const;
    engine::Vector4 GetUnderwaterColor() const override;
    void JumpEnable();
    void FlyEnable();
    void SetIfCharacterCanFly(bool state, bool hasLimitedFlight);
    void SaveWorld();
    void SaveAndQuit();
    void FreezePlayer();
    std::string FilterSupportedLanguage(const std::string& languageCode) const;

    World* GetWorld() const { return _world.get(); }
    const MapData* Map() const { return _mapData.get(); }
    AnalyticsController* Analytics() const { return _analytics.Get(); }
    const std::vector<float>& ProgressHistory() const { return _progressHistory; }
    bool FlyIsEnabled() const { return _flight.FlyIsEnabled(); }
    bool CanCharacterFly() const { return _flight.CanCharacterFly(); }

    // The stored key of a selection's lighting version.
    static std::string LightVersionKey(const std::string& selectionName);

private:
    friend class WorldOpeningPipeline;

    engine::Routine AutoSave();
    void OnLoadingFadeFinished();
    void Refuse(const std::string& reason);
    void FreeWorld();

    WorldSelection _selection;
    std::shared_ptr<MapData> _mapData;
    std::shared_ptr<ThemeData> _themeData;
    std::unique_ptr<World> _world;
    FlightSwitch _flight;
    WorldAnalyticsForwarder _analytics;
    // After the world, so it is destroyed first: it waits for a relight that writes the world.
    WorldOpeningPipeline _opening{*this};
    std::vector<float> _progressHistory;
    bool _refused = false;
    bool _opened = false;
    bool _worldLoaded = false;
    bool _keepUnreadableSave = false;
    bool _finishedWorldLoad = false;
    bool _quitting = false;
    bool _previousMultiTouchEnabled = false;
};

}  // namespace vg
