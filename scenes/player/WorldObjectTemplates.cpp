#include "scenes/player/WorldObjectTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "scenes/player/ModelParts.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/player/PlayerSceneWiring.h"
#include "ui/pooling/AutoDestroy.h"
#include "world/effects/Electric.h"
#include "world/effects/EnergyFieldFX.h"
#include "world/effects/FadeOnContact.h"
#include "world/effects/ForceField.h"
#include "world/effects/SetParticleRenderQueue.h"
#include "world/portal/WorldPortal.h"

namespace vg {
namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector3;

// Where the objects stand: the open field west of the house, between the stepped hill and the
// pond, where the meadow's ground (its grass layer's top) is at height 10 and no tree grows. The
// portal's ring faces north and south; the arc stands west of it, the gate east of it, its
// approach on the south side.
constexpr float kGround = 10;
const Vector3 kPortalAt{8.5f, kGround, 24.5f};
const Vector3 kArcAt{4.f, kGround, 24.5f};
const Vector3 kGateAt{13.5f, kGround, 24.5f};
const Vector3 kToadstoolAt{3.5f, kGround, 21.5f};
// The portal's destinations, one cell above the ground there: up on the lava ledge, on top of
// the stepped hill, and the open meadow in the east.
const std::vector<Vector3> kPortalDestinations = {{38.5f, 18, 12.5f}, {10.5f, 16, 10.5f}, {44.5f, 11, 33.5f}};

constexpr Color32 kStone{150, 150, 160, 255}, kPortalGlow{175, 95, 255, 255}, kMetal{110, 115, 125, 255},
    kFieldGlow{90, 220, 255, 255}, kPorcelain{235, 235, 225, 255};

// Unlit parts glow: the world's light never darkens them.
const char* const kGlowing = engine::shaders::kUnlitColor;

std::shared_ptr<engine::Material> Particles(Color32 color) {
    auto material = std::make_shared<engine::Material>(engine::shaders::kParticlesAdditive);
    material->renderQueue = engine::kQueueTransparent;
    material->SetColor("_Color", engine::Vector4(color.r, color.g, color.b, color.a) / 255.f);
    return material;
}

// The portal's violet sparks: drifting round the ring all the time, or one burst round an
// arriving player. Either draws in the world objects' render queue once it runs.
void PortalSparks(Entity& entity, bool burst) {
    auto* particles = entity.AddComponent<engine::ParticleSystem>();
    particles->loop = !burst;
    particles->playOnAwake = !burst;
    if (burst) particles->duration = 0.3f;
    particles->emissionRate = burst ? 150.f : 30.f;
    particles->maxParticles = 60;
    particles->startLifetime = burst ? 0.9f : 1.2f;
    particles->startSpeed = burst ? 2.5f : 0.4f;
    particles->startSize = burst ? 0.16f : 0.18f;
    particles->shapeRadius = burst ? 0.5f : 1.1f;
    particles->coneAngle = 180;
    particles->startColor = {0.85f, 0.6f, 1, 1};
    particles->endColor = {0.5f, 0.3f, 1, 0};
    particles->material = Particles(kPortalGlow);
    auto* queue = entity.AddComponent<SetParticleRenderQueue>();
    queue->_renderer = particles;
    queue->_renderQueue = WorldObjectTemplates::ParticleRenderQueue;
}

// A glowing ring standing upright on a stone plinth, with sparks drifting inside it; stepping
// through it sends the player away.
void BuildPortal(Entity& root) {
    root.GetTransform().SetLocalPosition(kPortalAt);
    ModelParts::Box("Plinth", root, {{0, 0.1f, 0}, {3.4f, 0.2f, 1.f}, kStone});
    constexpr int kSegments = 16;
    constexpr float kRadius = 1.5f, kCentreY = 1.8f, kPi = 3.14159265f;
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2 * kPi * float(i) / kSegments;
        Entity* segment =
            ModelParts::Box(("Ring" + std::to_string(i)).c_str(), root,
                            {{kRadius * std::cos(angle), kCentreY + kRadius * std::sin(angle), 0},
                             {0.62f, 0.28f, 0.3f},
                             kPortalGlow},
                            kGlowing);
        // Each segment lies along the circle.
        segment->GetTransform().SetLocalRotation(engine::Quaternion(Vector3(0, 0, angle + kPi / 2)));
    }
    Entity* swirl = Entity::Create("Swirl", &root);
    swirl->GetTransform().SetLocalPosition({0, kCentreY, 0});
    PortalSparks(*swirl, false);

    // The volume inside the ring, from just above the plinth to the top of the ring.
    auto* volume = root.AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->center = {0, 1.45f, 0};
    volume->size = {2.f, 2.5f, 0.8f};
    auto* portal = root.AddComponent<WorldPortal>();
    portal->_teleportSpawnPoints = kPortalDestinations;
    portal->_teleportSound = PlayerSceneWiring::InterfaceSound(WorldObjectTemplates::TeleportSound);
    portal->_teleportFx = WorldObjectTemplates::TeleportSparkles;
}

// A short burst of sparks round the player on arrival; it goes back to the pool after its sparks
// have died out.
void BuildTeleportSparkles(Entity& root) {
    PortalSparks(root, true);
    root.AddComponent<AutoDestroy>()->_time = 1.2f;
}

// Two posts with glowing caps and an invisible wall between them: walking into it, the player
// bumps into the field, which ripples where they face it.
void BuildForceFieldGate(Entity& root) {
    root.GetTransform().SetLocalPosition(kGateAt);
    for (float x : {-2.f, 2.f}) {
        ModelParts::Box("Post", root, {{x, 1.6f, 0}, {0.4f, 3.2f, 0.4f}, kMetal});
        ModelParts::Box("Cap", root, {{x, 3.35f, 0}, {0.5f, 0.3f, 0.5f}, kFieldGlow}, kGlowing);
    }
    ModelParts::Box("Sill", root, {{0, 0.05f, 0}, {3.6f, 0.1f, 0.3f}, kFieldGlow}, kGlowing);
    // The wall reaches below the grass: the field's ray starts at the player's feet.
    Entity* wall = Entity::Create("Field", &root);
    wall->layer = PlayerScene::IgnoreWorldLayer;
    wall->GetTransform().SetLocalPosition({0, 1.5f, 0});
    wall->AddComponent<engine::BoxCollider>()->size = {3.6f, 3.6f, 0.2f};

    // The ripple: a thin square lying flat in its own space, which the field stands up in the
    // wall's plane; its dissolve runs from 0 to past 1 in two thirds of a second.
    Entity* fxEntity = Entity::Create("EnergyField", &root);
    auto dissolve = std::make_shared<engine::Material>("FX/Dissolve");
    dissolve->renderQueue = engine::kQueueTransparent;
    dissolve->SetColor("_Color", {0.4f, 0.9f, 1, 0.55f});
    dissolve->SetFloat(EnergyFieldFX::kDissolved, 0);
    Entity* ripple =
        ModelParts::Box("Ripple", *fxEntity, {{0, 0, 0}, {1.6f, 0.02f, 1.6f}, kFieldGlow}, kGlowing);
    ripple->GetComponent<engine::MeshRenderer>()->sharedMaterials = {dissolve};
    auto* fx = fxEntity->AddComponent<EnergyFieldFX>();
    fx->_material = dissolve;
    fx->_speed = 1.5f;
    fxEntity->SetActive(false);

    // The approach on the south side, two cells deep, where the player's ray reaches the wall.
    auto* approach = root.AddComponent<engine::BoxCollider>();
    approach->isTrigger = true;
    approach->center = {0, 1.5f, -1.1f};
    approach->size = {3.6f, 3.f, 2.f};
    auto* field = root.AddComponent<ForceField>();
    field->_fieldFx = fx;
    field->_xAligned = false;  // the wall runs along x
    // The ripple centred at the player's chest rather than their feet.
    field->_heightOffset = 1.2f;
}

// Two poles with an arc crackling between their tops.
void BuildElectricArc(Entity& root) {
    root.GetTransform().SetLocalPosition(kArcAt);
    const Vector3 tops[] = {{-1.25f, 2.15f, 0}, {1.25f, 2.15f, 0}};
    std::vector<Entity*> ends;
    for (const Vector3& top : tops) {
        ModelParts::Box("Pole", root, {{top.x, 1.f, 0}, {0.18f, 2.f, 0.18f}, kMetal});
        ModelParts::Box("Insulator", root, {{top.x, 2.05f, 0}, {0.3f, 0.1f, 0.3f}, kPorcelain});
        Entity* end = Entity::Create(ends.empty() ? "EndA" : "EndB", &root);
        end->GetTransform().SetLocalPosition(top);
        ends.push_back(end);
    }
    Entity* arcEntity = Entity::Create("Arc", &root);
    auto* line = arcEntity->AddComponent<engine::LineRenderer>();
    line->material = Particles({150, 215, 255, 255});
    line->SetWidth(0.08f);
    line->SetColor({0.7f, 0.9f, 1, 1});
    auto* arc = arcEntity->AddComponent<Electric>();
    arc->_lineRenderer = line;
    arc->transformPointA = ends[0];
    arc->transformPointB = ends[1];
}

// A toadstool on the grass; a block placed into its cell (the chunk's collider reaching into its
// volume) makes it fade out and disappear.
void BuildToadstool(Entity& root) {
    root.GetTransform().SetLocalPosition(kToadstoolAt);
    const std::pair<const char*, BoxPart> parts[] = {
        {"Stem", {{0, 0.2f, 0}, {0.22f, 0.4f, 0.22f}, kPorcelain}},
        {"Cap", {{0, 0.45f, 0}, {0.6f, 0.16f, 0.6f}, {200, 45, 40, 255}}},
        {"Spot", {{0.12f, 0.54f, 0.1f}, {0.1f, 0.03f, 0.1f}, kPorcelain}},
        {"Spot", {{-0.14f, 0.54f, -0.06f}, {0.08f, 0.03f, 0.08f}, kPorcelain}}};
    auto* fade = root.AddComponent<FadeOnContact>();
    for (const auto& [name, part] : parts) {
        Entity* e = ModelParts::Box(name, root, part);
        auto* renderer = e->GetComponent<engine::MeshRenderer>();
        // Drawn with the see-through faces, so that lowering its alpha shows.
        renderer->sharedMaterials[0]->renderQueue = engine::kQueueTransparent;
        fade->_renderers.push_back(renderer);
    }
    // Just wider than its cell, and clear of the ground below: only a block placed into the cell
    // (or right against it) reaches in.
    auto* volume = root.AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->center = {0, 0.65f, 0};
    volume->size = {1.1f, 1.f, 1.1f};
    fade->_speed = 1;
}

}  // namespace

void WorldObjectTemplates::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(MeadowPortal, BuildPortal);
    runtime.RegisterTemplate(TeleportSparkles, BuildTeleportSparkles);
    runtime.RegisterTemplate(MeadowForceFieldGate, BuildForceFieldGate);
    runtime.RegisterTemplate(MeadowElectricArc, BuildElectricArc);
    runtime.RegisterTemplate(MeadowToadstool, BuildToadstool);
}

}  // namespace vg
