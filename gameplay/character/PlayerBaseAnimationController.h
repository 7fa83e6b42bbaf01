/*
 * Brings together four kinds of input for one character model: direct calls carrying velocity,
 * water and flight state, handlers for the motor's jump, fall and landing, two bus messages, and
 * events fired by the animation clips. Setup takes the motor, and the tokens kept beside its
 * reference belong to the motor's events. A change meant for the whole model goes through
 * ForAnimators, which covers the main animator and the add-ons alike. The flags and the previous
 * state persist between calls, so what a call sees depends on the calls before it.
 */
#pragma once
// Drives a character model's animation parameters from its movement and motor events, plays its
// action sounds, and raises the water entry and exit. Each model keeps its own state, so a
// preview never touches the player's.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "gameplay/character/ModelActionSound.h"
#include "gameplay/motor/MotorEvent.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/SoundsMuteChangedMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"

namespace vg {

class MotorInterface;

class PlayerBaseAnimationController : public engine::Component,
                                      public IMessageSubscriber<ToolChangedMessage>,
                                      public IMessageSubscriber<SoundsMuteChangedMessage>,
                                      public engine::IAnimationEventReceiver {
public:
    // The numbers are written out, so reordering the names changes no value.
    enum class CharacterState { Floor = 0, Air = 1, Water = 2, Falling = 3, JumpedOnWater = 4, None = 5 };
    static constexpr const char* ToolLayer = "Tool";
    static constexpr const char* DrillLayer = "Drill";

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Animator>> _addOnAnimators;
    engine::Ref<engine::AudioSource> _audioSource;

    // Returns a copy of the list: adding to or removing from it does not change which animators
    // ForAnimators visits.
    std::vector<engine::Ref<engine::Animator>> AddOnAnimators() const { return _addOnAnimators; }

    void Setup(MotorInterface* motorInterface);
    void UpdateSpeed(const engine::Vector3& velocity);
    void SetOnWaterState(bool state);
    void SetOverWater(bool isOverWater);
    void StartFlying();
    void StopFlying();
    void PlayInteraction();
    void ConfigureCharacterSounds(const ModelActionSound& sounds) { _sounds = sounds; }
    void SetCurrentFootstepType(FootstepTypes type) { _currentFootstepType = type; }
    FootstepTypes CurrentFootstepType() const { return _currentFootstepType; }
    void ResetCurrentState();
    void PlayStepSound();
    void PlaySwimmingSound();

    // Motor events.
    void Jumped();
    void SetIsFalling();
    void TriggerLanding();

    void ChangeCurrentState(CharacterState state);
    CharacterState PreviousState() const { return _previousState; }
    bool IsOverWater() const { return _isOverWater; }
    bool IsFlying() const { return _isFlying; }
    const ModelActionSound& Sounds() const { return _sounds; }

    // One overload per message type; handling a further message takes another IMessageSubscriber
    // base as well as its overload.
    void OnMessageReceived(const ToolChangedMessage& message) override;
    void OnMessageReceived(const SoundsMuteChangedMessage& message) override;
    // The model's clips call "PlayStepSound" and "PlaySwimmingSound".
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Calls f on the main animator first, then on the add-ons in list order. A reference that
    // yields null is skipped, so with no main animator and one live add-on out of two, f runs
    // once. f must not add to or remove from _addOnAnimators, because that would invalidate the
    // running loop.
    template <class F>
    void ForAnimators(F f) {
        if (auto* a = _animator.Get()) f(*a);
        for (auto& r : _addOnAnimators)
            if (auto* a = r.Get()) f(*a);
    }
    void PlayClip(const ModelActionSound::Clip& clip);
    void Unbind();

    ModelActionSound _sounds;
    engine::Ref<MotorInterface> _motorInterface;
    MotorEvent::Token _jumpToken = 0, _fallingToken = 0, _landedToken = 0;
    FootstepTypes _currentFootstepType = FootstepTypes::Grass;
    bool _isOverWater = false;
    bool _isFlying = false;
    // Starts as Falling, not None, so PreviousState() reports a fall until a first change is
    // recorded.
    CharacterState _previousState = CharacterState::Falling;
    bool _alreadyUseTool = false;
    bool _alreadyTryToPlaySwimming = false;
};

}  // namespace vg
