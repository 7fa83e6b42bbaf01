#include "scenes/player/PlayerScene.h"

#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/UiBuild.h"
#include "scenes/player/FixedSpawnCamera.h"
#include "scenes/player/LoadingScreenStandIn.h"
#include "scenes/player/SceneTerrainGenerators.h"
#include "scenes/player/StandInTerrainGenerator.h"
#include "world/ChunkObject.h"
#include "world/MeshColliderData.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/MapData.h"
#include "world/data/WorldObjectsFactory.h"
#include "world/effects/PerformanceManager.h"
#include "world/effects/Skydome.h"
#include "world/effects/WorldPresentation.h"
#include "world/terrain/FlatLandTerrainGenerator.h"
#include "world/terrain/IsleTerrainGenerator.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/SquareBlockTerrainGenerator.h"
#include "world/terrain/WaterFountainFluidController.h"

namespace vg {
namespace {

namespace b = ui_build;
using engine::Color32;
using engine::Entity;

void BuildChunk(Entity& root) {
    auto* object = root.AddComponent<ChunkObject>();
    object->chunkMesh = root.AddComponent<engine::MeshFilter>();
    object->chunkCollider = root.AddComponent<MeshColliderData>();
    object->chunkRenderer = root.AddComponent<engine::MeshRenderer>();
}

LoadingScreenStandIn* BuildLoadingScreen() {
    engine::Canvas* canvas = b::ScreenCanvas("LoadingScreen", 50);
    Entity& root = canvas->GetEntity();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* screen = root.AddComponent<LoadingScreenStandIn>();
    screen->_canvasGroup = group;
    Entity& background = b::Stretch("Background", &root).GetEntity();
    background.AddComponent<engine::Image>()->color = Color32{40, 120, 200, 255};
    b::Label("Title", &background, "Loading", {0, 60}, {600, 80}, 48, Color32{255, 255, 255, 255});
    b::Panel("BarTrack", &background, {0, -40}, {LoadingScreenStandIn::BarWidth, 24},
             Color32{20, 60, 110, 255});
    engine::Image* bar = b::Panel("Bar", &background, {-LoadingScreenStandIn::BarWidth / 2, -40}, {0, 24},
                                  Color32{250, 210, 60, 255});
    auto& rect = static_cast<engine::RectTransform&>(bar->GetEntity().GetTransform());
    rect.pivot = {0, 0.5f};
    screen->_bar = bar;
    return screen;
}

void BuildPlayerScene(engine::Scene&) {
    Entity* cameraEntity = Entity::Create("Main Camera");
    cameraEntity->tag = "MainCamera";
    auto* camera = cameraEntity->AddComponent<engine::Camera>();

    Entity* sky = Entity::Create("SkyDome");
    sky->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::SkySphere(100);
    auto* skyRenderer = sky->AddComponent<engine::MeshRenderer>();
    auto defaultSky = std::make_shared<engine::Material>(engine::shaders::kSkyGradient);
    defaultSky->renderQueue = 1000;
    skyRenderer->sharedMaterials = {defaultSky};
    auto* skydome = sky->AddComponent<Skydome>();
    skydome->_camera = cameraEntity;
    skydome->_meshRenderer = skyRenderer;

    Entity* performance = Entity::Create("PerformanceManager");
    auto* performanceManager = performance->AddComponent<PerformanceManager>();
    performanceManager->_camera = camera;
    auto* presentation = performance->AddComponent<WorldPresentation>();
    presentation->_performanceManager = performanceManager;
    presentation->_skyDome = skydome;

    LoadingScreenStandIn* loading = BuildLoadingScreen();

    Entity* playerEntity = Entity::Create("Player");
    auto* player = playerEntity->AddComponent<FixedSpawnCamera>();
    player->_camera = camera;

    Entity* worldEntity = Entity::Create("World");
    auto* worldObjects = Entity::Create("WorldObjects")->AddComponent<WorldObjectsFactory>();
    Entity* controllerEntity = Entity::Create("VoxelWorldController");
    auto* controller = controllerEntity->AddComponent<VoxelWorldController>();
    auto* generators = controllerEntity->AddComponent<SceneTerrainGenerators>();
    generators->_flatLand = controllerEntity->AddComponent<FlatLandTerrainGenerator>();
    generators->_isle = controllerEntity->AddComponent<IsleTerrainGenerator>();
    generators->_plane = controllerEntity->AddComponent<PlaneTerrainGenerator>();
    generators->_squareBlock = controllerEntity->AddComponent<SquareBlockTerrainGenerator>();
    generators->_standIn = controllerEntity->AddComponent<StandInTerrainGenerator>();
    auto* fountains = controllerEntity->AddComponent<WaterFountainFluidController>();
    controller->_worldTransform = worldEntity;
    controller->_chunkPrefab = PlayerScene::ChunkTemplate;
    controller->_performanceManager = presentation;
    controller->_worldObjectsesFactory = worldObjects;
    controller->_loadingScreen = loading;
    controller->_playerController = player;
    controller->_autoSaveWorld = true;
    controller->_saveInterval = 60;
    engine::Ref<VoxelWorldController> self = controller;
    engine::Ref<SceneTerrainGenerators> gen = generators;
    controller->_terrainGenerator.CreateWorldFromSeed = [self, gen](World& world) -> engine::Routine {
        TerrainGeneratorSettings settings =
            self && self->Map() ? self->Map()->TerrainGenerator() : TerrainGeneratorSettings{};
        return gen->CreateWorldFromSeed(world, settings);
    };
    controller->_terrainGenerator.DrawProps = [gen](World& world) { return gen->DrawProps(world); };
    engine::Ref<WaterFountainFluidController> fountainRef = fountains;
    controller->_registerWaterFountains = [fountainRef] {
        if (auto* f = fountainRef.Get()) f->RegisterWaterFountains();
    };
    controller->_onRefused = [](const std::string&) {
        if (NavigationManager* nav = NavigationManager::Instance())
            nav->BackFromScene({});
        else
            engine::Log::Error("No navigation manager: the refused world scene stays open");
    };
}

}  // namespace

std::optional<WorldSelection> PlayerScene::SelectionFromNavigation() {
    NavigationManager* nav = NavigationManager::Instance();
    if (!nav) return std::nullopt;
    auto intent = nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>();
    if (!intent || !intent->WorldSelectionConfig) return std::nullopt;
    const WorldSelectionConfig& config = *intent->WorldSelectionConfig;
    WorldSelection selection;
    selection.Name = config.LevelName.empty() ? config.WorldData.WorldId : config.LevelName;
    selection.Data = config.Data;
    selection.IsGamePlayMap = config.IsGamePlayMap;
    selection.IsDemoMap = config.IsDemoMap;
    selection.ToolToTry = intent->ToolToTry;
    selection.OpenStoreOnStart = std::make_shared<bool>(std::exchange(intent->OpenStoreOnStart, false));
    selection.WorldDisableAction = intent->WorldDisableAction;
    return selection;
}

void PlayerScene::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(ChunkTemplate, BuildChunk);
    runtime.RegisterScene(SceneName, BuildPlayerScene);
    VoxelWorldController::SelectionSource() = SelectionFromNavigation;
}

}  // namespace vg
