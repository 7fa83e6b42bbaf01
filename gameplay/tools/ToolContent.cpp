/*
 * Builds the tools and their effects from coloured boxes, particle systems and animation clips
 * instead of loading models. Register ties each template name to a builder function, which fills
 * an empty root entity when the template is instantiated. The builders share helpers for boxes,
 * effects, clips and block previews, and the first- and third-person versions of a tool come from
 * the same builder. Throwing tools refer to their trail and blast by template name, so those
 * templates have to be registered too.
 */
#include "gameplay/tools/ToolContent.h"

#include <memory>
#include <string>
#include <tuple>

#include "assets/audio/AudioData.h"
#include "assets/loading/Resources.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/tools/CharacterToolDrill.h"
#include "gameplay/tools/CharacterToolMultiBlock.h"
#include "gameplay/tools/CharacterToolNone.h"
#include "gameplay/tools/CharacterToolPickaxe.h"
#include "gameplay/tools/CharacterToolTNT.h"
#include "gameplay/tools/ParticleLooks.h"
#include "ui/pooling/AutoDestroy.h"

namespace vg {

using engine::Vector3;

namespace {

// The size becomes the entity's own scale, and children would inherit it. Parts that need a common
// moving parent therefore hang under a plain unscaled entity, as the claw and the drill bit do.
// The materials are either one for the whole box or six, one per face.
engine::Entity* Box(engine::Entity& parent, const char* name, Vector3 position, Vector3 size,
                    engine::Color32 color, std::vector<std::shared_ptr<engine::Material>> materials,
                    int layer) {
    auto* e = engine::Entity::Create(name, &parent);
    e->layer = layer;
    e->GetTransform().SetLocalPosition(position);
    e->GetTransform().SetLocalScale(size);
    e->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube(color);
    e->AddComponent<engine::MeshRenderer>()->sharedMaterials = std::move(materials);
    return e;
}

int ToolsLayer(engine::Entity& root) {
    int layer = engine::LayerMask::NameToLayer("Tools");
    // A negative index means that no layer has this name, and layer 0 is used instead. Only the
    // root is set here; the result is passed on to each box.
    if (layer < 0) layer = 0;
    root.layer = layer;
    return layer;
}

// The six face materials of a preview cube, on the chunk shader.
std::vector<std::shared_ptr<engine::Material>> FaceMaterials(
    std::initializer_list<std::shared_ptr<engine::Material>*> slots) {
    // Every new material goes both into the tool's member behind the slot and into the list for
    // the mesh renderers. Both hold the same object, so a texture the tool sets later shows on
    // each box built with these faces. The order of the slots is top, bottom, left, right, front,
    // back.
    std::vector<std::shared_ptr<engine::Material>> faces;
    for (auto* slot : slots) {
        *slot = std::make_shared<engine::Material>("chunk");
        faces.push_back(*slot);
    }
    return faces;
}

// A small effect of soft particles, blended or glowing.
engine::ParticleSystem* Effect(engine::Entity& e, bool glow, bool loop, float duration, float rate,
                               float size, float speed, float lifetime, engine::Vector4 from,
                               engine::Vector4 to) {
    auto* p = e.AddComponent<engine::ParticleSystem>();
    // Nothing plays by itself: the effect waits until the tool or the code that took it from the
    // pool calls Play.
    p->playOnAwake = false;
    p->loop = loop;
    p->duration = duration;
    p->emissionRate = rate;
    p->startSize = size;
    p->startSpeed = speed;
    p->startLifetime = lifetime;
    p->startColor = from;
    p->endColor = to;
    // The round puff is the default picture. Builders that want the glint replace it after this
    // call, which leaves the other settings as they are.
    p->material = glow ? ParticleLooks::GlowPuff() : ParticleLooks::Puff();
    return p;
}

// The clips every tool has: "idle", a slow sway of `sway` degrees about one axis and back, and
// "interact", the one curve of its action.
engine::ClipPlayer* ToolClips(engine::Entity& root, float idleLength, engine::AnimatedProperty swayAxis,
                              float sway, float interactLength, const char* interactPath,
                              engine::AnimatedProperty interactProperty,
                              engine::AnimationCurve interactCurve) {
    auto* clips = root.AddComponent<engine::ClipPlayer>();
    auto idle = std::make_shared<engine::AnimationClip>("idle", idleLength, true);
    // The empty path addresses the root itself, while a name such as "Bit" addresses a child.
    // Start and end are both 0, so the loop has no jump: with length 2 and sway 4 the root is at 4
    // degrees after one second and back at 0 after two.
    idle->SetCurve("", swayAxis, engine::AnimationCurve({{0, 0}, {idleLength / 2, sway}, {idleLength, 0}}));
    // Does not loop. The caller's curve should end at interactLength, or the clip would be cut off
    // or stand still at its end.
    auto interact = std::make_shared<engine::AnimationClip>("interact", interactLength, false);
    interact->SetCurve(interactPath, interactProperty, std::move(interactCurve));
    clips->AddClip(idle, "idle");
    clips->AddClip(interact, "interact");
    return clips;
}

// A block placer: the pickaxe's abilities and the small cube of the selected kind shown at
// `preview` (full, half or flat, as the kind is), with its dust puff.
CharacterToolPickaxe* BlockPlacer(engine::Entity& root, ToolKind kind, int layer, Vector3 preview) {
    auto* tool = root.AddComponent<CharacterToolPickaxe>();
    tool->_type = kind;
    tool->_canCreateBlock = true;
    tool->_canDestroyBlock = true;
    tool->_range = 6;
    // Has to come before the boxes, which copy these pointers. Called later, it would leave their
    // renderers with empty material slots.
    const auto faces = FaceMaterials({&tool->_topMaterial, &tool->_bottomMaterial, &tool->_leftMaterial,
                                      &tool->_rightMaterial, &tool->_frontMaterial, &tool->_backMaterial});
    engine::Color32 white{255, 255, 255, 255};
    tool->_fullBlockMeshRenderer = Box(root, "PreviewFull", preview, Vector3(0.14f), white, faces, layer);
    // Half as high and lowered by 0.03, so that its base lies at -0.065 from the preview point,
    // close to the full cube's -0.07. The half block thus appears to rest where the full one does.
    tool->_halfBlockMeshRenderer =
        Box(root, "PreviewHalf", preview - Vector3(0, 0.03f, 0), {0.14f, 0.07f, 0.14f}, white, faces, layer);
    tool->_extrudedBlockMeshRenderer =
        Box(root, "PreviewExtruded", preview, {0.14f, 0.14f, 0.02f}, white, faces, layer);
    auto* sparkle = engine::Entity::Create("PreviewModel", &root);
    sparkle->GetTransform().SetLocalPosition(preview);
    auto* glints = sparkle->AddComponent<engine::ParticleSystem>();
    glints->startSize = 0.05f;
    glints->material = ParticleLooks::Glint();
    // Shown only while a model kind is selected; the preview starts with no kind chosen.
    sparkle->SetActive(false);
    tool->_customModelParticle = sparkle;

    auto* particle = root.AddComponent<engine::ParticleSystem>();
    particle->playOnAwake = false;
    particle->loop = false;
    particle->duration = 0.2f;
    // A small puff of dust at the pickaxe's head, not squares the size of the hand.
    particle->material = ParticleLooks::Puff();
    particle->startSize = 0.06f;
    particle->startSpeed = 0.8f;
    particle->startLifetime = 0.4f;
    // Over the 0.2 s duration this rate gives about 8 particles. The two colours differ only in
    // alpha, so the dust fades without changing its tint.
    particle->emissionRate = 40;
    particle->shapeRadius = 0.05f;
    particle->startColor = {0.85f, 0.8f, 0.72f, 0.9f};
    particle->endColor = {0.85f, 0.8f, 0.72f, 0};
    tool->_particle = particle;
    return tool;
}

void BuildPickaxe(engine::Entity& root, bool firstPerson) {
    const int layer = ToolsLayer(root);
    auto plain = std::make_shared<engine::Material>("character");
    Box(root, "Handle", {0, 0, 0}, {0.06f, 0.6f, 0.06f}, {140, 90, 50, 255}, {plain}, layer);
    Box(root, "Head", {0, 0.3f, 0}, {0.4f, 0.08f, 0.08f}, {150, 150, 160, 255}, {plain}, layer);
    // The head's top is at 0.34 and the preview cube, 0.14 wide around 0.42, begins at 0.35, so it
    // floats just clear of the metal.
    CharacterToolPickaxe* tool = BlockPlacer(root, ToolKind::Pickaxe, layer, {0, 0.42f, 0});

    // "idle" sways gently; "interact" is the swing.
    const float swing = firstPerson ? 0.3f : 0.35f;
    // The swing draws back to -50 degrees, strikes through to 20 and settles at 0. Its last key
    // uses the same value as the clip length, and that value has to stay above 0.2 or the keys
    // would be out of order.
    tool->_animation = ToolClips(root, 2.0f, engine::AnimatedProperty::LocalEulerX, 4, swing, "",
                                 engine::AnimatedProperty::LocalEulerX,
                                 engine::AnimationCurve({{0, 0}, {0.1f, -50}, {0.2f, 20}, {swing, 0}}));
}

// The robot hand: a metal wrist with a palm and three claw fingers that hold the selected kind's
// cube. It places and breaks one block at a time, as the pickaxe does. "idle" flexes the fingers
// a little, "interact" is a grab: the claw closes while the wrist dips forward.
void BuildRobotHand(engine::Entity& root, bool firstPerson) {
    const int layer = ToolsLayer(root);
    auto plain = std::make_shared<engine::Material>("character");
    const engine::Color32 steel{170, 175, 190, 255}, dark{70, 75, 90, 255}, amber{240, 170, 40, 255};
    Box(root, "Wrist", {0, 0, 0}, {0.12f, 0.3f, 0.12f}, dark, {plain}, layer);
    Box(root, "Band", {0, 0.1f, 0}, {0.13f, 0.04f, 0.13f}, amber, {plain}, layer);
    Box(root, "Palm", {0, 0.2f, 0}, {0.2f, 0.1f, 0.14f}, steel, {plain}, layer);
    // An unscaled pivot at the top of the palm (0.2 plus half of 0.1). The fingers are 0.16 long
    // and centred at 0.08, so their roots sit on this point, and scaling the claw moves them
    // together.
    auto* claw = engine::Entity::Create("Claw", &root);
    claw->layer = layer;
    claw->GetTransform().SetLocalPosition({0, 0.25f, 0});
    for (auto [name, x, z] : {std::tuple{"FingerL", -0.08f, 0.04f}, std::tuple{"FingerR", 0.08f, 0.04f},
                              std::tuple{"Thumb", 0.0f, -0.06f}})
        Box(*claw, name, {x, 0.08f, z}, {0.035f, 0.16f, 0.035f}, steel, {plain}, layer);
    // The cube spans 0.33 to 0.47 while the fingers reach up to 0.41, so they appear to hold its
    // lower half.
    CharacterToolPickaxe* tool = BlockPlacer(root, ToolKind::RobotHand, layer, {0, 0.4f, 0});

    const float grab = firstPerson ? 0.3f : 0.35f;
    engine::ClipPlayer* clips = ToolClips(
        root, 2.4f, engine::AnimatedProperty::LocalEulerZ, 3, grab, "", engine::AnimatedProperty::LocalEulerX,
        engine::AnimationCurve({{0, 0}, {0.1f, 35}, {0.2f, -10}, {grab, 0}}));
    // Adds a second curve to the clip already registered, so the claw closes in step with the
    // wrist. At 0.1 s the x scale of 0.6 brings the outer fingers from 0.08 to 0.048 from the
    // middle, and by the end of the grab they are open again.
    if (auto interact = clips->GetClip("interact"))
        interact->SetCurve("Claw", engine::AnimatedProperty::LocalScaleX,
                           engine::AnimationCurve({{0, 1}, {0.1f, 0.6f}, {grab, 1}}));
    tool->_animation = clips;
}

// The drill: a body with a grip and a pointed bit. "idle" hums gently, "interact" pushes the bit
// forward, "loop" shakes it while it bores.
void BuildDrill(engine::Entity& root, bool firstPerson) {
    const int layer = ToolsLayer(root);
    auto plain = std::make_shared<engine::Material>("character");
    Box(root, "Grip", {0, -0.12f, 0}, {0.08f, 0.22f, 0.1f}, {60, 60, 70, 255}, {plain}, layer);
    Box(root, "Body", {0, 0.05f, 0.05f}, {0.16f, 0.16f, 0.32f}, {230, 170, 40, 255}, {plain}, layer);
    // Shaft, tip and dust hang under this one entity, so a single curve on "Bit" moves or spins
    // them together. The clips find it by that name, so renaming it here means changing the paths
    // below.
    auto* bit = engine::Entity::Create("Bit", &root);
    bit->layer = layer;
    bit->GetTransform().SetLocalPosition({0, 0.05f, 0.26f});
    Box(*bit, "Shaft", {0, 0, 0.06f}, {0.05f, 0.05f, 0.14f}, {170, 170, 180, 255}, {plain}, layer);
    Box(*bit, "Tip", {0, 0, 0.15f}, {0.025f, 0.025f, 0.06f}, {200, 200, 210, 255}, {plain}, layer);

    auto* tool = root.AddComponent<CharacterToolDrill>();
    tool->_type = ToolKind::Drill;
    tool->_canDestroyBlock = true;
    tool->_canContinuousDestroy = true;
    tool->_range = 6;
    // Either sound can be null when the sound list cannot be loaded or lacks the id.
    tool->_drillStartingSound = ToolContent::Sound(ToolContent::DrillStartSound);
    tool->_drillingSound = ToolContent::Sound(ToolContent::DrillLoopSound);
    // Placed just beyond the tip, which ends at 0.18, and parented to the bit so that the dust
    // follows the push. One run of 0.25 s at 60 per second gives about 15 particles.
    auto* dustAt = engine::Entity::Create("Dust", bit);
    dustAt->GetTransform().SetLocalPosition({0, 0, 0.2f});
    auto* dust = Effect(*dustAt, false, false, 0.25f, 60, 0.07f, 1.2f, 0.5f, {0.8f, 0.75f, 0.65f, 0.9f},
                        {0.8f, 0.75f, 0.65f, 0});
    dust->shapeRadius = 0.05f;
    tool->_particle = dust;

    const float push = firstPerson ? 0.12f : 0.08f;
    // The curve sets the bit's position outright instead of adding to it, so its 0.26 has to match
    // the bit's resting z above. In first person the bit goes out to 0.38 and ends at 0.332, still
    // extended for the drilling that follows.
    engine::ClipPlayer* clips =
        ToolClips(root, 1.6f, engine::AnimatedProperty::LocalEulerX, 2, 0.3f, "Bit",
                  engine::AnimatedProperty::LocalPositionZ,
                  engine::AnimationCurve({{0, 0.26f}, {0.15f, 0.26f + push}, {0.3f, 0.26f + push * 0.6f}}));
    auto loop = std::make_shared<engine::AnimationClip>("loop", 0.1f, true);
    // One full turn in 0.1 s. Since 360 degrees looks the same as 0, the repeat is seamless.
    loop->SetCurve("Bit", engine::AnimatedProperty::LocalEulerZ,
                   engine::AnimationCurve({{0, 0}, {0.05f, 180}, {0.1f, 360}}));
    // The body trembles by 1.5 degrees either way. This clip writes angles only, so it does not
    // itself pull back a bit that "interact" has pushed forward.
    loop->SetCurve("", engine::AnimatedProperty::LocalEulerX,
                   engine::AnimationCurve({{0, 0}, {0.025f, 1.5f}, {0.075f, -1.5f}, {0.1f, 0}}));
    clips->AddClip(loop, "loop");
    tool->_animation = clips;
}

// What sets the two throwing tools apart: their body's colours and the colours of the spark,
// trail and blast, with the templates each throw takes its trail and blast from.
struct ThrowLook {
    ToolKind kind;
    engine::Color32 body, band, fuse;
    engine::Vector4 sparkFrom, sparkTo;
    // Unowned template names. They are the same constants that Register uses, which is how a throw
    // finds its effects.
    const char* trail;
    const char* explosion;
};

// A red stick of TNT with a fuse that sparks while the throw winds up.
const ThrowLook kTnt{ToolKind::TNT,         {200, 40, 35, 255},       {240, 220, 160, 255},
                     {50, 40, 30, 255},     {1, 0.8f, 0.3f, 1},       {1, 0.3f, 0.1f, 0},
                     ToolContent::TntTrail, ToolContent::TntExplosion};
// The futuristic charge: a blue capsule with a silver band and an antenna that glows cyan.
const ThrowLook kTntFuturistic{ToolKind::TNTFuturistic,
                               {45, 110, 200, 255},
                               {200, 210, 225, 255},
                               {150, 230, 255, 255},
                               {0.6f, 0.95f, 1, 1},
                               {0.2f, 0.5f, 1, 0},
                               ToolContent::TntFuturisticTrail,
                               ToolContent::TntFuturisticExplosion};

void BuildThrower(engine::Entity& root, bool firstPerson, const ThrowLook& look) {
    const int layer = ToolsLayer(root);
    auto plain = std::make_shared<engine::Material>("character");
    Box(root, "Stick", {0, 0, 0}, {0.12f, 0.3f, 0.12f}, look.body, {plain}, layer);
    Box(root, "Band", {0, 0.05f, 0}, {0.13f, 0.05f, 0.13f}, look.band, {plain}, layer);
    Box(root, "Fuse", {0, 0.19f, 0}, {0.015f, 0.08f, 0.015f}, look.fuse, {plain}, layer);
    // The fuse's top is at 0.23 and this point is just above it. It serves twice: the spark burns
    // here and the trail starts from here.
    auto* fuse = engine::Entity::Create("Spark", &root);
    fuse->GetTransform().SetLocalPosition({0, 0.24f, 0});

    auto* tool = root.AddComponent<CharacterToolTNT>();
    tool->_type = look.kind;
    tool->_canDestroyBlock = true;
    tool->_canShootProjectile = true;
    tool->_range = 10;
    // Kept as names; the tool asks the pool for an instance when a throw needs one.
    tool->_particleTray = look.trail;
    tool->_particleExplosion = look.explosion;
    tool->_particleAnchor = fuse;
    // The throw arcs out fast and slows as it lands.
    tool->_particleMotionCurve = engine::AnimationCurve({{0, 0}, {0.5f, 0.75f}, {1, 1}});
    // A flight of half a second. The curve above covers three quarters of the way in the first
    // half of that time.
    tool->_particleSpeed = 2;
    tool->_reloadTime = 1;
    // The reload second runs from the start of the throw, beside the flight. The tool is ready
    // again after that second or when the throw has finished, whichever comes first.
    tool->_canReloadBeforeExplosion = true;
    // Loops because its length is up to the player: it starts with the long press and runs until
    // the press animation is stopped.
    auto* spark = Effect(*fuse, true, true, 1, 30, 0.05f, 0.6f, 0.3f, look.sparkFrom, look.sparkTo);
    spark->material = ParticleLooks::Glint();
    tool->_particle = spark;

    const float toss = firstPerson ? 0.35f : 0.4f;
    // The stick is drawn to 40 degrees, flung to -60 and brought back. As with the pickaxe, the
    // clip length doubles as the last key's time and must stay above 0.22.
    tool->_animation = ToolClips(root, 2.0f, engine::AnimatedProperty::LocalEulerZ, 3, toss, "",
                                 engine::AnimatedProperty::LocalEulerX,
                                 engine::AnimationCurve({{0, 0}, {0.12f, 40}, {0.22f, -60}, {toss, 0}}));
}

// The glowing trail of a throw, from `hot` to `cool`.
void BuildTrail(engine::Entity& root, engine::Vector4 hot, engine::Vector4 cool) {
    // Loops, because the flight time is set by the tool and not known here. At 90 per second and
    // 0.4 s of life about 36 particles exist at once, well below the cap of 80.
    auto* glow = Effect(root, true, true, 1, 90, 0.25f, 0.2f, 0.4f, hot, cool);
    glow->maxParticles = 80;
    glow->shapeRadius = 0.05f;
}

// The blast: a flash and a cloud of smoke, given back to the pool when it has burnt out.
void BuildBlast(engine::Entity& root, engine::Vector4 flash, engine::Vector4 fade,
                engine::Vector4 smokeColour) {
    // A short burst: 0.15 s at 400 per second makes about 60 particles, under the cap of 80.
    auto* fire = Effect(root, true, false, 0.15f, 400, 0.9f, 6, 0.5f, flash, fade);
    fire->maxParticles = 80;
    fire->shapeRadius = 0.8f;
    fire->coneAngle = 180;
    // The smoke has its own child entity, which gives it settings separate from the flash. The
    // thrower restarts the particle systems of the root and its children, so both begin together.
    auto* smokeAt = engine::Entity::Create("Smoke", &root);
    // Ends in the same colour with alpha 0, so the cloud thins out without a change of tint.
    auto* smoke = Effect(*smokeAt, false, false, 0.3f, 200, 1.4f, 2.5f, 1.5f, smokeColour,
                         {smokeColour.r, smokeColour.g, smokeColour.b, 0});
    smoke->maxParticles = 70;
    smoke->shapeRadius = 1.5f;
    smoke->coneAngle = 180;
    // Has to outlast the slowest part: smoke is emitted for 0.3 s and lives 1.5 s, 1.8 s in all.
    // Raising either value means raising this one too, or the cloud would vanish while still
    // visible.
    root.AddComponent<AutoDestroy>()->_time = 2;
}

// Stars round a character an explosion hit.
void BuildImpactSparks(engine::Entity& root) {
    // Loops with no end of its own, so whoever creates it decides how long the stars stay. About 7
    // are alive at a time (12 per second for 0.6 s).
    auto* stars = Effect(root, true, true, 1, 12, 0.12f, 0.5f, 0.6f, {1, 1, 0.6f, 1}, {1, 0.9f, 0.3f, 0});
    stars->material = ParticleLooks::Glint();
    stars->shapeRadius = 0.4f;
}

// The multi-block builder: a wand whose head shows the selected kind as a little cluster of cubes
// (full, half or foliage cubes, as the kind is).
void BuildMultiBlock(engine::Entity& root, bool) {
    // The view flag is unnamed because the wand looks and moves the same in both views.
    const int layer = ToolsLayer(root);
    auto plain = std::make_shared<engine::Material>("character");
    Box(root, "Handle", {0, 0, 0}, {0.05f, 0.5f, 0.05f}, {90, 60, 150, 255}, {plain}, layer);
    Box(root, "Ring", {0, 0.26f, 0}, {0.12f, 0.03f, 0.12f}, {240, 200, 80, 255}, {plain}, layer);

    auto* tool = root.AddComponent<CharacterToolMultiBlock>();
    tool->_type = ToolKind::MultiBlock;
    tool->_canCreateBlock = true;
    tool->_canDestroyBlock = true;
    tool->_showToolButtons = true;
    tool->_range = 8;
    tool->_maxBuildSize = ToolContent::MultiBlockMaxBuildSize;
    tool->_errorSoundKey = ToolContent::MultiBlockErrorSound;
    const auto faces = FaceMaterials({&tool->_topMaterial, &tool->_bottomMaterial, &tool->_leftMaterial,
                                      &tool->_rightMaterial, &tool->_frontMaterial, &tool->_backMaterial});
    const engine::Color32 white{255, 255, 255, 255};
    // Two cubes side by side and one on top. With a width of 0.09 the lower pair leaves a gap of
    // 0.01, and the upper cube's base at 0.385 meets their tops.
    const Vector3 spots[] = {{-0.05f, 0.34f, 0}, {0.05f, 0.34f, 0}, {0, 0.43f, 0}};
    // Each spot gets all three shapes, so the same index in the three lists means the same place.
    // The boxes share the six face materials, so one change of tile shows on the whole cluster.
    for (const Vector3& at : spots) {
        tool->_fullBlocksPreview.push_back(Box(root, "PreviewFull", at, Vector3(0.09f), white, faces, layer));
        // Lowered by about a quarter of the full height, which puts the base of the half cube
        // level with that of the full one.
        tool->_halfBlocksPreview.push_back(Box(root, "PreviewHalf", at - Vector3(0, 0.022f, 0),
                                               {0.09f, 0.045f, 0.09f}, white, faces, layer));
        tool->_asteriskBlocksPreview.push_back(
            Box(root, "PreviewAsterisk", at, {0.09f, 0.09f, 0.015f}, white, faces, layer));
    }
    // The three shapes overlap at each spot, so only the full cubes begin visible.
    for (auto* set : {&tool->_halfBlocksPreview, &tool->_asteriskBlocksPreview})
        for (auto& e : *set) e->SetActive(false);
    // Sits on the root and does not loop: each Play gives about 12 glints (0.3 s at 40 per
    // second).
    auto* sparkle =
        Effect(root, true, false, 0.3f, 40, 0.06f, 0.6f, 0.5f, {0.8f, 0.7f, 1, 1}, {0.8f, 0.7f, 1, 0});
    sparkle->material = ParticleLooks::Glint();
    tool->_particle = sparkle;

    // The sway turns about the vertical axis, by 8 degrees, and the action is a single dip to -30
    // degrees on x, so the two clips drive different angles.
    tool->_animation = ToolClips(root, 2.4f, engine::AnimatedProperty::LocalEulerY, 8, 0.3f, "",
                                 engine::AnimatedProperty::LocalEulerX,
                                 engine::AnimationCurve({{0, 0}, {0.1f, -30}, {0.3f, 0}}));
}

}  // namespace

// Loads the list and searches it from the front, so the first entry with a matching id wins. An
// exception, a missing list and an unknown id have the same result, null, and callers need not
// tell them apart.
std::shared_ptr<engine::AudioClip> ToolContent::Sound(const std::string& id) {
    std::shared_ptr<AudioDataList> list;
    try {
        list = Resources::Load<AudioDataList>(SoundsAsset, SoundsBundle);
    } catch (...) {
        return nullptr;  // a scene built without the bundles: the tools stay silent
    }
    if (list)
        for (const AudioData& data : list->Sounds)
            if (data.Id == id) return data.Audio;
    return nullptr;
}

const std::array<ToolContent::Product, 6>& ToolContent::Products() {
    // Built on first use and kept for the rest of the program, so the returned reference stays
    // valid. The size is part of the type: a seventh product means changing the count here and in
    // the declaration.
    static const std::array<Product, 6> products{{{"tool_pickaxe", ToolKind::Pickaxe, "Pickaxe"},
                                                  {"tool_tnt", ToolKind::TNT, "Tnt"},
                                                  {"tool_drill", ToolKind::Drill, "Drill"},
                                                  {"tool_multiblock", ToolKind::MultiBlock, "MultiBlock"},
                                                  {"tool_tnt_futuristic", ToolKind::TNTFuturistic, "TntFuturistic"},
                                                  {"tool_robot_hand", ToolKind::RobotHand, "RobotHand"}}};
    return products;
}

std::string ToolContent::ThirdPersonModel(ToolKind kind) {
    // Kinds without a case, ToolKind::None among them, give an empty string. A new tool needs its
    // own case here as well as its templates in Register.
    switch (kind) {
        case ToolKind::Pickaxe: return PickaxeThirdPerson;
        case ToolKind::TNT: return TntThirdPerson;
        case ToolKind::Drill: return DrillThirdPerson;
        case ToolKind::MultiBlock: return MultiBlockThirdPerson;
        case ToolKind::TNTFuturistic: return TntFuturisticThirdPerson;
        case ToolKind::RobotHand: return RobotHandThirdPerson;
        default: return {};
    }
}

// Only stores the builders; no entity is made until a template is instantiated, and each instance
// runs its builder anew. Call it before anything asks for one of these names.
void ToolContent::Register(engine::Runtime& runtime) {
    // Empty hands: nothing in them, no abilities, always ready.
    for (const char* name : {EmptyHandsFirstPerson, EmptyHandsThirdPerson})
        runtime.RegisterTemplate(name, [](engine::Entity& root) {
            ToolsLayer(root);
            root.AddComponent<CharacterToolNone>();
        });
    // The flag is the only difference between the two views of a tool. It changes the length of
    // the action clip or, for the drill, how far the bit is pushed.
    runtime.RegisterTemplate(PickaxeFirstPerson, [](engine::Entity& root) { BuildPickaxe(root, true); });
    runtime.RegisterTemplate(PickaxeThirdPerson, [](engine::Entity& root) { BuildPickaxe(root, false); });
    runtime.RegisterTemplate(DrillFirstPerson, [](engine::Entity& root) { BuildDrill(root, true); });
    runtime.RegisterTemplate(DrillThirdPerson, [](engine::Entity& root) { BuildDrill(root, false); });
    // The look is a constant at namespace scope, so the lambda can use it without a capture and it
    // outlives the registration.
    runtime.RegisterTemplate(TntFirstPerson, [](engine::Entity& root) { BuildThrower(root, true, kTnt); });
    runtime.RegisterTemplate(TntThirdPerson, [](engine::Entity& root) { BuildThrower(root, false, kTnt); });
    runtime.RegisterTemplate(TntFuturisticFirstPerson,
                             [](engine::Entity& root) { BuildThrower(root, true, kTntFuturistic); });
    runtime.RegisterTemplate(TntFuturisticThirdPerson,
                             [](engine::Entity& root) { BuildThrower(root, false, kTntFuturistic); });
    runtime.RegisterTemplate(RobotHandFirstPerson, [](engine::Entity& root) { BuildRobotHand(root, true); });
    runtime.RegisterTemplate(RobotHandThirdPerson, [](engine::Entity& root) { BuildRobotHand(root, false); });
    runtime.RegisterTemplate(MultiBlockFirstPerson,
                             [](engine::Entity& root) { BuildMultiBlock(root, true); });
    runtime.RegisterTemplate(MultiBlockThirdPerson,
                             [](engine::Entity& root) { BuildMultiBlock(root, false); });
    // The second colour has alpha 0, here and in the effects below, so particles fade out instead
    // of popping away.
    runtime.RegisterTemplate(TntTrail, [](engine::Entity& root) {
        BuildTrail(root, {1, 0.75f, 0.3f, 1}, {1, 0.25f, 0.05f, 0});
    });
    runtime.RegisterTemplate(TntExplosion, [](engine::Entity& root) {
        BuildBlast(root, {1, 0.85f, 0.4f, 1}, {1, 0.2f, 0.05f, 0}, {0.35f, 0.33f, 0.3f, 0.8f});
    });
    runtime.RegisterTemplate(TntFuturisticTrail, [](engine::Entity& root) {
        BuildTrail(root, {0.6f, 0.95f, 1, 1}, {0.3f, 0.4f, 1, 0});
    });
    runtime.RegisterTemplate(TntFuturisticExplosion, [](engine::Entity& root) {
        BuildBlast(root, {0.7f, 0.95f, 1, 1}, {0.3f, 0.3f, 1, 0}, {0.3f, 0.35f, 0.45f, 0.8f});
    });
    // Takes just the root and needs no colours or view flag, so the function is registered
    // directly without a lambda.
    runtime.RegisterTemplate(ImpactSparks, BuildImpactSparks);
}

}  // namespace vg
