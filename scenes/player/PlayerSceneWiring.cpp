/*
 * Assembles the supporting parts of the player scene and stores references to them in the world
 * controller, the skills and the player controller. Register supplies the templates by name, and
 * the pool set up with the world services names its particles the same way. The other builders
 * expect some things to be in place: the performance manager for the camera effects, the skills'
 * motor transform for block work, the fuel controller for the gauge. Sound lists go through one
 * loader that turns an exception into a null list, so the scene is still built when sounds can't
 * be loaded.
 */
#include "scenes/player/PlayerSceneWiring.h"

#include <memory>
#include <string>

#include "assets/AssetBundleCache.h"
#include "assets/audio/AudioData.h"
#include "assets/audio/AudioDataCollection.h"
#include "assets/audio/SoundManager.h"
#include "assets/loading/Resources.h"
#include "assets/localization/EmbeddedLocalization.h"
#include "assets/localization/LocationProvider.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "gameplay/character/BlobShadow.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/marker/CubeSelectionSign.h"
#include "gameplay/marker/LongPressFeedBackController.h"
#include "gameplay/motor/MotorInterface.h"
#include "gameplay/player/FlyFuelController.h"
#include "gameplay/player/FlyFuelControllerUIDelegate.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerTrigger.h"
#include "gameplay/skills/CharacterSkills.h"
#include "gameplay/tools/CharacterSoundController.h"
#include "gameplay/tools/MultiBlockToolAreaController.h"
#include "gameplay/tools/ToolTwoStepController.h"
#include "scenes/UiBuild.h"
#include "scenes/player/BlockModelTemplates.h"
#include "scenes/player/CameraEffectHooks.h"
#include "scenes/player/LimitedFlightIndicator.h"
#include "scenes/player/WorldObjectTemplates.h"
#include "ui/pooling/AutoDestroy.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "ui/pooling/RoutineQueueManager.h"
#include "world/BlockParticles.h"
#include "world/PooledBlockModels.h"
#include "world/WorldBoundings.h"
#include "world/controller/VoxelWorldController.h"
#include "world/effects/BloomPostFX.h"
#include "world/effects/CameraUnderWaterEffect.h"
#include "world/effects/ChangeCameraCulling.h"
#include "world/effects/PerformanceManager.h"
#include "world/terrain/WaterFlow.h"

namespace vg {
namespace {

namespace b = ui_build;
using engine::Color32;
using engine::Entity;
using engine::Vector3;

// A short burst of small pieces that falls and returns itself to the pool.
void BuildBlockParticle(Entity& root, bool destroyed) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.15f;
    // Rate times duration gives the size of the burst: 80 * 0.15 = 12 pieces for a destroyed block
    // and 50 * 0.15 = 7.5 for a created one, both under the cap of 24.
    particles->emissionRate = destroyed ? 80.f : 50.f;
    particles->maxParticles = 24;
    particles->startLifetime = 0.6f;
    particles->startSpeed = destroyed ? 2.5f : 1.5f;
    particles->startSize = 0.12f;
    particles->shapeRadius = 0.4f;
    particles->coneAngle = 60;
    particles->gravityModifier = 1;
    // The end colour has alpha 0, so a piece fades out over its life instead of vanishing at once.
    particles->endColor = {1, 1, 1, 0};
    particles->material = std::make_shared<engine::Material>(engine::shaders::kParticlesAlpha);
    particles->material->renderQueue = 3000;
    // One second outlasts the whole burst: the last piece leaves by 0.15 s and lives 0.6 s, which
    // makes 0.75 s. A longer duration or lifetime needs a longer time here too, or pieces are cut
    // off.
    root.AddComponent<AutoDestroy>()->_time = 1;
}

// Gives a new material on each call, so callers share one only by copying the pointer. The byte
// colour is scaled to fractions: an alpha of 128 becomes about 0.5.
std::shared_ptr<engine::Material> Translucent(Color32 color) {
    auto material = std::make_shared<engine::Material>(engine::shaders::kUnlitColor);
    material->renderQueue = 3000;
    material->SetColor("_MainColor", engine::Vector4(color.r, color.g, color.b, color.a) / 255.f);
    return material;
}

// The invisible walls on the four sides and the ceiling; sized when the world is known.
WorldBoundings* BuildWorldWalls() {
    Entity* root = Entity::Create("WorldBoundings");
    auto* boundings = root->AddComponent<WorldBoundings>();
    auto wall = [root](const char* name) {
        Entity* e = Entity::Create(name, root);
        e->AddComponent<engine::BoxCollider>();
        return e;
    };
    boundings->worldLimitX0 = wall("WorldLimitX0");
    boundings->worldLimitX1 = wall("WorldLimitX1");
    boundings->worldLimitZ0 = wall("WorldLimitZ0");
    boundings->worldLimitZ1 = wall("WorldLimitZ1");
    Entity* top = wall("WorldLimitY1");
    // Only the ceiling gets a scale here, 1000 by 1000 across and 1 thick; the four side walls
    // keep their default scale for now.
    top->GetTransform().SetLocalScale({1000, 1, 1000});
    boundings->worldLimitY1 = top;
    return boundings;
}

// A round HUD button with its picture from the bundle every world loads (a plain square without it).
engine::Button* HudButton(const char* name, Entity& parent, engine::Vector2 position, const char* icon) {
    engine::Button* button =
        b::LabeledButton(name, &parent, "", position, {110, 110}, Color32{255, 255, 255, 235});
    const std::string file = std::string(icon) + ".png";
    // The plain button already exists at this point, so a missing picture still returns a button.
    // BuildTwoStepTools relies on that: it adds click listeners without a null check.
    if (!AssetBundleCache::AssetBundleHasAsset(PlayerSceneWiring::BlockSoundsBundle, file)) return button;
    if (auto texture =
            Resources::LoadFromAssetBundle<engine::Texture2D>(file, PlayerSceneWiring::BlockSoundsBundle))
        if (auto* image = button->GetEntity().GetComponent<engine::Image>())
            image->sprite = engine::Sprite::Create(texture);
    return button;
}

// The confirm and cancel panel of the multi-block builder at the top of the HUD, hidden until the
// builder is taken out; the area controller that lets the player through the marked box; the
// player's box that tells whether it stands inside that box.
void BuildTwoStepTools(CharacterSkills& skills, Entity& hudRoot, engine::BoxCollider& markerBox) {
    // The panel's texts are localised: a scene opened without the shell's provider brings its own.
    if (!LocationProvider::Instance()) {
        std::string error;
        if (auto texts = EmbeddedLocalization::Load(error)) {
            Entity* entity = Entity::Create("LocationProvider");
            // The entity is off while the provider is added, so the provider becomes active only
            // after its texts are assigned.
            entity->SetActive(false);
            entity->AddComponent<LocationProvider>()->_localizationData = texts;
            entity->SetActive(true);
        } else {
            // Missing texts are only logged; the panel below is built all the same.
            engine::Log::Warning("No texts for the tools' panel: " + error);
        }
    }
    Entity& panelRoot = b::Rect("ToolTwoStep", &hudRoot, {0, 200}, {420, 200}).GetEntity();
    auto* group = panelRoot.AddComponent<engine::CanvasGroup>();
    // Alpha 0 only makes the panel invisible. The two flags after it also stop its buttons from
    // reacting and from catching touches meant for the controls and the world beneath.
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* panel = panelRoot.AddComponent<ToolTwoStepController>();
    panel->_canvasGroup = group;
    panel->_confirmButton = HudButton("ToolConfirm", panelRoot, {-70, 40}, "HudConfirm");
    panel->_cancelButton = HudButton("ToolCancel", panelRoot, {70, 40}, "HudCancel");
    engine::Text* feedback =
        b::Label("Feedback", &panelRoot, "", {0, -50}, {700, 50}, 30, Color32{255, 255, 255, 255});
    // The label is 700 wide in a panel of 420, so it overhangs by 140 on each side; as a raycast
    // target it would take touches well outside the panel.
    feedback->raycastTarget = false;
    panel->_feedbackText = feedback;
    feedback->GetEntity().SetActive(false);
    // The listeners hold a Ref and look it up on each click, so a press does nothing once the
    // skills are gone.
    engine::Ref<CharacterSkills> self = &skills;
    panel->_confirmButton->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->ConfirmToolAction();
    });
    panel->_cancelButton->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->CancelToolAction();
    });
    skills._toolsController._toolTwoStepController = panel;

    // The skills' motor transform has to be set before this runs. Without it the panel and the
    // area controller are still made, but the controller gets no motor interface and the overlap
    // trigger is not built.
    Entity* player = skills._motorTransform.Get();
    auto* area = skills.GetEntity().AddComponent<MultiBlockToolAreaController>();
    area->_cubeSignCollider = &markerBox;
    if (player) area->_motorInterface = player->GetComponent<MotorInterface>();
    skills._multiBlockToolAreaController = area;
    if (!player) return;
    Entity* overlap = Entity::Create("OverlapTrigger", player);
    // With the player's own layer, the box falls under the same layer masks as the character, such
    // as the orbit camera's obstruction mask, which leaves that layer out.
    overlap->layer = player->layer;
    auto* box = overlap->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Centre 0.9 and height 1.8 make the box reach from the player's origin up to 1.8. Its width
    // of 0.8 is twice the motor capsule's radius of 0.4, so a change to the capsule should be
    // matched here.
    box->center = {0, 0.9f, 0};
    box->size = {0.8f, 1.8f, 0.8f};
    auto* trigger = overlap->AddComponent<CharacterOverlapTrigger>();
    // The name is read from the marker's entity and not typed again, so renaming the marker keeps
    // the trigger's target in step.
    trigger->_objectTriggerName = markerBox.GetEntity().GetName();
    trigger->_box = box;
    skills._toolsController._overlapTrigger = trigger;
}

// Logs an exception from the load and returns null in its place, so callers need a null check or
// ClipOf, which accepts a null list.
std::shared_ptr<AudioDataList> LoadSounds(const char* asset, const char* bundle) {
    try {
        return Resources::Load<AudioDataList>(asset, bundle);
    } catch (...) {
        engine::LogCurrentException(std::string("sounds ") + asset);
        return nullptr;
    }
}

// Returns the first entry with this id, so a later duplicate is ignored. A null list or an unknown
// id gives null.
std::shared_ptr<engine::AudioClip> ClipOf(const AudioDataList* list, const std::string& id) {
    if (list)
        for (const AudioData& data : list->Sounds)
            if (data.Id == id) return data.Audio;
    return nullptr;
}

}  // namespace

// Has to run before a scene asks for these templates by name. Both particle templates share one
// builder, and the flag only picks the livelier burst of a destroyed block.
void PlayerSceneWiring::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(BlockCreateParticle, [](Entity& root) { BuildBlockParticle(root, false); });
    runtime.RegisterTemplate(BlockDestroyParticle, [](Entity& root) { BuildBlockParticle(root, true); });
    BlockModelTemplates::Register(runtime);
    WorldObjectTemplates::Register(runtime);
}

void PlayerSceneWiring::BuildWorldServices(VoxelWorldController& controller) {
    // World routines and the water-flood queue run here.
    Entity::Create("RoutineQueueManager")->AddComponent<RoutineQueueManager>();
    WaterFlow::Install();
    // Block particles and block models are borrowed from the scene's pool.
    auto* pool = Entity::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
    // Each particle starts with four copies, and the growable flag lets the pool go beyond that
    // when more blocks change at once.
    for (const char* name : {BlockCreateParticle, BlockDestroyParticle}) {
        PoolDescription row;
        row._template = name;
        row._poolSize = 4;
        row._growable = true;
        pool->pools.push_back(row);
    }
    // These are the names used for the pool rows above; a name that differed would have no row to
    // borrow from.
    BlockParticles::Install(BlockCreateParticle, BlockDestroyParticle);
    PooledBlockModels::Install();
    controller._worldBoundings = BuildWorldWalls();
    Entity::Create("SoundManager")->AddComponent<SoundManager>();
}

void PlayerSceneWiring::BuildCameraEffects(Entity& cameraEntity, engine::Camera& camera,
                                           VoxelWorldController& controller) {
    // The HUD's canvas is created with 10, so a tint at 5 lies beneath the controls and doesn't
    // colour them.
    engine::Canvas* canvas = b::ScreenCanvas("UnderwaterCanvas", 5);
    Entity& tint = b::Stretch("UnderwaterTint", &canvas->GetEntity()).GetEntity();
    auto* image = tint.AddComponent<engine::Image>();
    image->color = Color32{40, 90, 160, 110};
    // The tint is stretched over the whole canvas, so it must not count as a touch target.
    image->raycastTarget = false;
    auto* underwater = cameraEntity.AddComponent<CameraUnderWaterEffect>();
    underwater->_effectImage = image;
    underwater->_worldController = &controller;
    auto* culling = cameraEntity.AddComponent<ChangeCameraCulling>();
    culling->_camera = &camera;
    culling->_cullingFov = 80;
    cameraEntity.AddComponent<CullingCallbacks>()->_culling = culling;

    // The glow of bright parts: off until the world's graphics set-up turns it on for a world
    // whose data asks for it (at the high detail level only).
    auto* bloom = cameraEntity.AddComponent<BloomPostFX>();
    bloom->_bloomAmount = 1;
    bloom->_blurAmount = 2;
    bloom->_fadeAmount = 0.2f;
    bloom->_material = std::make_shared<engine::Material>(engine::shaders::kBloom);
    bloom->SetEnabled(false);
    // The hook component holds the bloom by reference and is added after it, as the culling hook
    // is after its effect.
    cameraEntity.AddComponent<BloomImageEffect>()->_bloom = bloom;

    // The detail level decides whether the wider culling and the bloom run.
    if (auto* performance = engine::Runtime::Get().FindObjectOfType<PerformanceManager>()) {
        // The manager is found by search, so it must have been created before this call. If none
        // is found, both effects stay on the camera but no manager is linked to them.
        performance->_cameraCulling = culling;
        performance->_bloom = bloom;
    }
}

// Fills in the references the skills use while blocks are worked on: the marker box, the two-step
// tools, the face marker, the long-press ring and the sounds. The motor transform must already be
// set on the skills, because BuildTwoStepTools reads it.
void PlayerSceneWiring::BuildBlockWork(CharacterSkills& skills, Entity& hudRoot) {
    // The box around the block being worked on.
    Entity* markerEntity = Entity::Create("CubeSelectionSign");
    markerEntity->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube();
    auto* markerRenderer = markerEntity->AddComponent<engine::MeshRenderer>();
    auto* marker = markerEntity->AddComponent<CubeSelectionSign>();
    marker->_frontBackMaterial = Translucent({255, 255, 255, 128});
    // All three pairs of faces share one material, so a colour change made through one of them
    // shows on the others too. Give each its own Translucent copy if they ever need to differ.
    marker->_rightLeftMaterial = marker->_frontBackMaterial;
    marker->_topBottomMaterial = marker->_frontBackMaterial;
    markerRenderer->sharedMaterials = {marker->_frontBackMaterial};
    // Solid while a multi-block box is being built (it is off for single blocks): the builder's
    // area controller lets the player walk through it until then.
    auto* markerBox = markerEntity->AddComponent<engine::BoxCollider>();
    markerBox->SetEnabled(false);  // off until a box is shown with its collision
    marker->_boxCollider = markerBox;
    skills._cubeSelectionSign = marker;
    // This comes after the marker's box exists, because the area controller keeps the box's
    // address and the overlap trigger reads its entity's name.
    BuildTwoStepTools(skills, hudRoot, *markerBox);

    // The face about to be broken.
    Entity* face = Entity::Create("FaceMarker");
    face->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Quad();
    // An alpha of 90 is about 0.35, fainter than the marker box at about 0.5. The material is
    // separate, so changing it leaves the marker alone.
    face->AddComponent<engine::MeshRenderer>()->sharedMaterials = {Translucent({255, 255, 255, 90})};
    skills._faceMarker = face;

    // The ring under the finger of a long press, hidden until one is detected.
    auto& ringRect = b::Rect("LongPressFeedBack", &hudRoot, {0, 0}, {140, 140});
    Entity& ring = ringRect.GetEntity();
    auto* feedback = ring.AddComponent<LongPressFeedBackController>();
    // Both circles start with alpha 0, so switching the ring on shows nothing until their colours
    // are changed.
    feedback->_outerCircleImage = b::Panel("Outer", &ring, {0, 0}, {140, 140}, Color32{255, 255, 255, 0});
    feedback->_innerCircleImage = b::Panel("Inner", &ring, {0, 0}, {120, 120}, Color32{255, 255, 255, 0});
    // The ring sits under the pressing finger; as raycast targets its images could catch the very
    // touch they illustrate.
    feedback->_outerCircleImage->raycastTarget = false;
    feedback->_innerCircleImage->raycastTarget = false;
    // On the screen-space HUD, world positions are screen pixels.
    ring.SetActive(false);
    skills._longPressFeedBackController = feedback;

    // The sounds of block work, from the common theme's sound list.
    auto* sounds = skills.GetEntity().AddComponent<CharacterSoundController>();
    // The list is held only until this method returns; the clips are shared pointers, so the ones
    // stored below stay alive without it.
    std::shared_ptr<AudioDataList> list = LoadSounds(BlockSoundsAsset, BlockSoundsBundle);
    sounds->_createBlock = ClipOf(list.get(), "BlockPlace");
    sounds->_destroyBlock = ClipOf(list.get(), "BlockBreak");
    // Errors reuse the break sound. If the list or the entry is missing, both clips are null.
    sounds->_error = sounds->_destroyBlock;
    skills._soundController = sounds;
}

LimitedFlightIndicator* PlayerSceneWiring::BuildPlayerEffects(PlayerController& controller, Entity& player,
                                                              Entity& hudRoot) {
    // The dark disc under the character, laid on the ground below it.
    Entity* shadow = Entity::Create("BlobShadow", &player);
    shadow->GetTransform().SetLocalPosition({0, 0.1f, 0});
    Entity* quad = Entity::Create("ShadowQuad", shadow);
    quad->GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
    // The quad stands upright as made, so a quarter turn about x lays it flat.
    quad->GetTransform().SetLocalRotation(engine::Quaternion(engine::Vector3(glm::radians(90.f), 0, 0)));
    quad->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Quad();
    // Its own copy: the shadow fades its material with height and light.
    quad->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        std::make_shared<engine::Material>(*CharacterContent::ShadowMaterial())};
    shadow->AddComponent<BlobShadow>()->_model = quad;
    controller._blobShadow = shadow;

    // Builds both of the player's effects, neither of which plays on its own at start. The single
    // burst emits 60 * 0.2 = 12 particles; the looping one emits 20 a second that live 0.5 s, so
    // about 10 are alive at a time.
    auto effect = [&player](const char* name, bool loop) {
        Entity* e = Entity::Create(name, &player);
        auto* particles = e->AddComponent<engine::ParticleSystem>();
        particles->loop = loop;
        particles->playOnAwake = false;
        particles->duration = loop ? 1.f : 0.2f;
        particles->emissionRate = loop ? 20.f : 60.f;
        particles->startLifetime = 0.5f;
        particles->startSize = 0.15f;
        particles->material = std::make_shared<engine::Material>(engine::shaders::kParticlesAdditive);
        particles->material->renderQueue = 3000;
        return particles;
    };
    controller._jumpParticle = effect("JumpParticle", false);
    controller._speedParticle = effect("SpeedParticle", true);

    // The fuel gauge of limited flight, at the top of the HUD.
    engine::Image* track = b::Panel("FuelGauge", &hudRoot, {0, 300}, {320, 28}, Color32{20, 40, 70, 200});
    track->raycastTarget = false;
    // The fill is 8 units smaller than the track both ways (312 of 320, 20 of 28), which leaves a
    // rim of 4 all round.
    engine::Image* fill =
        b::Panel("Fill", &track->GetEntity(), {0, 0}, {312, 20}, Color32{255, 255, 255, 255});
    fill->raycastTarget = false;
    // A filled image can draw just a fraction of itself, so the gauge can go down without resizing
    // the rectangle.
    fill->type = engine::Image::Type::Filled;
    auto* gauge = track->GetEntity().AddComponent<FlyFuelControllerUIDelegate>();
    gauge->_fillImage = fill;
    gauge->_normalColor = Color32{90, 200, 255, 255};
    gauge->_alertColor = Color32{240, 90, 70, 255};
    // The fuel controller must already be set on the player controller, or the gauge is built but
    // gets no updates from it.
    if (FlyFuelController* fuel = controller._flyFuel.Get()) fuel->_uiDelegate = gauge;
    // Hidden until the world controller finds the character's flight limited.
    auto* indicator = track->GetEntity().AddComponent<LimitedFlightIndicator>();
    // The indicator sits on the track's entity and switches that entity, so the fill and the gauge
    // logic go on and off with it. The pointer returned below lets the world controller do so.
    track->GetEntity().SetActive(false);
    return indicator;
}

// Asks for the interface sound list on each call and doesn't depend on BuildInterfaceSounds having
// run. The result is null when the list can't be loaded or has no such id.
std::shared_ptr<engine::AudioClip> PlayerSceneWiring::InterfaceSound(const std::string& id) {
    std::shared_ptr<AudioDataList> list = LoadSounds(UiSoundsAsset, UiSoundsBundle);
    return ClipOf(list.get(), id);
}

// Once a collection has been kept across scenes, later calls return early and make no second one.
// A collection built without the flag is not remembered, so it doesn't stop the next call from
// building another.
void PlayerSceneWiring::BuildInterfaceSounds(bool keptAcrossScenes) {
    static engine::Ref<AudioDataCollection> kept;
    if (kept) return;
    Entity* entity = Entity::Create("UISounds");
    entity->SetActive(false);
    if (keptAcrossScenes) entity->DontDestroyOnLoad();
    auto* collection = entity->AddComponent<AudioDataCollection>();
    // If the load fails, the collection is still activated with no list added, and with the flag
    // set it is still remembered, so later calls don't try the load again.
    if (std::shared_ptr<AudioDataList> list = LoadSounds(UiSoundsAsset, UiSoundsBundle))
        collection->_audioDataLists.push_back(list);
    // Registered once configured.
    entity->SetActive(true);
    if (keptAcrossScenes) kept = collection;
}

}  // namespace vg
