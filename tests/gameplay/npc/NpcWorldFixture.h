/*
 * Builds NPCs the way the game does, from templates through the factory, and lets a test watch
 * them. A test first registers a template from a configuration, then makes the NPC, which runs the
 * factory's routine and one frame, and then steps time or taps. The recording controllers pass
 * each call on to the real ones and note it, while the listener and the progress list take what
 * the factory and the NPCs report. The NPCs are children of the factory's entity, so destroying
 * that entity removes them before the world goes.
 */
#pragma once
// A small real world for the NPCs: the block-work world (stone up to y = 2) with the camera as
// the main camera, the player's feet as the "Player" target, an NPC factory, and test NPCs built
// from a configuration: the current family (idle, wander, interact) or the older one (idle,
// wander, interact, follow), with controllers that record what they are asked to do.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/motor/SimpleCharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "gameplay/character/BlobShadow.h"
#include "gameplay/npc/LegacyNPCBehaviours.h"
#include "gameplay/npc/LegacyNPCControler.h"
#include "gameplay/npc/NPCBehaviours.h"
#include "gameplay/npc/NPCControler.h"
#include "gameplay/npc/NPCFactory.h"
#include "gameplay/npc/NPCsData.h"
#include "tests/gameplay/GameplayWorldFixture.h"
#include "world/controller/INPCListener.h"

namespace npctest {

using engine::Vector3;

// Records the triggers, sounds and finished behaviours on top of the real controller.
class RecordingNpc : public vg::NPCControler {
public:
    // The real controller goes first, so CurrentAnimation() already names the new trigger when it
    // is counted.
    void SetAnimationTriggerProperty(const std::string& animation) override {
        NPCControler::SetAnimationTriggerProperty(animation);
        ++triggers[CurrentAnimation()];
    }
    // Counts requests. A sound is noted whether or not the audio source goes on to play it.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override {
        ++sounds;
        NPCControler::PlaySound(clip);
    }
    // The real controller picks the next behaviour inside the middle call. The one that ended is
    // therefore noted before it and the new one after it, which makes `finished` and `chosen` two
    // different records.
    void OnBehaviourFinished(vg::NPCBehaviour& b) override {
        finished.push_back(Kind(&b));
        NPCControler::OnBehaviourFinished(b);
        chosen.push_back(Kind(CurrentBehaviour()));
    }
    // A null behaviour fails all three casts and is recorded as "none".
    static std::string Kind(const vg::NPCBehaviour* b) {
        if (dynamic_cast<const vg::Idle*>(b)) return "Idle";
        if (dynamic_cast<const vg::Wander*>(b)) return "Wander";
        if (dynamic_cast<const vg::Interact*>(b)) return "Interact";
        return "none";
    }
    std::map<std::string, int> triggers;
    int sounds = 0;
    std::vector<std::string> finished, chosen;
};

class RecordingLegacyNpc : public vg::LegacyNPCControler {
public:
    void PlayAnimation(const std::string& animation) override {
        LegacyNPCControler::PlayAnimation(animation);
        // Counts calls, even when the same animation is asked for again. A behaviour that repeated
        // its request in each frame would show up as a high number.
        ++triggers[CurrentAnimation()];
    }
    std::map<std::string, int> triggers;
};

// The factory is given the address of the fixture's listener, which outlives the NPCs because
// TearDown destroys them first.
struct Listener : vg::INPCListener {
    void OnNpcInteraction(const std::string& npc) override { heard.push_back(npc); }
    std::vector<std::string> heard;
};

// The configuration of the current-family test NPC; `pool` names behaviours by kind.
struct NpcConfig {
    // Names outside the three known kinds become null entries, as does "Interact" when
    // `withInteract` is false.
    std::vector<std::string> pool{"Idle", "Wander"};
    std::string defaultBehaviour = "Wander";
    bool withInteract = true;
    bool haltOnInteraction = false;
    // The durations are set as both minimum and maximum where a behaviour has both, so a test can
    // work out to the frame when it ends.
    float idleDuration = 1;
    float wanderDuration = 2;
    float interactDuration = 1;
    float soundDelay = 0.2f;
    int interactionAnimations = 3;
    int idleSoundChance = 0;
    int idleSounds = 0;
    uint64_t seed = 7;
    // Called last in the template, so it can override anything set before it.
    std::function<void(engine::Entity&)> tweak;
};

// The older family: a wanderer (or follower) that interacts.
struct LegacyConfig {
    // Compared with "Follow" alone; any other text gives the wanderer.
    std::string defaultBehaviour = "LegacyWander";
    float wanderDuration = 0.5f;
    float interactDuration = 1;
};

class NpcWorld : public gameplaytest::GameplayWorld {
protected:
    static constexpr const char* NpcTemplate = "TestNpc";
    static constexpr const char* LegacyTemplate = "TestLegacyNpc";

    void SetUp() override {
        // Comes first because the camera entity and the feet tagged below belong to the base
        // fixture.
        GameplayWorld::SetUp();
        Mesh();
        cameraEntity->tag = "MainCamera";
        feet->tag = "Player";
        factoryEntity = engine::Entity::Create("NPCs");
        factory = factoryEntity->AddComponent<vg::NPCFactory>();
    }
    void TearDown() override {
        // The factory's entity takes its NPCs with it while the world they stand in still exists.
        rt.DestroyImmediate(factoryEntity);
        GameplayWorld::TearDown();
    }

    static std::shared_ptr<engine::AnimatorController> Parameters() {
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* b : {"isMoving", "onAir", "onFloor", "Falling"})
            c->AddParameter(b, engine::AnimatorParameterType::Bool);
        c->AddParameter("InteractionIndex", engine::AnimatorParameterType::Int);
        // The legacy templates use Walk, Run, Sit, Fall and Bark as animation names. A new
        // animation name in a template needs its parameter here as well.
        for (const char* t : {"Interact", "Walk", "Run", "Sit", "Fall", "Bark"})
            c->AddParameter(t, engine::AnimatorParameterType::Trigger);
        c->AddLayer("Base").AddState("Idle");
        return c;
    }

    // The body every test NPC shares: capsule mover, animator, a lit mesh, a shadow and sound.
    template <class Controller>
    static Controller* Body(engine::Entity& root) {
        root.tag = vg::NpcControllerCore::NpcTag;
        auto* mover = root.AddComponent<engine::SimpleCharacterController>();
        mover->radius = 0.35f;
        mover->height = 1.8f;
        // Half of the height 1.8, which puts the capsule's lower end at the entity's origin. An
        // NPC's position is thus that of its feet, and the tests find its middle by adding 0.9.
        mover->center = {0, 0.9f, 0};
        auto* mesh = engine::Entity::Create("Mesh", &root);
        mesh->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube();
        auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
        // A new material for each body, so the light written to one NPC cannot appear on another.
        renderer->sharedMaterials = {std::make_shared<engine::Material>(engine::shaders::kModelLit)};
        auto* shadow = engine::Entity::Create("Shadow", &root);
        auto* quad = engine::Entity::Create("Quad", shadow);
        quad->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
            std::make_shared<engine::Material>(engine::shaders::kUnlitColor)};
        auto* blob = shadow->AddComponent<vg::BlobShadow>();
        blob->_model = quad;
        auto* animator = root.AddComponent<engine::Animator>();
        animator->controller = Parameters();
        auto* controller = root.AddComponent<Controller>();
        controller->_animator = animator;
        controller->_renderer = renderer;
        controller->_characterController = mover;
        controller->_blobShadow = blob;
        controller->_audioSource = root.AddComponent<engine::AudioSource>();
        // Tests draw no picture, so the NPC is simply declared visible.
        controller->_isVisible = [] { return true; };
        return controller;
    }

    void RegisterNpc(const NpcConfig& config) {
        // The configuration is captured by copy. The template runs later, in Make, when a
        // temporary such as the one in RegisterNpc({}) no longer exists.
        rt.RegisterTemplate(NpcTemplate, [config](engine::Entity& root) {
            auto* idle = root.AddComponent<vg::Idle>();
            idle->_minDuration = idle->_maxDuration = config.idleDuration;
            idle->_chanceToPlaySound = config.idleSoundChance;
            // The clips hold 64 zero samples. What matters is how many there are, since the tests
            // count calls to PlaySound and not what is heard.
            for (int i = 0; i < config.idleSounds; ++i)
                idle->_sound.push_back(
                    std::make_shared<engine::AudioClip>("hum", std::vector<float>(64), 1, 22050));
            auto* wander = root.AddComponent<vg::Wander>();
            wander->_minDuration = wander->_maxDuration = config.wanderDuration;
            wander->_speed = 1.5f;
            wander->_wanderArea = {4, 4};
            vg::Interact* interact = nullptr;
            if (config.withInteract) {
                interact = root.AddComponent<vg::Interact>();
                interact->_minDuration = config.interactDuration;
                interact->_soundDelay = config.soundDelay;
                interact->_numberOfInteractionAnimations = config.interactionAnimations;
                interact->_sound = {
                    std::make_shared<engine::AudioClip>("hello", std::vector<float>(64), 1, 22050)};
            }
            auto* controller = Body<RecordingNpc>(root);
            // Captures by reference, which is fine because it is used just within this run of the
            // template, while the three pointers are in scope.
            auto kind = [&](const std::string& name) -> vg::NPCBehaviour* {
                if (name == "Idle") return idle;
                if (name == "Wander") return wander;
                if (name == "Interact") return interact;
                return nullptr;
            };
            for (const auto& name : config.pool) controller->_npcBehaviours.push_back(kind(name));
            controller->_defaultBehaviour = kind(config.defaultBehaviour);
            controller->_idleBehaviour = idle;
            controller->_interactBehaviour = interact;
            controller->_haltOnInteraction = config.haltOnInteraction;
            controller->_seed = config.seed;
            if (config.tweak) config.tweak(root);
        });
    }

    void RegisterLegacyNpc(const LegacyConfig& config) {
        rt.RegisterTemplate(LegacyTemplate, [config](engine::Entity& root) {
            auto* wander = root.AddComponent<vg::LegacyWander>();
            wander->_minDuration = wander->_maxDuration = config.wanderDuration;
            wander->_walkAnimation = "Walk";
            wander->_speed = 1.5f;
            auto* follow = root.AddComponent<vg::Follow>();
            follow->_idleAnimation = "Sit";
            follow->_walkAnimation = "Walk";
            follow->_runAnimation = "Run";
            auto* interact = root.AddComponent<vg::LegacyInteract>();
            interact->_minDuration = config.interactDuration;
            // With a single animation in the list, the tests can expect "Bark" without regard to
            // the seed.
            interact->_interactAnimation = {"Bark"};
            auto* controller = Body<RecordingLegacyNpc>(root);
            // The two pointers are of unrelated types to the conditional operator, so one is cast
            // to their common base and the other converts to it.
            vg::LegacyNPCBehaviour* byName =
                config.defaultBehaviour == "Follow" ? static_cast<vg::LegacyNPCBehaviour*>(follow) : wander;
            controller->_npcBehaviours = {byName};
            controller->_defaultBehaviour = byName;
            controller->_interactBehaviour = interact;
            controller->_fallAnimation = "Fall";
            controller->_seed = 11;
        });
    }

    // Makes the listed NPCs through the factory (one frame) and gives the first one's entity.
    engine::Entity* Make(std::vector<vg::NPCsData::Npc> npcs) {
        vg::NPCsData data;
        data._npcs = std::move(npcs);
        progress.clear();
        // The routine makes the NPCs when it starts and reports its progress a frame later. The
        // frame run below lets it get that far while the local `data` still exists.
        factory->StartRoutine(
            factory->Create(*world, data, &listener, [this](float p) { progress.push_back(p); }));
        Run(1);
        auto& children = factoryEntity->Children();
        // The first child is the oldest one. A test that makes several NPCs in turn has to destroy
        // each before making the next, or it gets the earlier one back.
        return children.empty() ? nullptr : children.front().get();
    }
    engine::Entity* MakeAt(const std::string& templateName, Vector3 home, float yaw = 0) {
        return Make({{templateName, home, yaw}});
    }

    // A press and release on the NPC's middle as the main camera sees it.
    engine::Vector2 ScreenPointOf(const engine::Entity& npc) const {
        const Vector3 s = camera->WorldToScreenPoint(npc.GetTransform().Position() + Vector3(0, 0.9f, 0));
        return {s.x, s.y};
    }
    // Press and release fall in separate frames, so a tap takes two frames of game time and the
    // NPC may move between them.
    void TapAt(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Run(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Run(1);
    }
    // Rounds to the nearest frame. With a step of 0.02 s, 1.1 s is 55 frames; plain truncation
    // could give 54 when the division lands just below.
    static int Frames(float seconds) { return int(seconds / kStep + 0.5f); }

    engine::Entity* factoryEntity = nullptr;
    vg::NPCFactory* factory = nullptr;
    Listener listener;
    std::vector<float> progress;
};

}  // namespace npctest
