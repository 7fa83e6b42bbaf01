#include "scenes/player/PlayerScene.h"

#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/windows/WhatsNewChecker.h"
#include "scenes/ShellScenes.h"
#include "assets/AssetBundleCache.h"
#include "assets/loading/Resources.h"
#include "engine/core/Exception.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "gameplay/camera/OrbitCamera.h"
#include "gameplay/camera/PerspectiveChangerController.h"
#include "gameplay/character/CharacterModelController.h"
#include "gameplay/input/HudControls.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/input/KeyboardControls.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/interface/loading/LoadingScreenController.h"
#include "gameplay/marker/SetupImageAlphaTest.h"
#include "gameplay/motor/AddImpact.h"
#include "gameplay/motor/MotorInterface.h"
#include "gameplay/movement/DefaultHorizontalMovement.h"
#include "gameplay/movement/DefaultVerticalMovement.h"
#include "gameplay/npc/NPCFactory.h"
#include "gameplay/player/FlyFuelController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSceneContent.h"
#include "gameplay/player/PlayerTrigger.h"
#include "gameplay/interface/ingame/BrimvalePlayerSceneController.h"
#include "gameplay/skills/CharacterSkills.h"
#include "gameplay/tools/ToolContent.h"
#include "scenes/UiBuild.h"
#include "scenes/missions/MissionWindows.h"
#include "scenes/player/InGameInterface.h"
#include "scenes/player/LimitedFlightIndicator.h"
#include "scenes/events/StarHuntSceneWiring.h"
#include "scenes/player/PlayerSceneWiring.h"
#include "scenes/player/SceneTerrainGenerators.h"
#include "scenes/player/StandInTerrainGenerator.h"
#include "scenes/start/StartScenes.h"
#include "scenes/startup/AdsSetup.h"
#include "services/ads/InGameAdsController.h"
#include "ui/effects/DevelopmentTagController.h"
#include "world/ChunkObject.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/MapData.h"
#include "world/data/WorldConfig.h"
#include "world/data/WorldObjectsFactory.h"
#include "world/effects/PerformanceManager.h"
#include "world/effects/Skydome.h"
#include "world/effects/WorldPresentation.h"
#include "world/physics/ChunkMeshCollider.h"
#include "world/terrain/FlatLandTerrainGenerator.h"
#include "world/terrain/IsleTerrainGenerator.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/SquareBlockTerrainGenerator.h"
#include "world/terrain/WaterFountainFluidController.h"

namespace vg {
namespace {

namespace b = ui_build;

// The bundle of the player-scene intent, loaded before any world scene is built.
constexpr const char* kHudBundle = "theme-0-common";
using engine::Color32;
using engine::Entity;

void BuildChunk(Entity& root) {
    auto* object = root.AddComponent<ChunkObject>();
    object->chunkMesh = root.AddComponent<engine::MeshFilter>();
    object->chunkRenderer = root.AddComponent<engine::MeshRenderer>();
    ChunkMeshCollider::Attach(*object);
}

// The gameplay code finds the model and the tools in hand by these layer names, the force field
// its wall.
void NameLayers() {
    engine::LayerMask::SetLayerName(PlayerScene::CharacterLayer, "Character");
    engine::LayerMask::SetLayerName(PlayerScene::ToolsLayer, "Tools");
    engine::LayerMask::SetLayerName(PlayerScene::IgnoreWorldLayer, "IgnoreWorld");
}

struct PlayerParts {
    PlayerController* controller = nullptr;
    CharacterSkills* skills = nullptr;
    CharacterModelController* models = nullptr;
};

// The character (motor, follow point, model anchor, trigger box), the orbit camera on the main
// camera with a camera for the tools in hand in first person, the skills with the pickaxe and
// the player controller.
PlayerParts BuildPlayer(engine::Entity& cameraEntity, engine::Camera& camera, VoxelInputEvents* surface) {
    constexpr uint32_t characterBits = (1u << PlayerScene::CharacterLayer) | (1u << PlayerScene::ToolsLayer);

    Entity* player = Entity::Create("Player");
    player->tag = "Player";
    player->layer = PlayerScene::CharacterLayer;
    auto* motor = player->AddComponent<engine::KinematicCharacterMotor>();
    motor->CapsuleRadius = 0.4f;
    motor->CapsuleHeight = 1.8f;
    motor->CapsuleYOffset = 0.9f;
    auto* motorInterface = player->AddComponent<MotorInterface>();
    motorInterface->_motor = motor;
    // Explosions push the player through its motor.
    auto* impact = player->AddComponent<AddImpact>();
    impact->_motorInterface = motorInterface;
    impact->_impactParticle = ToolContent::ImpactSparks;
    Entity* follow = Entity::Create("Follow", player);
    follow->GetTransform().SetLocalPosition({0, 1.6f, 0});
    Entity* modelAnchor = Entity::Create("Model", player);

    auto* orbit = cameraEntity.AddComponent<OrbitCamera>();
    orbit->_thirdPersonFollow = follow;
    orbit->_firstPersonFollow = follow;
    orbit->_followTransform = follow;
    // The character's own capsule and model never push the camera in, nor do invisible walls.
    orbit->ObstructionLayers = orbit->AlphaLayer =
        int(~(characterBits | (1u << PlayerScene::IgnoreWorldLayer)));

    Entity* toolsCameraEntity = Entity::Create("ToolsCamera", &cameraEntity);
    auto* toolsCamera = toolsCameraEntity->AddComponent<engine::Camera>();
    toolsCamera->clearFlags = engine::CameraClearFlags::Depth;
    toolsCamera->cullingMask = 1u << PlayerScene::ToolsLayer;
    toolsCamera->nearClipPlane = 0.05f;
    toolsCamera->depth = camera.depth + 1;
    Entity* handAnchor = Entity::Create("FirstPersonTools", &cameraEntity);
    handAnchor->GetTransform().SetLocalPosition({0.45f, -0.45f, 0.9f});

    Entity* skillsEntity = Entity::Create("CharacterSkills");
    auto* skills = skillsEntity->AddComponent<CharacterSkills>();
    skills->_camera = &camera;
    skills->_motorTransform = player;
    skills->_characterEvents = surface;
    skills->_toolsController._firstPersonTools._anchor = handAnchor;
    // The model moves this anchor into its hand.
    skills->_toolsController._thirdPersonTools._anchor = Entity::Create("ThirdPersonTools", player);
    // One template per kind and view; the tool panel asks for a kind on the bus.
    const struct {
        ToolKind kind;
        const char* firstPerson;
        const char* thirdPerson;
    } tools[] = {
        {ToolKind::None, ToolContent::EmptyHandsFirstPerson, ToolContent::EmptyHandsThirdPerson},
        {ToolKind::Pickaxe, ToolContent::PickaxeFirstPerson, ToolContent::PickaxeThirdPerson},
        {ToolKind::TNT, ToolContent::TntFirstPerson, ToolContent::TntThirdPerson},
        {ToolKind::Drill, ToolContent::DrillFirstPerson, ToolContent::DrillThirdPerson},
        {ToolKind::MultiBlock, ToolContent::MultiBlockFirstPerson, ToolContent::MultiBlockThirdPerson},
        // The futuristic TNT throws as the TNT does; the robot hand works as the pickaxe does.
        {ToolKind::TNTFuturistic, ToolContent::TntFuturisticFirstPerson,
         ToolContent::TntFuturisticThirdPerson},
        {ToolKind::RobotHand, ToolContent::RobotHandFirstPerson, ToolContent::RobotHandThirdPerson}};
    for (const auto& tool : tools)
        for (auto [set, name] : {std::pair{&skills->_toolsController._firstPersonTools, tool.firstPerson},
                                 std::pair{&skills->_toolsController._thirdPersonTools, tool.thirdPerson}}) {
            ToolData data;
            data._toolType = tool.kind;
            data._characterTool = name;
            set->_tools.push_back(data);
        }

    Entity* controllerEntity = Entity::Create("PlayerController");
    auto* controller = controllerEntity->AddComponent<PlayerController>();
    controller->_camera = orbit;
    controller->_firstPersonToolsCamera = toolsCamera;
    controller->_motorInterface = motorInterface;
    controller->_skills = skills;
    controller->_defaultHorizontalMovement = std::make_shared<DefaultHorizontalMovement>();
    controller->_defaultVerticalMovement = std::make_shared<DefaultVerticalMovement>();
    controller->_flyFuel = controllerEntity->AddComponent<FlyFuelController>();
    auto* models = controllerEntity->AddComponent<CharacterModelController>();
    models->_playerController = controller;
    models->_modelAnchor = modelAnchor;
    models->_equippedCharacterSource = [] { return PlayerDataManager::EquippedCharacterOfPlayer(); };
    // Worn instead in a try-out world (a demo map): the store's try mode chose it.
    models->_trialCharacterId = PlayerDataManager::TrialCharacterOfPlayer();

    // What the world's portals and trigger volumes react to.
    Entity* triggerEntity = Entity::Create("PlayerTrigger", player);
    triggerEntity->tag = "PlayerTrigger";
    triggerEntity->layer = PlayerScene::CharacterLayer;
    auto* box = triggerEntity->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 0.9f, 0};
    box->size = {0.8f, 1.8f, 0.8f};
    auto* trigger = triggerEntity->AddComponent<PlayerTrigger>();
    trigger->_playerController = controller;
    trigger->_isPreTrigger = false;
    return {controller, skills, models};
}

struct HudParts {
    Entity* root = nullptr;
    Entity* joystick = nullptr;
    PerspectiveChangerController* perspective = nullptr;
    VoxelInputEvents* surface = nullptr;
    JumpButtonHandler* jump = nullptr;
    OnlyJumpButtonHandler* onlyJump = nullptr;
    FlyButtonHandler* fly = nullptr;
};

// The pictures of the controls, drawn by the content build into the bundle every world loads.
// Without it (a scene built with no bundles) the controls keep their plain look.
std::shared_ptr<engine::Sprite> HudSprite(const char* name) {
    const std::string file = std::string(name) + ".png";
    if (!AssetBundleCache::AssetBundleHasAsset(kHudBundle, file)) return nullptr;
    auto texture = Resources::LoadFromAssetBundle<engine::Texture2D>(file, kHudBundle);
    return texture ? engine::Sprite::Create(texture) : nullptr;
}

void DressHud(HudParts& hud) {
    // The round buttons take touches only on their picture, not on its see-through corners.
    auto dress = [](Entity* button, const char* icon, bool round = true) {
        if (!button) return;
        auto* image = button->GetComponent<engine::Image>();
        auto sprite = HudSprite(icon);
        if (!image || !sprite) return;
        image->sprite = sprite;
        image->SetTint({255, 255, 255, 235});
        if (round) button->AddComponent<SetupImageAlphaTest>()->_image = image;
    };
    if (hud.joystick) {
        // The stick catches a finger anywhere on its square.
        dress(hud.joystick, "HudJoystickBase", false);
        dress(hud.joystick->Find("Knob"), "HudJoystickKnob", false);
    }
    if (hud.jump) {
        dress(hud.jump->GetEntity().Find("Jump"), "HudJump");
        dress(hud.jump->GetEntity().Find("FlyEnable"), "HudFly");
    }
    if (hud.onlyJump) dress(&hud.onlyJump->GetEntity(), "HudJump");
    if (hud.fly) {
        dress(hud.fly->GetEntity().Find("Ascend"), "HudAscend");
        dress(hud.fly->GetEntity().Find("Descend"), "HudDescend");
        dress(hud.fly->GetEntity().Find("Land"), "HudLand");
    }
    if (auto* changer = hud.perspective) {
        changer->_firstPersonSprite = HudSprite("HudFirstPerson");
        changer->_thirdpersonSprite = HudSprite("HudThirdPerson");
        if (changer->_thirdpersonSprite) dress(&changer->GetEntity(), "HudThirdPerson");
    }
}

// The movement controls over the world; the gesture surface first so the buttons sit on top.
HudParts BuildHud() {
    // Touches reach the HUD only through an event system.
    if (!engine::EventSystem::Current()) Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = b::ScreenCanvas("Hud", 10);
    Entity& root = canvas->GetEntity();
    engine::Runtime& rt = engine::Runtime::Get();
    HudParts hud;
    hud.root = &root;
    if (Entity* surface = rt.Instantiate(HudControls::GestureSurface, &root))
        hud.surface = surface->GetComponent<VoxelInputEvents>();
    hud.joystick = rt.Instantiate(HudControls::Joystick, &root);
    if (Entity* jump = rt.Instantiate(HudControls::JumpButtons, &root))
        hud.jump = jump->GetComponent<JumpButtonHandler>();
    if (Entity* onlyJump = rt.Instantiate(HudControls::JumpOnlyButton, &root))
        hud.onlyJump = onlyJump->GetComponent<OnlyJumpButtonHandler>();
    if (Entity* fly = rt.Instantiate(HudControls::FlyButtons, &root))
        hud.fly = fly->GetComponent<FlyButtonHandler>();
    if (Entity* perspective = rt.Instantiate(HudControls::PerspectiveButton, &root))
        hud.perspective = perspective->GetComponent<PerspectiveChangerController>();
    DressHud(hud);
    if (hud.perspective) hud.perspective->Setup();
    // The development-build label in the corner; it hides itself in every build.
    b::Label("DevelopmentTag", &root, "DEV", {-880, 500}, {120, 40}, 24)
        ->GetEntity()
        .AddComponent<DevelopmentTagController>();
    return hud;
}

// A drag's axis value is its travel in pixels of a 1920-wide screen times the sensitivity; the
// input halves it and the orbit camera turns 10 degrees per unit, so 180 / (1920 * 0.5 * 10) makes
// a drag across the whole screen half a turn on every width.
constexpr float kDragSensitivity = 180.0f / (1920 * 0.5f * 10);
// A finger that travels more than a fiftieth of the screen width (about the touch slop of a phone)
// is turning the camera, not tapping to place a block.
constexpr float kTapTravelFraction = 0.02f;

// How the controls feel: a full push of the stick walks at full speed; the keyboard drives the
// same axes and buttons as the HUD.
void TuneControls(PlayerController& controller, HudParts& hud) {
    controller._inputCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    if (auto* surface = hud.surface) {
        surface->_sensitivity = kDragSensitivity;
        surface->_maxTapDragDelta = kTapTravelFraction;
    }
    if (auto* canvas = hud.root) Entity::Create("Keyboard", canvas)->AddComponent<KeyboardControls>();
}

void BuildPlayerScene(engine::Scene&) {
    Entity* cameraEntity = Entity::Create("Main Camera");
    cameraEntity->tag = "MainCamera";
    auto* camera = cameraEntity->AddComponent<engine::Camera>();
    // The world's placed sounds (the NPCs') are heard from the camera; the audio manager's own
    // listener is off while a world is open.
    cameraEntity->AddComponent<engine::AudioListener>();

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

    LoadingScreenController* loading = StartScenes::BuildLoadingScreen();

    NameLayers();
    HudParts hud = BuildHud();
    Entity* questPanel = hud.root ? &MissionWindows::PlaceQuestPanel(*hud.root) : nullptr;
    PlayerParts player = BuildPlayer(*cameraEntity, *camera, hud.surface);
    TuneControls(*player.controller, hud);

    Entity* worldEntity = Entity::Create("World");
    auto* worldObjects = Entity::Create("WorldObjects")->AddComponent<WorldObjectsFactory>();
    auto* npcs = Entity::Create("NPCs")->AddComponent<NPCFactory>();
    Entity* controllerEntity = Entity::Create("VoxelWorldController");
    auto* controller = controllerEntity->AddComponent<VoxelWorldController>();
    controllerEntity->AddComponent<WorldConfig>();  // the world scene's seed word; nothing reads it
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
    controller->_npcFactory = npcs;
    controller->_loadingScreen = loading;
    controller->_playerController = player.controller;
    controller->_character = player.skills;
    controller->_characterModelController = player.models;
    controller->_equippedCharacterSource = [] { return PlayerDataManager::EquippedCharacterOfPlayer(); };
    if (hud.jump) controller->_jumpMode = hud.jump;
    if (hud.onlyJump) controller->_onlyJumpMode = hud.onlyJump;
    if (hud.fly) controller->_flyMode = hud.fly;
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

    // The world's services, the camera's effects, block work and the player's effects.
    PlayerSceneWiring::BuildWorldServices(*controller);
    PlayerSceneWiring::BuildCameraEffects(*cameraEntity, *camera, *controller);
    PlayerSceneWiring::BuildBlockWork(*player.skills, *hud.root);
    if (Entity* character = player.skills->_motorTransform.Get())
        controller->_limitedFlightIndicator =
            PlayerSceneWiring::BuildPlayerEffects(*player.controller, *character, *hud.root);
    PlayerSceneWiring::BuildInterfaceSounds();
    InGameInterface::Build(*hud.root, *controller, hud.perspective, questPanel);
    if (Entity* character = player.skills->_motorTransform.Get())
        StarHuntSceneWiring::BuildInPlayerScene(*character, *cameraEntity);
    // The notice of what is new, after the first world has loaded; the HUD steps aside for it.
    auto* whatsNew = Entity::Create("WhatsNewChecker")->AddComponent<WhatsNewChecker>();
    whatsNew->_whatsNewVersion = PlayerScene::WhatsNewVersion;
    whatsNew->_deactivateWhilePopupIsShown = hud.root;
    // The notice itself comes from its template in the windows bundle.
    try {
        if (auto popup = Resources::Load<WhatsNewPopupUIController>(ShellScenes::WhatsNewPopupAsset,
                                                                    ShellScenes::WhatsNewPopupBundle))
            whatsNew->_whatsNewPopup = popup->Instantiate();
    } catch (...) {
        engine::LogCurrentException("WhatsNewPopup");
    }
    // The interstitial of the stay, shown when the player leaves when the intent asks for one.
    auto* ads = Entity::Create("InGameAdsController")->AddComponent<InGameAdsController>();
    ads->_interstitialOnSessionEnd = GameAdPlacements::InGameSessionEnd();
    // The scene's controller reads the intent: the focused view, and whether leaving shows the ad.
    Entity::Create("BrimvalePlayerSceneController")->AddComponent<BrimvalePlayerSceneController>()->_inGameAdsController =
        ads;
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
    NameLayers();
    PlayerSceneContent::Register(runtime);
    runtime.RegisterTemplate(ChunkTemplate, BuildChunk);
    PlayerSceneWiring::Register(runtime);
    InGameInterface::Register(runtime);
    runtime.RegisterScene(SceneName, BuildPlayerScene);
    VoxelWorldController::SelectionSource() = SelectionFromNavigation;
}

}  // namespace vg
