/*
 * Builds the playable characters entirely in code: tones for their sounds, swing animations, box
 * models with faces, and a soft shadow. Register gives the runtime a template for each model and
 * one for the flight trail, then puts a configuration for each character into the catalogue. A
 * configuration names its templates by string, and the models are built later, when a template is
 * run. The animation clips find body parts by entity name, so the names given in BuildModel and in
 * Controller have to agree.
 */
#include "gameplay/character/CharacterContent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterPropertiesHolder.h"
#include "gameplay/character/PlayerBaseAnimationController.h"
#include "gameplay/character/PlayerModelRendersHolder.h"
#include "gameplay/movement/DefaultHorizontalMovement.h"
#include "gameplay/movement/DefaultVerticalMovement.h"
#include "gameplay/movement/FlyMovement.h"
#include "gameplay/movement/SwimMovement.h"
#include "gameplay/tools/ParticleLooks.h"

namespace vg {

using engine::Vector3;

// Mixes a sine at hz with noise under a falling envelope: noise 0 gives the pure tone, 1 only
// hiss. Half a second makes 11025 samples in one channel. A length of zero gives an empty clip,
// and the division by seconds is then never reached.
std::shared_ptr<engine::AudioClip> CharacterContent::Tone(const std::string& name, float hz, float seconds,
                                                          float noise) {
    const int rate = 22050;
    std::vector<float> samples(size_t(seconds * rate));
    // The seed depends only on the pitch, so the same arguments give the same samples on every
    // run.
    uint32_t seed = 12345u + uint32_t(hz);
    for (size_t i = 0; i < samples.size(); ++i) {
        float t = float(i) / rate;
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, which puts n in the range from -1 up to but not
        // including 1.
        float n = (float(seed >> 8) / float(1u << 24)) * 2 - 1;
        // Falls from 1 to about 0.0003 at the end whatever the length, so the clip does not stop
        // with a click.
        float env = std::exp(-t * 8 / seconds);
        samples[i] = env * ((1 - noise) * std::sin(2 * engine::kPi * hz * t) + noise * n) * 0.5f;
    }
    return std::make_shared<engine::AudioClip>(name, std::move(samples), 1, rate);
}

namespace {

// Pitch scales the frequencies but not the lengths: at 1.3 the jump tone goes from 520 to 676 Hz
// and still lasts 0.2 seconds.
ModelActionSound Sounds(float pitch) {
    ModelActionSound s;
    s.GrassFootStepSound = CharacterContent::Tone("step_grass", 180 * pitch, 0.12f, 0.8f);
    s.SandFootStepSound = CharacterContent::Tone("step_sand", 140 * pitch, 0.12f, 0.9f);
    s.StoneFootStepSound = CharacterContent::Tone("step_stone", 320 * pitch, 0.08f, 0.5f);
    s.WaterFootStepSound = CharacterContent::Tone("step_water", 90 * pitch, 0.3f, 0.95f);
    s.JumpSound = CharacterContent::Tone("jump", 520 * pitch, 0.2f, 0.1f);
    s.LandSound = CharacterContent::Tone("land", 110 * pitch, 0.15f, 0.6f);
    s.LandWaterSound = CharacterContent::Tone("land_water", 70 * pitch, 0.4f, 0.95f);
    s.StartFlySound = CharacterContent::Tone("start_fly", 660 * pitch, 0.35f, 0.2f);
    s.FlyingSound = CharacterContent::Tone("flying", 240 * pitch, 0.5f, 0.7f);
    return s;
}

// Rotates the part named by path about x through one full sine swing, given by five keys.
// Amplitude 30 over 0.6 seconds gives 0, 30, 0, -30 and 0 degrees at steps of 0.15. The first and
// last keys agree, so a looping clip has no jump. The phase counts whole swings, so 0.5 would
// start it in the opposite direction.
std::shared_ptr<engine::AnimationClip> Swing(const std::string& name, const std::string& path,
                                             float amplitude, float length, bool loop, float phase = 0) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i <= 4; ++i) {
        float t = length * float(i) / 4;
        keys.emplace_back(t, amplitude * std::sin(2 * engine::kPi * (float(i) / 4 + phase)));
    }
    clip->SetCurve(path, engine::AnimatedProperty::LocalEulerX, engine::AnimationCurve(keys));
    return clip;
}

// The states behind the parameters the animation controller sets.
std::shared_ptr<engine::AnimatorController> Controller() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Character";
    // Conditions below refer to parameters by these strings, so a renamed parameter has to be
    // changed there too.
    for (const char* b : {"isMoving", "onAir", "onFloor", "onWater", "Falling", "Drill"})
        c->AddParameter(b, AnimatorParameterType::Bool);
    c->AddParameter("Speed", AnimatorParameterType::Float);
    c->AddParameter("Jump", AnimatorParameterType::Trigger);
    c->AddParameter("Tool", AnimatorParameterType::Trigger);

    auto& base = c->AddLayer("Base");
    base.AddState("Idle", Swing("idle", "ArmR", 3, 2, true));
    auto walk = Swing("walk", "LegL", 30, 0.6f, true);
    // The right leg mirrors the left: at 0.15 seconds one is at 30 degrees and the other at -30.
    walk->SetCurve("LegR", engine::AnimatedProperty::LocalEulerX,
                   engine::AnimationCurve({{0, 0}, {0.15f, -30}, {0.3f, 0}, {0.45f, 30}, {0.6f, 0}}));
    // The step events fall where the legs are farthest apart, two for each 0.6 second cycle.
    // Changing the clip's length means moving these times and the right leg's keys as well.
    walk->AddEvent({0.15f, "PlayStepSound"});
    walk->AddEvent({0.45f, "PlayStepSound"});
    base.AddState("Walk", walk);
    base.AddState("Jump", Swing("jump", "ArmL", 60, 0.4f, false));
    base.AddState("Fall", Swing("fall", "ArmL", 20, 0.5f, true));
    base.AddState("Fly", Swing("fly", "ArmR", 10, 1, true));
    auto swim = Swing("swim", "ArmL", 45, 1, true);
    swim->AddEvent({0.5f, "PlaySwimmingSound"});
    base.AddState("Swim", swim);
    base.defaultState = "Idle";
    auto to = [](const char* dest, std::vector<engine::AnimatorCondition> cond) {
        engine::AnimatorTransition t;
        t.destination = dest;
        t.conditions = std::move(cond);
        t.duration = 0.1f;
        return t;
    };
    // These can start from whichever state is current, so jumping, swimming, flying and falling
    // need no transition from each of the others.
    base.anyStateTransitions.push_back(to("Jump", {{AnimatorConditionMode::If, "Jump"}}));
    base.anyStateTransitions.push_back(to("Swim", {{AnimatorConditionMode::If, "onWater"}}));
    base.anyStateTransitions.push_back(to("Fly", {{AnimatorConditionMode::If, "onAir"}}));
    base.anyStateTransitions.push_back(to("Fall", {{AnimatorConditionMode::If, "Falling"}}));
    base.FindState("Idle")->transitions.push_back(to("Walk", {{AnimatorConditionMode::If, "isMoving"}}));
    base.FindState("Walk")->transitions.push_back(to("Idle", {{AnimatorConditionMode::IfNot, "isMoving"}}));
    // Landing is the only way back to Idle from these four; a finished jump clip does not lead
    // there by itself.
    for (const char* s : {"Jump", "Fall", "Fly", "Swim"})
        base.FindState(s)->transitions.push_back(to("Idle", {{AnimatorConditionMode::If, "onFloor"}}));

    auto& tool = c->AddLayer("Tool", 0);
    tool.AddState("Empty");
    tool.AddState("Use", Swing("use", "ArmL", 70, 0.35f, false));
    tool.anyStateTransitions.push_back(to("Use", {{AnimatorConditionMode::If, "Tool"}}));
    engine::AnimatorTransition back;
    back.destination = "Empty";
    // Tool is a trigger and has no off state to wait for, so the return to Empty depends on the
    // clip having played rather than on a condition.
    back.hasExitTime = true;
    tool.FindState("Use")->transitions.push_back(back);

    auto& drill = c->AddLayer("Drill", 0);
    drill.AddState("Empty");
    drill.AddState("Hold", Swing("drill", "ArmL", 5, 0.2f, true));
    drill.anyStateTransitions.push_back(to("Hold", {{AnimatorConditionMode::If, "Drill"}}));
    return c;
}

// Colours of one model; extra is used for the wings alone, so a character without them can leave
// it zero.
struct Palette {
    engine::Color32 skin, shirt, trousers, extra;
};

// Makes a joint entity with the visible cube as its child. Turning the joint swings the limb from
// its top end, and the size is set on the cube alone so that whatever hangs on the joint, such as
// the hand or a wing, is not stretched. The caller gets the joint, not the cube.
engine::Entity* Part(engine::Entity& parent, const char* name, Vector3 position, Vector3 size,
                     engine::Color32 color, int layer) {
    auto* e = engine::Entity::Create(name, &parent);
    e->layer = layer;
    e->GetTransform().SetLocalPosition(position);
    auto* mesh = engine::Entity::Create(std::string(name) + "Mesh", e);
    mesh->layer = layer;
    mesh->GetTransform().SetLocalScale(size);
    // The cube hangs below its joint: a leg 0.8 high with its joint at 0.8 reaches exactly to the
    // ground. The head stands on its joint instead, its centre 0.225 above it.
    mesh->GetTransform().SetLocalPosition(
        {0, -size.y * 0.5f + (std::string(name) == "Head" ? size.y : 0), 0});
    mesh->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube(color);
    auto material = std::make_shared<engine::Material>("character");
    material->SetFloat("_AmbientLight", 1);
    mesh->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return e;
}

// A small box on the front (+z) of the head, whose cube is 0.45 wide and sits 0.225 above
// the head's own point.
void Feature(engine::Entity& head, const char* name, Vector3 centre, Vector3 size, engine::Color32 color,
             int layer) {
    auto* e = engine::Entity::Create(name, &head);
    e->layer = layer;
    e->GetTransform().SetLocalPosition(centre);
    // The scale can sit on the entity itself here, unlike in Part, because nothing is attached
    // below it.
    e->GetTransform().SetLocalScale(size);
    e->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube(color);
    auto material = std::make_shared<engine::Material>("character");
    material->SetFloat("_AmbientLight", 1);
    e->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
}

// Eyes with a light spot, cheeks and a smile, so the character looks back at the player.
void Face(engine::Entity& head, const Palette& p, int layer) {
    // The head's front face is at 0.225, so boxes centred at 0.226 stick out by about half their
    // depth. An eye then ends at 0.236, and its glint, centred at 0.237, reaches 0.2395 and stays
    // visible in front of it.
    const float front = 0.226f, middle = 0.225f;
    const engine::Color32 dark{40, 30, 30, 255}, white{250, 250, 250, 255};
    // The sum is limited before the cast because a value above 255 would wrap round to a dark red.
    // Skin of 236, 188, 150 gives a cheek of 246, 141, 112.
    engine::Color32 cheek{uint8_t(std::min(255, p.skin.r + 10)), uint8_t(p.skin.g * 0.75f),
                          uint8_t(p.skin.b * 0.75f), 255};
    for (float side : {-1.0f, 1.0f}) {
        Feature(head, side < 0 ? "EyeL" : "EyeR", {side * 0.1f, middle + 0.04f, front}, {0.08f, 0.1f, 0.02f},
                dark, layer);
        Feature(head, side < 0 ? "GlintL" : "GlintR", {side * 0.1f + 0.02f, middle + 0.07f, front + 0.011f},
                {0.025f, 0.025f, 0.005f}, white, layer);
        Feature(head, side < 0 ? "CheekL" : "CheekR", {side * 0.16f, middle - 0.05f, front},
                {0.06f, 0.04f, 0.015f}, cheek, layer);
    }
    Feature(head, "Mouth", {0, middle - 0.09f, front}, {0.14f, 0.03f, 0.02f}, dark, layer);
    // The corners sit 0.02 higher than the mouth bar, which bends the line into a smile.
    for (float side : {-1.0f, 1.0f})
        Feature(head, side < 0 ? "SmileL" : "SmileR", {side * 0.08f, middle - 0.07f, front},
                {0.03f, 0.03f, 0.02f}, dark, layer);
}

// A soft round shadow: black, its alpha falling off smoothly from the middle to the rim.
std::shared_ptr<engine::Material> SoftShadowMaterial() {
    // Shadows share one material for as long as anyone holds it; once the last holder is gone it
    // is freed, and the next call builds a new one. A change made to it shows in every shadow
    // using it.
    static std::weak_ptr<engine::Material> shared;
    if (auto material = shared.lock()) return material;
    constexpr int size = 64;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the middle of the texture, where 1 is the rim. The corners come out at
            // about 1.4, and the clamp below makes them fully transparent.
            const float r = std::hypot(x - (size - 1) * 0.5f, y - (size - 1) * 0.5f) / (size * 0.5f);
            // Stays at 1 out to 0.4 of the radius and then falls to 0 at the rim. At 0.7 it is
            // 0.5, which the smoothing keeps at one half, for an alpha of about 80 out of 160.
            const float t = std::clamp((1 - r) / 0.6f, 0.0f, 1.0f);
            texture->SetPixel(x, y, {0, 0, 0, uint8_t(160 * t * t * (3 - 2 * t))});
        }
    texture->MarkChanged();
    auto material = std::make_shared<engine::Material>(engine::shaders::kUnlitTexture);
    material->SetTexture("_MainTex", texture);
    material->SetFloat("_Cull", 0);
    material->renderQueue = 3000;
    shared = material;
    return material;
}

void BuildModel(engine::Entity& root, const Palette& p, bool wings) {
    int layer = engine::LayerMask::NameToLayer("Character");
    // A project without that layer gives a negative index, so the model goes on layer 0 instead.
    if (layer < 0) layer = 0;
    root.layer = layer;
    auto* body = Part(root, "Body", {0, 1.4f, 0}, {0.5f, 0.6f, 0.3f}, p.shirt, layer);
    auto* head = Part(root, "Head", {0, 1.4f, 0}, {0.45f, 0.45f, 0.45f}, p.skin, layer);
    auto* armL = Part(root, "ArmL", {-0.35f, 1.4f, 0}, {0.18f, 0.6f, 0.18f}, p.skin, layer);
    Part(root, "ArmR", {0.35f, 1.4f, 0}, {0.18f, 0.6f, 0.18f}, p.skin, layer);
    Part(root, "LegL", {-0.13f, 0.8f, 0}, {0.22f, 0.8f, 0.22f}, p.trousers, layer);
    Part(root, "LegR", {0.13f, 0.8f, 0}, {0.22f, 0.8f, 0.22f}, p.trousers, layer);
    // Attached to the arm's joint, near the lower end of the 0.6 long arm, so a held object
    // follows the arm's swing.
    auto* hand = engine::Entity::Create("LeftHand", armL);
    hand->GetTransform().SetLocalPosition({0, -0.55f, 0.1f});
    Face(*head, p, layer);
    auto* shadow = engine::Entity::Create("BlobMesh", &root);
    // A flat disc just above the ground under the feet, darkest in the middle.
    shadow->GetTransform().SetLocalPosition({0, 0.02f, 0});
    shadow->GetTransform().SetLocalRotation(engine::QuaternionFromEuler({90, 0, 0}));
    shadow->GetTransform().SetLocalScale({1.1f, 1.1f, 1});
    shadow->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Quad();
    shadow->AddComponent<engine::MeshRenderer>()->sharedMaterials = {SoftShadowMaterial()};

    auto* properties = root.AddComponent<CharacterPropertiesHolder>();
    properties->_leftHand = hand;
    // Every character gets both trail anchors, left first, just behind its back; wings hang from
    // them only where asked for. The left anchor is at x -0.15 and its wing 0.3 farther out, at
    // -0.45.
    for (float side : {-1.0f, 1.0f}) {
        auto* anchor = engine::Entity::Create(side < 0 ? "TrailL" : "TrailR", body);
        anchor->GetTransform().SetLocalPosition({side * 0.15f, -0.3f, -0.2f});
        properties->_trailAnchor.emplace_back(anchor);
        if (wings) Part(*anchor, "Wing", {side * 0.3f, 0.3f, 0}, {0.5f, 0.4f, 0.05f}, p.extra, layer);
    }
    root.AddComponent<PlayerModelRendersHolder>();
    root.AddComponent<PlayerAmbientLightController>();
    // The model's materials bend with the world's curvature until it is switched off here.
    root.AddComponent<PlayerCurvatureMaterialController>();
    auto* animator = root.AddComponent<engine::Animator>();
    // Each model built gets a controller of its own, so changing one does not affect another
    // character.
    animator->controller = Controller();
    auto* source = root.AddComponent<engine::AudioSource>();
    auto* animation = root.AddComponent<PlayerBaseAnimationController>();
    // The animation controller is handed the animator and sound source made just above, so those
    // two have to be added first.
    animation->_animator = animator;
    animation->_audioSource = source;
}

}  // namespace

std::shared_ptr<engine::Material> CharacterContent::ShadowMaterial() {
    return SoftShadowMaterial();
}

// Running this again does not duplicate characters, since the catalogue replaces entries that have
// the same id.
void CharacterContent::Register(engine::Runtime& runtime) {
    struct Entry {
        const char* id;
        Palette palette;
        bool wings;
    };
    const Entry entries[] = {
        {WalkerId, {{236, 188, 150, 255}, {40, 110, 200, 255}, {50, 50, 70, 255}, {0, 0, 0, 0}}, false},
        {FlyerId,
         {{210, 170, 140, 255}, {240, 240, 240, 255}, {200, 180, 60, 255}, {255, 255, 255, 255}},
         true},
        {LimitedFlyerId,
         {{190, 150, 120, 255}, {200, 60, 40, 255}, {60, 60, 60, 255}, {120, 120, 130, 255}},
         true},
    };
    for (const auto& e : entries) {
        // Copied so the template's function can hold its own values: it runs after this function
        // has returned and the entries are gone.
        Palette palette = e.palette;
        bool wings = e.wings;
        runtime.RegisterTemplate(ModelTemplateName(e.id), [palette, wings](engine::Entity& root) {
            BuildModel(root, palette, wings);
        });
    }
    runtime.RegisterTemplate(TrailTemplate, [](engine::Entity& root) {
        auto* trail = root.AddComponent<engine::ParticleSystem>();
        // The trail emits nothing on creation; whoever attaches it has to start it.
        trail->playOnAwake = false;
        trail->emissionRate = 30;
        trail->startLifetime = 0.4f;
        trail->startSpeed = 0.5f;
        trail->startSize = 0.1f;
        trail->material = ParticleLooks::GlowPuff();
        trail->startColor = {0.7f, 0.9f, 1, 0.8f};
        // Same colour as at the start with alpha 0, so particles fade out without changing hue.
        trail->endColor = {0.7f, 0.9f, 1, 0};
    });

    // Walker: swims, cannot fly.
    auto walker = std::make_shared<CharacterConfigData>();
    // No fly movement is set, which is what makes CanFly false; the ratings keep their defaults of
    // 0, 1 and 1.
    walker->_characterId = WalkerId;
    walker->_modelTemplate = ModelTemplateName(WalkerId);
    walker->_horizontalMovement = std::make_shared<DefaultHorizontalMovement>();
    walker->_verticalMovement = std::make_shared<DefaultVerticalMovement>();
    walker->_swimMovement = std::make_shared<SwimMovement>();
    walker->_defaultSounds = Sounds(1);
    CharacterCatalogue::Register(walker);

    // Unlimited flyer, with a double jump.
    auto flyer = std::make_shared<CharacterConfigData>();
    flyer->_characterId = FlyerId;
    flyer->_modelTemplate = ModelTemplateName(FlyerId);
    auto flyerHorizontal = std::make_shared<DefaultHorizontalMovement>();
    // The movement objects are made separately for each character, so this multiplier leaves the
    // others' speed alone.
    flyerHorizontal->MaxGroundSpeedMultiplier = 1.2f;
    flyer->_horizontalMovement = flyerHorizontal;
    auto flyerVertical = std::make_shared<DefaultVerticalMovement>();
    flyerVertical->MaxJumpAmount = 2;
    flyerVertical->CharacterWeightType = DefaultVerticalMovement::WeightType::Light;
    flyer->_verticalMovement = flyerVertical;
    flyer->_swimMovement = std::make_shared<SwimMovement>();
    flyer->_flyMovement = std::make_shared<FlyMovement>();
    flyer->_flyParticlesTemplate = TrailTemplate;
    flyer->_fly = 3;
    flyer->_run = 2;
    flyer->_jump = 2;
    flyer->_defaultSounds = Sounds(1.3f);
    CharacterCatalogue::Register(flyer);

    // Limited flyer: flies on fuel, jumps high.
    auto jetpack = std::make_shared<CharacterConfigData>();
    jetpack->_characterId = LimitedFlyerId;
    jetpack->_modelTemplate = ModelTemplateName(LimitedFlyerId);
    jetpack->_horizontalMovement = std::make_shared<DefaultHorizontalMovement>();
    auto jetpackVertical = std::make_shared<DefaultVerticalMovement>();
    // This is what raises the jump; the rating of 3 below is set by hand and has to be kept in
    // step with it.
    jetpackVertical->JumpSpeedMultiplier = 1.75f;
    jetpack->_verticalMovement = jetpackVertical;
    jetpack->_swimMovement = std::make_shared<SwimMovement>();
    auto jetpackFly = std::make_shared<FlyMovement>();
    jetpackFly->SpeedMultiplier = 1.2f;
    jetpack->_flyMovement = jetpackFly;
    // Marks the flight as limited, in addition to the fly movement above, without which the
    // character could not fly at all.
    jetpack->_hasLimitedFlight = true;
    jetpack->_flyParticlesTemplate = TrailTemplate;
    jetpack->_fly = 2;
    jetpack->_run = 1;
    jetpack->_jump = 3;
    jetpack->_defaultSounds = Sounds(0.8f);
    CharacterCatalogue::Register(jetpack);
}

}  // namespace vg
