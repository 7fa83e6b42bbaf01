/*
 * Holds what the controllers of both NPC families do alike: start-up, taps, sound, light, falling
 * and the way back home. OnCreate seeds the random source and sets up the behaviours, Init
 * supplies the world and enables the default behaviour, and OnStart places the NPC and starts the
 * slow loop. OnFrame handles what must not be missed, such as a touch that has just begun, while
 * SlowUpdate does the costlier ground and light work every few frames. The families plug in
 * through hooks such as OnFalling, OnLanded and ApplyLight.
 */
#include "gameplay/npc/NpcControllerCore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/motor/SimpleCharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "gameplay/character/BlobShadow.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/NpcInteractionMessage.h"
#include "world/World.h"
#include "world/controller/INPCListener.h"

namespace vg {

using engine::Vector3;

namespace {

// Two 32-bit draws fill the upper and lower halves; the clock is mixed in so that seeds still
// differ where random_device repeats its sequence.
uint64_t SystemSeed() {
    std::random_device device;
    return (uint64_t(device()) << 32) ^ uint64_t(device()) ^
           uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Climbs the parents, so a hit on a child entity counts as a hit on the NPC, and so does the root
// itself.
bool IsPartOf(const engine::Entity* e, const engine::Entity& root) {
    for (; e; e = e->Parent())
        if (e == &root) return true;
    return false;
}

// A press that the interface took for itself (a button, a panel of the HUD) is not aimed at the
// world; the world's own gesture surface and empty screen are.
bool PressIsOnTheWorld(engine::Vector2 at) {
    engine::Graphic* top = engine::EventSystem::RaycastTop(at);
    return !top || top->GetEntity().GetComponent<VoxelInputEvents>() != nullptr;
}

}  // namespace

void NpcControllerCore::Init(World& world) {
    _world = &world;
    EnableDefaultBehaviour();
}

// Null is ignored. A listener registered twice is told twice.
void NpcControllerCore::RegisterNpcListener(INPCListener* listener) {
    if (listener) _npcListeners.push_back(listener);
}

bool NpcControllerCore::MoveSimply(const Vector3& speed) {
    auto* mover = _characterController.Get();
    return mover ? mover->SimpleMove(speed) : false;
}

float NpcControllerCore::Radius() const {
    auto* mover = _characterController.Get();
    return mover ? mover->radius : 0;
}

void NpcControllerCore::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = _audioSource.Get();
    if (!source) {
        engine::Log::Warning("[" + GetEntity().GetName() +
                             "] This object is trying to play an audio without a AudioSource!");
        return;
    }
    source->SetClip(clip);
    source->Play();
}

bool NpcControllerCore::IsVisible() const {
    // A set _isVisible function replaces the renderer's answer entirely.
    if (_isVisible) return _isVisible();
    const engine::MeshRenderer* renderer = _renderer.Get();
    return renderer && renderer->IsVisible();
}

void NpcControllerCore::FireTrigger(const std::string& animation) {
    // An empty name fires the current animation again: after "Walk", an empty call sets "Walk"
    // once more. With nothing fired so far, no trigger is set.
    const std::string trigger = animation.empty() ? _currentAnimation : animation;
    _currentAnimation = trigger;
    if (trigger.empty()) return;
    if (auto* animator = _animator.Get()) animator->SetTrigger(trigger);
}

// True only on the call that starts the halt; while _halt stays set, further calls return false.
bool NpcControllerCore::HaltAfterInteraction() {
    if (!_halt && _haltOnInteraction) {
        _halt = true;
        return true;
    }
    return false;
}

std::optional<size_t> NpcControllerCore::DrawBehaviour(size_t count) {
    if (count == 0) {
        engine::Log::Error("[" + GetEntity().GetName() + "] The NPC has no behaviours to choose from");
        return std::nullopt;
    }
    return size_t(_random.Next(int(count)));
}

void NpcControllerCore::OnCreate() {
    std::string name = GetEntity().GetName();
    // Drops the 7 characters of "(Clone)" from the name, which is also what interaction messages
    // and listeners receive.
    if (auto at = name.find("(Clone)"); at != std::string::npos) {
        name.erase(at, 7);
        GetEntity().SetName(name);
    }
    // A nonzero _seed makes the NPC's choices repeatable; 0 asks for a fresh seed. It comes before
    // SetupBehaviours so that draws made there already use it.
    _random = engine::SeededRandom(_seed ? _seed : SystemSeed());
    SetupBehaviours();
    if (auto* source = _audioSource.Get()) {
        source->SetSpatialBlend(1);
        source->SetMinDistance(SoundMinDistance);
        source->SetMaxDistance(SoundMaxDistance);
        source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    }
}

void NpcControllerCore::OnStart() {
    GetTransform().SetPosition(_initialPosition);
    OnFirstFrame();
    MessageBroadcaster::Instance().Subscribe<SoundsMuteChangedMessage>(this);
    // Called directly to set the mute state now, instead of waiting for the next change to be
    // broadcast.
    OnMessageReceived(SoundsMuteChangedMessage());
    // Without this the first pass of SlowUpdate would count the time before the NPC started as
    // falling time.
    _lastSlowUpdate = engine::Time::TimeSinceStart();
    StartRoutine(SlowUpdate(), "NpcSlowUpdate");
}

void NpcControllerCore::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<SoundsMuteChangedMessage>(this);
}

void NpcControllerCore::OnMessageReceived(const SoundsMuteChangedMessage& message) {
    if (auto* source = _audioSource.Get()) source->SetMute(message.isMuted());
}

bool NpcControllerCore::PressedOnThisNpc() const {
    const auto& touches = engine::Input::Touches();
    // Only the first touch counts, and only in the frame it begins, so holding a finger down
    // doesn't repeat the interaction.
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return false;
    const engine::Vector2 at = touches.front().position;
    if (!PressIsOnTheWorld(at)) return false;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(at);
    auto hit = engine::Physics::Raycast(ray.origin, ray.direction, TapReach,
                                        engine::QueryFilter(engine::LayerMask::DefaultRaycastLayers,
                                                            engine::QueryTriggerInteraction::Ignore));
    // Whatever the ray meets must belong to this NPC, so a solid obstacle in front of it takes the
    // tap.
    return hit && IsPartOf(hit->entity, GetEntity());
}

void NpcControllerCore::NotifyInteraction() {
    const std::string name = GetEntity().GetName();
    MessageBroadcaster::Instance().BroadcastMessage(NpcInteractionMessage(name));
    // A listener may register or go while it is told: tell the ones listed now.
    const auto listeners = _npcListeners;
    for (INPCListener* listener : listeners) listener->OnNpcInteraction(name);
}

void NpcControllerCore::OnFrame() {
    // The cheap tests come first, which spares the interface and physics raycasts for NPCs that
    // can't be tapped or seen.
    if (HasInteractBehaviour() && IsVisible() && PressedOnThisNpc()) {
        EnableInteractBehaviour();
        NotifyInteraction();
    }
    // Dropping below the world brings the NPC home. SlowUpdate removes it if it is still under -1
    // when that check runs, for instance because its home lies that low.
    if (GetTransform().Position().y < 0) GetTransform().SetPosition(_initialPosition);
}

engine::Routine NpcControllerCore::SlowUpdate() {
    for (;;) {
        // Each frame's time counts once toward the fall, however many frames lie between updates.
        const double now = engine::Time::TimeSinceStart();
        const float elapsed = float(now - _lastSlowUpdate);
        _lastSlowUpdate = now;
        if (IsVisible()) {
            UpdateGroundAndFall(elapsed);
            // While lightning runs the NPC keeps its light, so this update doesn't interfere with
            // the flash.
            if (!World::LightningRunning()) UpdateLight();
        }
        if (GetTransform().Position().y < -1) {
            engine::Runtime::Get().Destroy(&GetEntity());
            // Leaves at once, so the loop doesn't touch an entity that has been given up for
            // destruction.
            co_return;
        }
        for (int i = 0; i < SlowUpdateGap; ++i) co_await engine::NextFrame{};
    }
}

void NpcControllerCore::UpdateGroundAndFall(float elapsed) {
    auto* mover = _characterController.Get();
    if (!mover) return;
    const bool grounded = mover->IsGrounded();
    // Only a change of state resets the fall time, and OnLanded runs once per landing rather than
    // on each grounded update.
    if (grounded != _wasGrounded) {
        _wasGrounded = grounded;
        _fallTime = 0;
        if (grounded) OnLanded();
    }
    if (grounded) return;
    _fallTime += elapsed;
    // The delay keeps small drops, such as walking down a step, from starting the fall animation.
    // Comparing with _currentAnimation stops OnFalling from repeating once that animation is the
    // current one.
    if (_fallTime > FallDelay && _currentAnimation != _fallAnimation) {
        _fallTime = 0;
        OnFalling();
    }
}

void NpcControllerCore::UpdateLight() {
    // The world may already be gone while the scene is torn down.
    if (!_world || World::Instance() != _world) return;
    const Vector3 p = GetTransform().Position();
    // floor, not a plain cast, because a cast rounds toward zero: x = -0.5 belongs to cell -1, not
    // 0.
    const Vector3i cell(int(std::floor(p.x)), int(std::floor(p.y)), int(std::floor(p.z)));
    // The block is looked up only when the NPC enters another cell or has none recorded yet.
    if (!_prevPosition || *_prevPosition != cell) {
        const Vector3i lit = LightCell(cell);
        // Outside the world there is no cell to read the light of: the last light stays.
        if (_world->Contains(lit.x, lit.y, lit.z))
            _standingOverBlock = _world->Get(lit.x, lit.y, lit.z);
        else
            _standingOverBlock.reset();
    }
    _prevPosition = cell;
    _position = cell;
    // Maps the light to 0..1, so 51 becomes 0.2.
    if (_standingOverBlock) _targetLight = _standingOverBlock->Light() / 255.0f;
    // Moves a share of the way to the target: a frame of 0.01 seconds covers 40 percent of the
    // gap. From 0.025 seconds on the cap of 1 applies, so a slow frame lands on the target and
    // can't overshoot it.
    _currentLight += (_targetLight - _currentLight) * std::min(1.0f, 40 * engine::Time::DeltaTime());
    ApplyLight(_currentLight);
    if (auto* shadow = _blobShadow.Get()) shadow->SetAmbientLight(_currentLight);
}

}  // namespace vg
