/*
 * Builds the two NPC templates in code and registers them with the runtime. A builder paints boxes
 * of voxels with palette slots, turns them into meshes on jointed parts, adds an animator whose
 * clips turn those joints, and then adds behaviours and a controller wired to all of it. Part
 * names, trigger names and state names are plain strings shared between the models, the animator
 * controllers and the behaviours, so a renamed one has to change everywhere it is used.
 */
#include "gameplay/npc/NpcContent.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/motor/SimpleCharacterController.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "gameplay/character/BlobShadow.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/npc/LegacyNPCBehaviours.h"
#include "gameplay/npc/LegacyNPCControler.h"
#include "gameplay/npc/NPCBehaviours.h"
#include "gameplay/npc/NPCControler.h"
#include "gameplay/npc/NPCsData.h"
#include "gameplay/tools/ParticleLooks.h"
#include "world/vox/VOXCruncherGreedy.h"
#include "world/vox/VOXModel.h"
#include "world/vox/VoxData.h"

namespace vg {

using engine::Color32;
using engine::Entity;
using engine::Vector3;

namespace {

// One voxel is an eighth of a block.
constexpr float kVoxel = 0.125f;

// The palette slots the models paint with.
enum Paint : int32_t { Skin = 1, Shirt, Trousers, Hair, Eye, Boot, Fur, FurDark, Nose, Belt, Count };

// Slots without a named paint stay white. Slot 0 can't be used for a colour, because Box treats
// index 0 as an empty cell.
std::vector<Color32> Palette() {
    std::vector<Color32> p(256, Color32{255, 255, 255, 255});
    p[Skin] = {236, 190, 150, 255};
    p[Shirt] = {70, 150, 70, 255};
    p[Trousers] = {120, 85, 50, 255};
    p[Hair] = {90, 55, 30, 255};
    p[Eye] = {30, 25, 25, 255};
    p[Boot] = {60, 45, 35, 255};
    p[Fur] = {225, 170, 95, 255};
    p[FurDark] = {150, 100, 55, 255};
    p[Nose] = {40, 30, 30, 255};
    p[Belt] = {50, 40, 30, 255};
    return p;
}

// A box of voxels, painted by a rule over its cells (grid axes: y up, z toward the front).
template <class Paint>
VoxData Box(int sx, int sy, int sz, Paint paint) {
    // Cells for which the rule returns 0 or less stay empty. Within this template Paint means the
    // type of the rule and hides the enum of the same name.
    VoxData data(sx, sy, sz);
    for (int x = 0; x < sx; ++x)
        for (int y = 0; y < sy; ++y)
            for (int z = 0; z < sz; ++z)
                if (int32_t index = paint(x, y, z); index > 0) data.SetVoxel(x, y, z, index);
    return data;
}

// All parts of one NPC share this material, so a light set through one part's renderer shows on
// the whole model.
struct ModelLook {
    std::shared_ptr<engine::Material> material;  // one per NPC: the light is set on it
    std::vector<Color32> palette;
};

// A limb or body part: a pivot entity at `pivot` (the joint the animation turns) carrying the
// voxel mesh placed so that its cell `anchor` (in voxels, may be fractional) sits on the pivot.
Entity* Part(Entity& parent, const char* name, Vector3 pivot, const VoxData& voxels, Vector3 anchor,
             const ModelLook& look) {
    auto* joint = Entity::Create(name, &parent);
    joint->GetTransform().SetLocalPosition(pivot);
    // The mesh sits in a child named after the part plus "Mesh"; the builders look up "BodyMesh"
    // by that name to give the controller its renderer.
    auto* mesh = Entity::Create(std::string(name) + "Mesh", joint);
    // Moves the mesh back by the anchor in world units. A villager leg with anchor {1, 6, 1}
    // shifts by {-0.125, -0.75, -0.125}, so the centre of its top face lies on the hip and the leg
    // hangs below it.
    mesh->GetTransform().SetLocalPosition(-anchor * kVoxel);
    const VOXModel model = VOXCruncherGreedy::CalcVoxelCruncher(voxels, look.palette);
    mesh->AddComponent<engine::MeshFilter>()->mesh = model.CreateMesh(name, Vector3(kVoxel));
    mesh->AddComponent<engine::MeshRenderer>()->sharedMaterials = {look.material};
    return joint;
}

// Each call makes a new material and palette texture, which is what keeps one NPC's light from
// changing another's.
ModelLook Look(const std::vector<Color32>& palette) {
    ModelLook look;
    look.palette = palette;
    look.material = std::make_shared<engine::Material>(engine::shaders::kModelLit);
    look.material->SetTexture("_MainTex", VOXModel::CreatePaletteTexture(palette));
    look.material->SetFloat("_AmbientLight", 1);
    return look;
}

// Builds a clip that swings each part through one sine period, sampled at the quarters. Amplitude
// 35 over 0.7 seconds gives 0, 35, 0, -35, 0 degrees at 0, 0.175, 0.35, 0.525 and 0.7. The first
// and last keys agree, so a loop has no jump, and a negative amplitude puts a part in opposite
// phase.
std::shared_ptr<engine::AnimationClip> Swing(
    const std::string& name, std::vector<std::pair<const char*, float>> parts, float length, bool loop,
    engine::AnimatedProperty axis = engine::AnimatedProperty::LocalEulerX) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    for (auto [path, amplitude] : parts) {
        std::vector<engine::Keyframe> keys;
        for (int i = 0; i <= 4; ++i)
            keys.emplace_back(length * float(i) / 4, amplitude * std::sin(2 * engine::kPi * float(i) / 4));
        clip->SetCurve(path, axis, engine::AnimationCurve(keys));
    }
    return clip;
}

// Transitions either wait for their conditions or, with an empty list and exitTime set, leave the
// state once its clip has played.
engine::AnimatorTransition To(const char* destination, std::vector<engine::AnimatorCondition> conditions,
                              bool exitTime = false) {
    engine::AnimatorTransition t;
    t.destination = destination;
    t.conditions = std::move(conditions);
    t.hasExitTime = exitTime;
    t.duration = 0.1f;
    return t;
}

// The villager's states: idle, walking, falling and two interactions chosen by an index.
std::shared_ptr<engine::AnimatorController> VillagerController() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Villager";
    for (const char* b : {"isMoving", "onAir", "onFloor", "Falling"})
        c->AddParameter(b, AnimatorParameterType::Bool);
    c->AddParameter("InteractionIndex", AnimatorParameterType::Int);
    c->AddParameter("Interact", AnimatorParameterType::Trigger);
    auto& base = c->AddLayer("Base");
    base.AddState("Idle", Swing("npc_idle", {{"ArmL", 4}, {"ArmR", -4}}, 2.4f, true));
    base.AddState("Walk",
                  Swing("npc_walk", {{"LegL", 35}, {"LegR", -35}, {"ArmL", -25}, {"ArmR", 25}}, 0.7f, true));
    base.AddState("Fall", Swing("npc_fall", {{"ArmL", 30}, {"ArmR", 30}}, 0.5f, true,
                                engine::AnimatedProperty::LocalEulerZ));
    // A wave of the right arm held high; a little hop with both arms up.
    auto wave = std::make_shared<engine::AnimationClip>("npc_wave", 1.2f, false);
    // Keys are pairs of time and degrees. The last one returns the arm to 0 exactly at the clip's
    // length of 1.2, so going back to Idle starts from a lowered arm.
    wave->SetCurve(
        "ArmR", engine::AnimatedProperty::LocalEulerZ,
        engine::AnimationCurve({{0, 0}, {0.2f, 150}, {0.45f, 120}, {0.7f, 160}, {0.95f, 120}, {1.2f, 0}}));
    base.AddState("Wave", wave);
    auto cheer = std::make_shared<engine::AnimationClip>("npc_cheer", 1.0f, false);
    // The sign mirrors the turn about z, so both arms go up on their own side; they are held at
    // 160 degrees from 0.25 to 0.75.
    for (auto [arm, sign] : {std::pair{"ArmL", -1.f}, std::pair{"ArmR", 1.f}})
        cheer->SetCurve(arm, engine::AnimatedProperty::LocalEulerZ,
                        engine::AnimationCurve({{0, 0}, {0.25f, 160 * sign}, {0.75f, 160 * sign}, {1, 0}}));
    // The curve sets the local height itself, not an offset, so its resting value 0.75 must equal
    // the height of the Body pivot in BuildVillager. The hop peaks at 0.95, which is 0.2 above
    // rest.
    cheer->SetCurve("Body", engine::AnimatedProperty::LocalPositionY,
                    engine::AnimationCurve({{0, 0.75f}, {0.3f, 0.95f}, {0.6f, 0.75f}, {1, 0.75f}}));
    base.AddState("Cheer", cheer);
    base.defaultState = "Idle";
    // Both conditions must hold: the trigger starts the interaction and the index picks the clip,
    // 1 for Wave and 2 for Cheer. The index range has to agree with _numberOfInteractionAnimations
    // in BuildVillager; another index matches neither transition.
    base.anyStateTransitions.push_back(To("Wave", {{AnimatorConditionMode::If, "Interact"},
                                                   {AnimatorConditionMode::Equals, "InteractionIndex", 1}}));
    base.anyStateTransitions.push_back(To("Cheer", {{AnimatorConditionMode::If, "Interact"},
                                                    {AnimatorConditionMode::Equals, "InteractionIndex", 2}}));
    base.anyStateTransitions.push_back(To("Fall", {{AnimatorConditionMode::If, "Falling"}}));
    base.FindState("Idle")->transitions.push_back(To("Walk", {{AnimatorConditionMode::If, "isMoving"}}));
    base.FindState("Walk")->transitions.push_back(To("Idle", {{AnimatorConditionMode::IfNot, "isMoving"}}));
    base.FindState("Fall")->transitions.push_back(To("Idle", {{AnimatorConditionMode::IfNot, "Falling"}}));
    // The interaction clips don't loop and have no condition to leave on, so they return to Idle
    // by exit time.
    for (const char* s : {"Wave", "Cheer"}) base.FindState(s)->transitions.push_back(To("Idle", {}, true));
    return c;
}

// The pup's states, all reached by triggers.
std::shared_ptr<engine::AnimatorController> PupController() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Pup";
    for (const char* t : {"Sit", "Walk", "Run", "Fall", "Bark"})
        c->AddParameter(t, AnimatorParameterType::Trigger);
    auto& base = c->AddLayer("Base");
    // Turning about y wags the tail from side to side; the Fall clip keeps the default x axis and
    // moves it up and down.
    base.AddState("Sit", Swing("pup_sit", {{"Tail", 25}}, 0.8f, true, engine::AnimatedProperty::LocalEulerY));
    // Diagonal legs share a sign and move together, as in a trot. In the Run clip the front pair
    // swings against the back pair instead.
    base.AddState("Walk", Swing("pup_walk", {{"LegFL", 30}, {"LegBR", 30}, {"LegFR", -30}, {"LegBL", -30}},
                                0.5f, true));
    base.AddState(
        "Run", Swing("pup_run", {{"LegFL", 45}, {"LegFR", 45}, {"LegBL", -45}, {"LegBR", -45}}, 0.3f, true));
    base.AddState("Fall", Swing("pup_fall", {{"Tail", 40}}, 0.4f, true));
    auto bark = std::make_shared<engine::AnimationClip>("pup_bark", 0.8f, false);
    // Two quick tosses of the head, at 0.15 and 0.45, then a rest until the clip ends at 0.8.
    bark->SetCurve(
        "Head", engine::AnimatedProperty::LocalEulerX,
        engine::AnimationCurve({{0, 0}, {0.15f, -25}, {0.3f, 0}, {0.45f, -25}, {0.6f, 0}, {0.8f, 0}}));
    base.AddState("Bark", bark);
    base.defaultState = "Sit";
    // Each trigger has the same name as the state it leads to, so one string serves as both, and
    // the animation names given to the pup's behaviours and controller must come from this list.
    for (const char* t : {"Sit", "Walk", "Run", "Fall", "Bark"})
        base.anyStateTransitions.push_back(To(t, {{AnimatorConditionMode::If, t}}));
    base.FindState("Bark")->transitions.push_back(To("Sit", {}, true));
    return c;
}

// The disc under the NPC; the controller sets its light.
BlobShadow* Shadow(Entity& root, float size) {
    // The holder is raised by 0.1 so that the disc doesn't coincide with the ground, and the quad
    // beneath it is turned by 90 degrees to lie flat.
    auto* shadow = Entity::Create("BlobShadow", &root);
    shadow->GetTransform().SetLocalPosition({0, 0.1f, 0});
    auto* quad = Entity::Create("ShadowQuad", shadow);
    quad->GetTransform().SetLocalScale(Vector3(size));
    quad->GetTransform().SetLocalRotation(engine::QuaternionFromEuler({90, 0, 0}));
    quad->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Quad();
    quad->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        // Copies the common shadow material, so that changes made to this NPC's shadow don't reach
        // the others.
        std::make_shared<engine::Material>(*CharacterContent::ShadowMaterial())};
    auto* blob = shadow->AddComponent<BlobShadow>();
    blob->_model = quad;
    return blob;
}

// A few bright sparks over the head when the NPC is tapped.
Entity* Sparkles(Entity& root, float height) {
    auto* e = Entity::Create("InteractionSparkles", &root);
    e->GetTransform().SetLocalPosition({0, height, 0});
    auto* sparks = e->AddComponent<engine::ParticleSystem>();
    // A single burst: 40 particles a second for 0.3 seconds gives about 12 sparks.
    sparks->loop = false;
    sparks->duration = 0.3f;
    sparks->emissionRate = 40;
    sparks->startLifetime = 0.8f;
    sparks->startSpeed = 1.2f;
    sparks->startSize = 0.15f;
    sparks->material = ParticleLooks::GlowPuff();
    sparks->startColor = {1, 0.95f, 0.5f, 1};
    // Same colour as the start but with alpha 0, so the sparks fade out without changing hue.
    sparks->endColor = {1, 0.95f, 0.5f, 0};
    // Stays inactive until it is needed; the builders hand the entity to the interact behaviour as
    // its _particleFeedback.
    e->SetActive(false);
    return e;
}

// Tags the root and gives it its mover, which is returned through the reference so that the
// builder can pass it on to the controller.
Entity& Body(Entity& root, engine::SimpleCharacterController*& mover, float radius, float height) {
    root.tag = NpcControllerCore::NpcTag;
    mover = root.AddComponent<engine::SimpleCharacterController>();
    mover->radius = radius;
    mover->height = height;
    // Half the height puts the bottom of the shape at the root's origin, which is thus the NPC's
    // feet: a height of 1.9 gives a centre at 0.95.
    mover->center = {0, height * 0.5f, 0};
    // Enough to climb half a block (0.5) but not a full one (1).
    mover->stepOffset = 0.55f;
    return root;
}

// Parts stack by voxel counts: legs of 6 cells reach 0.75, the body's 5 cells end at 1.375 and the
// head's 4 cells at 1.875, just within the mover's height of 1.9. Changing the size of a box means
// moving the pivots above it.
void BuildVillager(Entity& root) {
    const ModelLook look = Look(Palette());
    engine::SimpleCharacterController* mover = nullptr;
    Body(root, mover, 0.35f, 1.9f);
    auto* model = Entity::Create("Model", &root);
    // Legs hang from the hips, arms from the shoulders; the head sits on the body.
    auto leg = Box(2, 6, 2, [](int, int y, int) { return y == 0 ? Boot : Trousers; });
    // Each leg is 0.25 wide, so pivots at -0.125 and 0.125 make the two meet at the middle.
    Part(*model, "LegL", {-0.125f, 0.75f, 0}, leg, {1, 6, 1}, look);
    Part(*model, "LegR", {0.125f, 0.75f, 0}, leg, {1, 6, 1}, look);
    auto* body = Part(*model, "Body", {0, 0.75f, 0},
                      Box(4, 5, 2, [](int, int y, int) { return y == 0 ? Belt : Shirt; }), {2, 0, 1}, look);
    // y counts from the bottom, so the upper two of the five cells are sleeve and the lower three
    // are bare.
    auto arm = Box(2, 5, 2, [](int, int y, int) { return y >= 3 ? Shirt : Skin; });
    // 0.375 is half the body's width (0.25) plus half the arm's (0.125), which sets the arm flush
    // against the side.
    Part(*model, "ArmL", {-0.375f, 1.375f, 0}, arm, {1, 5, 1}, look);
    Part(*model, "ArmR", {0.375f, 1.375f, 0}, arm, {1, 5, 1}, look);
    Part(*model, "Head", {0, 1.375f, 0},
         Box(4, 4, 4,
             [](int x, int y, int z) {
                 // Hair covers the top layer and the back except its lowest row. It is tested
                 // first, so it wins over the other paints where rules meet.
                 if (y == 3 || (z == 0 && y >= 1)) return Hair;
                 // z = 3 is the front face; the eyes are its outer cells in the row just below the
                 // hair.
                 if (z == 3 && y == 2 && (x == 0 || x == 3)) return Eye;
                 return Skin;
             }),
         {2, 0, 2}, look);

    auto* animator = root.AddComponent<engine::Animator>();
    animator->controller = VillagerController();
    auto* source = root.AddComponent<engine::AudioSource>();

    auto* idle = root.AddComponent<Idle>();
    idle->_minDuration = 2;
    idle->_maxDuration = 4;
    idle->_sound = {CharacterContent::Tone("npc_hum", 330, 0.4f, 0.1f)};
    idle->_chanceToPlaySound = 30;
    auto* wander = root.AddComponent<Wander>();
    wander->_minDuration = 3;
    wander->_maxDuration = 6;
    wander->_speed = 1.5f;
    wander->_angularSpeed = 3;
    wander->_avoidObstacleDistance = 1.5f;
    wander->_wanderArea = {4, 4};
    auto* interact = root.AddComponent<Interact>();
    interact->_minDuration = 1.5f;
    interact->_numberOfInteractionAnimations = 2;
    interact->_sound = {CharacterContent::Tone("npc_hello", 520, 0.35f, 0.05f),
                        CharacterContent::Tone("npc_yay", 660, 0.3f, 0.05f)};
    interact->_soundDelay = 0.2f;
    interact->_particleFeedback = Sparkles(root, 2.1f);
    // Behaviours start disabled because the controller decides which one runs, beginning with the
    // default that Init enables.
    for (NPCBehaviour* b : std::initializer_list<NPCBehaviour*>{idle, wander, interact}) b->SetEnabled(false);

    auto* controller = root.AddComponent<NPCControler>();
    // Wandering is listed twice as a weight: a uniform draw over these three entries gives it two
    // times in three. The interaction is left out, so such a draw can't pick it; the controller
    // gets it separately.
    controller->_npcBehaviours = {idle, wander, wander};
    controller->_animator = animator;
    // Visibility is judged by the body's renderer alone, standing for the whole model.
    controller->_renderer = body->Find("BodyMesh")->GetComponent<engine::MeshRenderer>();
    controller->_defaultBehaviour = wander;
    controller->_idleBehaviour = idle;
    controller->_interactBehaviour = interact;
    controller->_characterController = mover;
    controller->_blobShadow = Shadow(root, 0.9f);
    controller->_fallAnimation = "Falling";
    controller->_audioSource = source;
}

// Follows the same steps as the villager, with the older family's controller and behaviours. The
// legs are 2 cells (0.25) high, which is also the height of the body's pivot.
void BuildPup(Entity& root) {
    const ModelLook look = Look(Palette());
    engine::SimpleCharacterController* mover = nullptr;
    Body(root, mover, 0.3f, 0.75f);
    auto* model = Entity::Create("Model", &root);
    auto* body =
        Part(*model, "Body", {0, 0.25f, 0},
             Box(3, 3, 6, [](int, int y, int z) { return y == 2 && z > 1 && z < 4 ? FurDark : Fur; }),
             {1.5f, 0, 3}, look);
    auto leg = Box(1, 2, 1, [](int, int, int) { return FurDark; });
    // Front is positive z, so the LegF pair lies at 0.3 and the LegB pair at -0.3; these names are
    // the paths the walk and run clips use.
    for (auto [name, x, z] : {std::tuple{"LegFL", -0.125f, 0.3f}, std::tuple{"LegFR", 0.125f, 0.3f},
                              std::tuple{"LegBL", -0.125f, -0.3f}, std::tuple{"LegBR", 0.125f, -0.3f}})
        Part(*model, name, {x, 0.25f, z}, leg, {0.5f, 2, 0.5f}, look);
    // Anchored at its back face, so the head reaches forward from the neck and nods around it. The
    // body ends at z = 0.375, so a pivot at 0.35 sinks the head in slightly and leaves no gap.
    Part(*model, "Head", {0, 0.5f, 0.35f},
         Box(3, 3, 3,
             [](int x, int y, int z) {
                 // z = 0 is the back of the head, so the ears are the two rear corners of the top
                 // layer.
                 if (y == 2 && (x == 0 || x == 2) && z == 0) return FurDark;  // ears
                 if (z == 2 && y == 1 && x == 1) return Nose;
                 if (z == 2 && y == 2 && x != 1) return Eye;
                 return Fur;
             }),
         {1.5f, 0, 0}, look);
    // Anchored at its front end (z = 3) on the body's rear face at -0.375, so the tail points
    // backward and wags around its root.
    Part(*model, "Tail", {0, 0.55f, -0.375f}, Box(1, 1, 3, [](int, int, int) { return FurDark; }),
         {0.5f, 0, 3}, look);

    auto* animator = root.AddComponent<engine::Animator>();
    animator->controller = PupController();
    auto* source = root.AddComponent<engine::AudioSource>();

    auto* follow = root.AddComponent<LegacyFollow>();
    // These are trigger names of PupController; a name it doesn't declare would start no state.
    follow->_idleAnimation = "Sit";
    follow->_walkAnimation = "Walk";
    follow->_runAnimation = "Run";
    follow->_walkSpeed = 2;
    follow->_runSpeed = 4.5f;
    follow->_angularSpeed = 4;
    follow->_avoidObstacleDistance = 1.5f;
    auto* interact = root.AddComponent<LegacyInteract>();
    interact->_minDuration = 1;
    interact->_interactAnimation = {"Bark"};
    interact->_sound = {CharacterContent::Tone("pup_bark", 420, 0.2f, 0.35f)};
    interact->_soundDelay = 0.1f;
    interact->_particleFeedback = Sparkles(root, 1.0f);
    follow->SetEnabled(false);
    interact->SetEnabled(false);

    auto* controller = root.AddComponent<LegacyNPCControler>();
    // With one entry a draw always gives following; barking is entered through _interactBehaviour
    // only.
    controller->_npcBehaviours = {follow};
    controller->_animator = animator;
    controller->_renderer = body->Find("BodyMesh")->GetComponent<engine::MeshRenderer>();
    controller->_defaultBehaviour = follow;
    controller->_interactBehaviour = interact;
    controller->_characterController = mover;
    controller->_blobShadow = Shadow(root, 0.7f);
    controller->_fallAnimation = "Fall";
    controller->_audioSource = source;
}

}  // namespace

// Has to run before NPC lists are read and NPCs are made: NPCFactory skips entries whose template
// isn't registered yet.
void NpcContent::Register(engine::Runtime& runtime) {
    RegisterNpcAssetTypes();
    runtime.RegisterTemplate(VillagerTemplate, BuildVillager);
    runtime.RegisterTemplate(PupTemplate, BuildPup);
}

}  // namespace vg
