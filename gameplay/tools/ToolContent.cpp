#include "gameplay/tools/ToolContent.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/tools/CharacterToolPickaxe.h"
#include "gameplay/tools/ParticleLooks.h"

namespace vg {

using engine::Vector3;

namespace {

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

void BuildPickaxe(engine::Entity& root, bool firstPerson) {
    int layer = engine::LayerMask::NameToLayer("Tools");
    if (layer < 0) layer = 0;
    root.layer = layer;
    auto plain = std::make_shared<engine::Material>("character");
    Box(root, "Handle", {0, 0, 0}, {0.06f, 0.6f, 0.06f}, {140, 90, 50, 255}, {plain}, layer);
    Box(root, "Head", {0, 0.3f, 0}, {0.4f, 0.08f, 0.08f}, {150, 150, 160, 255}, {plain}, layer);

    auto* tool = root.AddComponent<CharacterToolPickaxe>();
    tool->_type = ToolKind::Pickaxe;
    tool->_canCreateBlock = true;
    tool->_canDestroyBlock = true;
    tool->_range = 6;
    std::vector<std::shared_ptr<engine::Material>> faces;
    for (auto* slot : {&tool->_topMaterial, &tool->_bottomMaterial, &tool->_leftMaterial,
                       &tool->_rightMaterial, &tool->_frontMaterial, &tool->_backMaterial}) {
        *slot = std::make_shared<engine::Material>("chunk");
        faces.push_back(*slot);
    }
    engine::Color32 white{255, 255, 255, 255};
    tool->_fullBlockMeshRenderer =
        Box(root, "PreviewFull", {0, 0.42f, 0}, Vector3(0.14f), white, faces, layer);
    tool->_halfBlockMeshRenderer =
        Box(root, "PreviewHalf", {0, 0.39f, 0}, {0.14f, 0.07f, 0.14f}, white, faces, layer);
    tool->_extrudedBlockMeshRenderer =
        Box(root, "PreviewExtruded", {0, 0.42f, 0}, {0.14f, 0.14f, 0.02f}, white, faces, layer);
    auto* sparkle = engine::Entity::Create("PreviewModel", &root);
    sparkle->GetTransform().SetLocalPosition({0, 0.42f, 0});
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
    particle->emissionRate = 40;
    particle->shapeRadius = 0.05f;
    particle->startColor = {0.85f, 0.8f, 0.72f, 0.9f};
    particle->endColor = {0.85f, 0.8f, 0.72f, 0};
    tool->_particle = particle;

    // "idle" sways gently; "interact" is the swing.
    auto* clips = root.AddComponent<engine::ClipPlayer>();
    auto idle = std::make_shared<engine::AnimationClip>("idle", 2.0f, true);
    idle->SetCurve("", engine::AnimatedProperty::LocalEulerX,
                   engine::AnimationCurve({{0, 0}, {1, 4}, {2, 0}}));
    auto interact = std::make_shared<engine::AnimationClip>("interact", firstPerson ? 0.3f : 0.35f, false);
    interact->SetCurve("", engine::AnimatedProperty::LocalEulerX,
                       engine::AnimationCurve({{0, 0}, {0.1f, -50}, {0.2f, 20}, {interact->length, 0}}));
    clips->AddClip(idle, "idle");
    clips->AddClip(interact, "interact");
    tool->_animation = clips;
}

}  // namespace

void ToolContent::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(PickaxeFirstPerson, [](engine::Entity& root) { BuildPickaxe(root, true); });
    runtime.RegisterTemplate(PickaxeThirdPerson, [](engine::Entity& root) { BuildPickaxe(root, false); });
}

}  // namespace vg
