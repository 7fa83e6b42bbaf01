/*
 * Registers builders that put block models together from coloured boxes under a root entity.
 * Register ties a template name to a builder, which fills the root it is handed with boxes, a
 * Frame collider for all but the lamp glow, and a model component whose _model points back at the
 * root. Models with moving parts also get a ClipPlayer. Names hold these together: a curve's path
 * must match an entity's name, and a component's animation fields must match the clip names.
 * Positions are in block units from the cell's centre, so the cell's floor lies at y = -0.5.
 */
#include "scenes/player/BlockModelTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "assets/AssetBundleCache.h"
#include "assets/loading/Resources.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/player/ModelParts.h"
#include "scenes/player/PlayerSceneWiring.h"
#include "world/models/AdditiveCustom3DModel.h"
#include "world/models/Custom3DModel.h"
#include "world/models/DoorModel.h"
#include "world/models/Radio3DModel.h"
#include "world/models/TV3DModel.h"
#include "world/models/TwoState3DModel.h"

namespace vg {
namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector3;

// A box of a model, placed around the block's centre in block units.
Entity* Box(const char* name, Entity& parent, const BoxPart& part) {
    return ModelParts::Box(name, parent, part);
}

// Taps find the model through a box of its cells right under the model; tall models fill the
// cell above too.
void TapBox(Entity& root, bool tall) {
    Entity* frame = Entity::Create("Frame", &root);
    auto* box = frame->AddComponent<engine::BoxCollider>();
    // A tall box reaches from 0.5 - 1 = -0.5 to 0.5 + 1 = 1.5, the full height of two cells; a low
    // one stays just inside its own cell, from -0.45 to 0.45.
    box->center = {0, tall ? 0.5f : 0.f, 0};
    box->size = {0.9f, tall ? 2.f : 0.9f, 0.9f};
}

engine::ClipPlayer* Clips(Entity& root) {
    auto* player = root.AddComponent<engine::ClipPlayer>();
    // Nothing moves on creation; a clip runs only when it is asked for by name.
    player->playAutomatically = false;
    return player;
}

// A clip that moves one property of one part from a value to another.
void AddClip(engine::ClipPlayer& player, const char* name, float length,
             std::initializer_list<std::tuple<const char*, engine::AnimatedProperty, float, float>> curves) {
    // Paths start at the entity that holds the player, so "Hinge" means the root's child of that
    // name. A curve whose two values are equal simply holds that value for the whole clip, which
    // is how the TV switches its parts.
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    for (auto [path, property, from, to] : curves)
        clip->SetCurve(path, property, engine::AnimationCurve::Linear(0, from, length, to));
    player.AddClip(clip, name);
}

std::shared_ptr<engine::AudioClip> ButtonClick() {
    return PlayerSceneWiring::InterfaceSound(BlockModelTemplates::ButtonSound);
}

std::shared_ptr<engine::AudioClip> RadioTrack() {
    // A missing track is an accepted case: this returns null, as does a failed load after logging
    // it, and BuildRadio then leaves its music list empty.
    if (!AssetBundleCache::AssetBundleHasAsset(BlockModelTemplates::SoundsBundle,
                                               BlockModelTemplates::RadioTrackAsset))
        return nullptr;
    try {
        return Resources::LoadFromAssetBundle<engine::AudioClip>(BlockModelTemplates::RadioTrackAsset,
                                                                 BlockModelTemplates::SoundsBundle);
    } catch (...) {
        engine::LogCurrentException("radio track");
        return nullptr;
    }
}

// A door two cells tall whose leaf swings a quarter turn about its hinge: closed as placed, a
// tap opens it and the next closes it.
void BuildDoor(Entity& root) {
    Entity* hinge = Entity::Create("Hinge", &root);
    // The hinge sits at the leaf's left edge on the floor, so turning it swings the leaf about
    // that edge and not about its middle.
    hinge->GetTransform().SetLocalPosition({-0.45f, -0.5f, 0});
    // Relative to the hinge; in the cell the leaf's centre comes to (-0.45 + 0.45, -0.5 + 1, 0) =
    // (0, 0.5, 0), so it spans -0.5 to 1.5 in height.
    Box("Leaf", *hinge, {{0.45f, 1, 0}, {0.9f, 2, 0.1f}, {150, 100, 60, 255}});
    TapBox(root, true);
    engine::ClipPlayer* player = Clips(root);
    // Closing runs from 90 back to 0 degrees, and 0 is also the angle the door is built at, so the
    // built pose agrees with the first state.
    AddClip(*player, "closed", 0.4f, {{"Hinge", engine::AnimatedProperty::LocalEulerY, 90.f, 0.f}});
    AddClip(*player, "open", 0.4f, {{"Hinge", engine::AnimatedProperty::LocalEulerY, 0.f, 90.f}});
    // Broken, its pieces fly from the handle, which swings with the leaf.
    Entity* handle = Entity::Create("ParticleSpawnPoint", hinge);
    // In the cell this is (0.3, 0.5, -0.1), about where the standing doors have their handle.
    handle->GetTransform().SetLocalPosition({0.75f, 1, -0.1f});
    auto* door = root.AddComponent<TwoState3DModel>();
    door->_model = &root;
    door->_particleSpawnPoint = handle;
    door->_modelAnimation = player;
    door->_firstStateAnimation = "closed";
    door->_secondStateAnimation = "open";
}

// The other doors stand shut: a leaf with its handle, two cells tall.
void BuildStandingDoor(Entity& root, Color32 leaf, Color32 handleColor) {
    Box("Leaf", root, {{0, 0.5f, 0}, {0.9f, 2, 0.1f}, leaf});
    // The handle box serves as the particle spawn point too, hence its name. Its back face, at z =
    // -0.08 + 0.03 = -0.05, meets the front of the leaf.
    Entity* handle =
        Box("ParticleSpawnPoint", root, {{0.3f, 0.5f, -0.08f}, {0.08f, 0.08f, 0.06f}, handleColor});
    TapBox(root, true);
    auto* door = root.AddComponent<DoorModel>();
    door->_model = &root;
    door->_particleSpawnPoint = handle;
}

// A radio whose aerial stands up while it plays and lies down when it is off; each tap clicks
// its button and steps to the next track, after the last back to the world's own music.
void BuildRadio(Entity& root) {
    Box("Body", root, {{0, -0.3f, 0}, {0.7f, 0.4f, 0.3f}, {200, 60, 50, 255}});
    Box("Speaker", root, {{-0.15f, -0.3f, -0.16f}, {0.25f, 0.25f, 0.02f}, {40, 40, 40, 255}});
    Box("Dial", root, {{0.2f, -0.25f, -0.16f}, {0.12f, 0.12f, 0.02f}, {230, 220, 180, 255}});
    Entity* aerial = Entity::Create("Aerial", &root);
    // The pivot lies on top of the body, at -0.3 + 0.2 = -0.1. The rod's centre is half its length
    // above the pivot, so the aerial tips over about its foot.
    aerial->GetTransform().SetLocalPosition({0.25f, -0.1f, 0});
    Box("Rod", *aerial, {{0, 0.25f, 0}, {0.03f, 0.5f, 0.03f}, {190, 190, 200, 255}});
    TapBox(root, false);
    engine::ClipPlayer* player = Clips(root);
    AddClip(*player, "off", 0.3f, {{"Aerial", engine::AnimatedProperty::LocalEulerZ, 0.f, -80.f}});
    AddClip(*player, "on", 0.3f, {{"Aerial", engine::AnimatedProperty::LocalEulerZ, -80.f, 0.f}});
    auto* radio = root.AddComponent<Radio3DModel>();
    radio->_model = &root;
    radio->_modelAnimation = player;
    radio->_firstStateAnimation = "off";
    radio->_secondStateAnimation = "on";
    radio->_sound = ButtonClick();
    if (auto track = RadioTrack()) radio->_bgm.push_back(track);
}

// A TV set: its screen lights up when switched on and shows one picture per channel; each tap
// changes the channel with a click, after the last it goes dark.
void BuildTV(Entity& root) {
    // The layers step towards negative z so that no two faces share a plane: the body ends at
    // -0.2, the screen at -0.21, the glow at -0.22 and the channel pictures at -0.23.
    Box("Body", root, {{0, -0.15f, 0}, {0.8f, 0.6f, 0.4f}, {60, 60, 70, 255}});
    Box("Screen", root, {{0, -0.12f, -0.2f}, {0.66f, 0.46f, 0.02f}, {15, 15, 20, 255}});
    // The glow and both pictures start inactive, so a newly built set is dark before any clip has
    // run.
    Box("Glow", root, {{0, -0.12f, -0.215f}, {0.64f, 0.44f, 0.01f}, {200, 220, 255, 255}})->SetActive(false);
    Box("Channel1", root, {{0, -0.12f, -0.225f}, {0.5f, 0.3f, 0.01f}, {70, 140, 230, 255}})->SetActive(false);
    Box("Channel2", root, {{0, -0.12f, -0.225f}, {0.5f, 0.3f, 0.01f}, {90, 200, 90, 255}})->SetActive(false);
    TapBox(root, false);
    using engine::AnimatedProperty;
    engine::ClipPlayer* player = Clips(root);
    AddClip(*player, "TurnOn", 0.2f, {{"Glow", AnimatedProperty::Active, 1.f, 1.f}});
    // Switching off has to clear the pictures as well as the glow, or the last channel would stay
    // visible on a dark screen.
    AddClip(*player, "TurnOff", 0.2f,
            {{"Glow", AnimatedProperty::Active, 0.f, 0.f},
             {"Channel1", AnimatedProperty::Active, 0.f, 0.f},
             {"Channel2", AnimatedProperty::Active, 0.f, 0.f}});
    // Both pictures fill the same space, so each channel clip shows its own and hides the other. A
    // further channel needs a box, a clip, an entry in _channelAnimation, and curves that hide it
    // in TurnOff and in the other channels' clips.
    AddClip(
        *player, "Channel1", 0.2f,
        {{"Channel1", AnimatedProperty::Active, 1.f, 1.f}, {"Channel2", AnimatedProperty::Active, 0.f, 0.f}});
    AddClip(
        *player, "Channel2", 0.2f,
        {{"Channel1", AnimatedProperty::Active, 0.f, 0.f}, {"Channel2", AnimatedProperty::Active, 1.f, 1.f}});
    auto* tv = root.AddComponent<TV3DModel>();
    tv->_model = &root;
    tv->_modelAnimation = player;
    tv->_firstStateAnimation = "TurnOff";
    tv->_secondStateAnimation = "TurnOn";
    tv->_turnOnAnimation = "TurnOn";
    tv->_turnOffAnimation = "TurnOff";
    tv->_channelAnimation = {"Channel1", "Channel2"};
    tv->_changeChannelSound = ButtonClick();
}

// The lamp's glow: a warm see-through shell round the lamp block. It is the light itself, so it
// keeps its own brightness, whatever the block light round the lamp.
void BuildLampGlow(Entity& root) {
    // At 1.3 units the shell stands out 0.15 beyond the cell on every side, and an alpha of 90 out
    // of 255 leaves it about a third opaque.
    Entity* shell = Box("Glow", root, {{0, 0, 0}, Vector3(1.3f), {255, 215, 140, 90}});
    engine::Material& material = *shell->GetComponent<engine::MeshRenderer>()->sharedMaterials[0];
    // Drawn in the transparent queue, after opaque geometry, so the lamp inside shows through.
    material.renderQueue = engine::kQueueTransparent;
    material.SetFloat("_AmbientLight", 1);
    root.AddComponent<AdditiveCustom3DModel>()->_model = &root;
}

// Furniture that only stands there: its boxes and the model that lights them.
struct Furniture {
    // Doubles as the template name the kind is registered under.
    const char* name;
    // Makes the tap box two cells high; it doesn't change the parts.
    bool tall;
    std::vector<BoxPart> parts;
};

// The list is built on the first call and stays for the whole run, so references to its entries
// remain valid. The lambdas below are shape helpers used only to fill it.
const std::vector<Furniture>& FurnitureKinds() {
    constexpr Color32 wood{150, 100, 60, 255}, darkWood{100, 65, 40, 255}, glass{170, 210, 240, 255},
        cloth{230, 230, 240, 255}, red{190, 60, 60, 255}, blue{70, 110, 190, 255}, metal{110, 110, 120, 255},
        clay{200, 120, 70, 255};
    // Four legs from the floor up to `top`. For the table, top = 0 gives a centre of -0.25 and a
    // height of 0.5, so they span -0.5 to 0 and meet the underside of the table top at 0.05 - 0.05
    // = 0.
    auto legs = [](float half, float top, Color32 color) {
        std::vector<BoxPart> four;
        for (float x : {-half, half})
            for (float z : {-half, half})
                four.push_back({{x, (top - 0.5f) / 2, z}, {0.08f, top + 0.5f, 0.08f}, color});
        return four;
    };
    // Takes the first list by value, so it can be extended and returned without touching the
    // caller's.
    auto with = [](std::vector<BoxPart> parts, const std::vector<BoxPart>& more) {
        parts.insert(parts.end(), more.begin(), more.end());
        return parts;
    };
    // `y` is the centre of the cell the bed stands in: the frame spans y - 0.4 to y - 0.2 and the
    // blanket lies directly on it. The pillow sinks 0.02 into the blanket, which leaves no gap.
    auto bed = [&](float y, Color32 blanket) {
        return std::vector<BoxPart>{{{0, y - 0.3f, 0}, {0.9f, 0.2f, 0.95f}, wood},
                                    {{0, y - 0.15f, 0.05f}, {0.85f, 0.1f, 0.85f}, blanket},
                                    {{0, y - 0.08f, -0.35f}, {0.6f, 0.08f, 0.2f}, cloth}};
    };
    // The glass reaches 0.4 from the centre and the frame begins at 0.39, so the pane's edges are
    // hidden inside the frame.
    auto window = [](Color32 frame) {
        return std::vector<BoxPart>{{{0, 0.42f, 0}, {0.9f, 0.06f, 0.12f}, frame},
                                    {{0, -0.42f, 0}, {0.9f, 0.06f, 0.12f}, frame},
                                    {{-0.42f, 0, 0}, {0.06f, 0.9f, 0.12f}, frame},
                                    {{0.42f, 0, 0}, {0.06f, 0.9f, 0.12f}, frame},
                                    {{0, 0, 0}, {0.8f, 0.8f, 0.02f}, glass}};
    };
    // The body stands on the floor and the narrower rim sits on top. Vase1, with height 0.5, has
    // its body from -0.5 to 0 and its rim from 0 to 0.06.
    auto vase = [](float height, float width, Color32 color) {
        return std::vector<BoxPart>{{{0, height / 2 - 0.5f, 0}, {width, height, width}, color},
                                    {{0, height - 0.47f, 0}, {width * 0.6f, 0.06f, width * 0.6f}, color}};
    };
    // Two beds exactly one cell apart, with posts from -0.5 to 1.5; its kinds are therefore marked
    // tall.
    auto bunk = [&](Color32 blanket) {
        std::vector<BoxPart> posts;
        for (float x : {-0.43f, 0.43f})
            for (float z : {-0.45f, 0.45f}) posts.push_back({{x, 0.5f, z}, {0.07f, 2, 0.07f}, darkWood});
        return with(with(bed(0, blanket), bed(1, blanket)), posts);
    };
    static const std::vector<Furniture> kinds = {
        {"Window", false, window(wood)},
        {"MedievalWindow", false,
         with(window(darkWood), {{{0, 0, -0.02f}, {0.04f, 0.8f, 0.03f}, metal},
                                 {{0, 0, -0.02f}, {0.8f, 0.04f, 0.03f}, metal}})},
        {"Table", false, with({{{0, 0.05f, 0}, {0.9f, 0.1f, 0.9f}, wood}}, legs(0.38f, 0.f, wood))},
        {"SmallTable",
         false,
         {{{0, -0.1f, 0}, {0.6f, 0.08f, 0.6f}, wood}, {{0, -0.32f, 0}, {0.12f, 0.36f, 0.12f}, wood}}},
        {"Chair", false,
         with({{{0, -0.1f, 0}, {0.6f, 0.08f, 0.6f}, wood}, {{0, 0.2f, 0.27f}, {0.6f, 0.55f, 0.06f}, wood}},
              legs(0.26f, -0.14f, wood))},
        {"Bed", false, bed(0, red)},
        {"BedB", false, bed(0, blue)},
        {"BunkBed", true, bunk(red)},
        {"BunkBedB", true, bunk(blue)},
        {"Vase1", false, vase(0.5f, 0.3f, clay)},
        {"Vase2", false, vase(0.7f, 0.25f, blue)},
        {"Vase3", false, vase(0.35f, 0.4f, {90, 160, 110, 255})},
        {"Manhole",
         false,
         {{{0, -0.47f, 0}, {0.8f, 0.05f, 0.8f}, metal},
          {{0, -0.44f, 0}, {0.5f, 0.02f, 0.1f}, {80, 80, 90, 255}}}},
    };
    return kinds;
}

void BuildFurniture(Entity& root, const Furniture& kind) {
    int i = 0;
    // Numbering gives the parts of one model distinct names: Part0, Part1 and so on.
    for (const BoxPart& part : kind.parts) Box(("Part" + std::to_string(i++)).c_str(), root, part);
    TapBox(root, kind.tall);
    root.AddComponent<Custom3DModel>()->_model = &root;
}

}  // namespace

void BlockModelTemplates::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(PlayerSceneWiring::DoorModelTemplate, BuildDoor);
    runtime.RegisterTemplate("MedievalDoor", [](Entity& root) {
        BuildStandingDoor(root, {110, 70, 40, 255}, {60, 60, 60, 255});
    });
    runtime.RegisterTemplate("MetalDoor", [](Entity& root) {
        BuildStandingDoor(root, {140, 145, 155, 255}, {220, 200, 90, 255});
    });
    runtime.RegisterTemplate(Radio, BuildRadio);
    runtime.RegisterTemplate(TV, BuildTV);
    runtime.RegisterTemplate(LampGlow, BuildLampGlow);
    // The builder keeps a reference to its kind, not a copy. That holds because FurnitureKinds
    // returns a static list that outlives this loop; a local list would leave the reference
    // dangling.
    for (const Furniture& kind : FurnitureKinds())
        runtime.RegisterTemplate(kind.name, [&kind](Entity& root) { BuildFurniture(root, kind); });
}

}  // namespace vg
