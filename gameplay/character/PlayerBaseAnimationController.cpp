/*
 * Turns motor callbacks, water and flight changes, tool use and animation events into animator
 * parameters and sounds. State changes go through ChangeCurrentState, which compares the new state
 * with _previousState to report entering or leaving water, then sets the animator flags.
 * _isOverWater and _isFlying decide which state an event leads to, so they are updated before that
 * call. Jumps, falls and landings arrive only after Setup has bound a motor.
 */
#include "gameplay/character/PlayerBaseAnimationController.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/storage/GameSettings.h"
#include "gameplay/motor/MotorInterface.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OnCharacterAscendMessage.h"
#include "vocabulary/messages/OnCharacterSubmergeMessage.h"

namespace vg {

using State = PlayerBaseAnimationController::CharacterState;

namespace {
const char* StateName(State s) {
    switch (s) {
        case State::Floor:
            return "Floor";
        case State::Air:
            return "Air";
        case State::Water:
            return "Water";
        case State::Falling:
            return "Falling";
        case State::JumpedOnWater:
            return "JumpedOnWater";
        case State::None:
            return "None";
    }
    // Covers a value outside the enum; the names are used only in debug logs.
    return "Unknown";
}
// A jump from the water surface still counts as being in water, so it does not trigger the
// leave-water report.
bool InWater(State s) {
    return s == State::Water || s == State::JumpedOnWater;
}
}  // namespace

void PlayerBaseAnimationController::OnCreate() {
    if (auto* source = _audioSource.Get()) {
        source->SetMute(GameSettings::IsSfxMuted());
        source->SetVolume(0.1f);
    }
    MessageBroadcaster::Instance().Subscribe<ToolChangedMessage>(this);
}

void PlayerBaseAnimationController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<ToolChangedMessage>(this);
    // The motor's callbacks capture this object, so they must be removed before it goes away.
    Unbind();
}

void PlayerBaseAnimationController::Unbind() {
    if (auto* motor = _motorInterface.Get()) {
        motor->JumpCallback.Remove(_jumpToken);
        motor->Falling.Remove(_fallingToken);
        motor->Landed.Remove(_landedToken);
    }
    _motorInterface.Reset();
}

void PlayerBaseAnimationController::Setup(MotorInterface* motorInterface) {
    // Drops the earlier callbacks first; otherwise a second Setup with the same motor would handle
    // each jump twice. Passing null just unbinds.
    Unbind();
    _motorInterface = motorInterface;
    if (!motorInterface) return;
    _jumpToken = motorInterface->JumpCallback.Add([this] { Jumped(); });
    _fallingToken = motorInterface->Falling.Add([this] { SetIsFalling(); });
    _landedToken = motorInterface->Landed.Add([this] { TriggerLanding(); });
}

void PlayerBaseAnimationController::ChangeCurrentState(State state) {
    // The motor may report a fall during flight; ignoring it keeps the flying animation.
    if (state == State::Falling && _isFlying) return;
    // Leaving needs all three conditions. Going from Water to Floor with _isOverWater already
    // false reports it, but Water to JumpedOnWater does not.
    if (InWater(_previousState) && !InWater(state) && !_isOverWater) {
        engine::Log::Debug(std::string("new state is: ") + StateName(state));
        if (auto* motor = _motorInterface.Get()) motor->OnLeaveWater();
        MessageBroadcaster::Instance().BroadcastMessage(OnCharacterAscendMessage{});
    }
    // Setting Water again while already in Water sends no second report.
    if (state == State::Water && _previousState != State::Water) {
        engine::Log::Debug(std::string("previous state is: ") + StateName(_previousState));
        if (auto* motor = _motorInterface.Get()) motor->OnEnterWater();
        MessageBroadcaster::Instance().BroadcastMessage(OnCharacterSubmergeMessage{});
    }
    // JumpedOnWater sets the same flags as Water, so only _previousState tells them apart. None
    // clears all four flags.
    ForAnimators([state](engine::Animator& a) {
        switch (state) {
            case State::Floor:
                a.SetBool("onFloor", true), a.SetBool("onAir", false), a.SetBool("Falling", false),
                    a.SetBool("onWater", false);
                break;
            case State::None:
                a.SetBool("onFloor", false), a.SetBool("onAir", false), a.SetBool("Falling", false),
                    a.SetBool("onWater", false);
                break;
            case State::Air:
                a.SetBool("onFloor", false), a.SetBool("onAir", true), a.SetBool("Falling", false),
                    a.SetBool("onWater", false);
                break;
            case State::Water:
            case State::JumpedOnWater:
                a.SetBool("onFloor", false), a.SetBool("onAir", false), a.SetBool("Falling", false),
                    a.SetBool("onWater", true);
                break;
            case State::Falling:
                a.SetBool("onFloor", false), a.SetBool("onAir", false), a.SetBool("Falling", true);
                break;
        }
    });
    // Stored last, because the water checks above need the old state.
    _previousState = state;
}

void PlayerBaseAnimationController::SetOverWater(bool isOverWater) {
    if (isOverWater == _isOverWater) return;
    // Must be set before the state change: with the old value true, the move to Floor would not
    // count as leaving the water.
    _isOverWater = isOverWater;
    ChangeCurrentState(isOverWater ? State::Water : State::Floor);
}

void PlayerBaseAnimationController::StartFlying() {
    _isFlying = true;
    PlayClip(_sounds.StartFlySound);
    ChangeCurrentState(State::Air);
}

void PlayerBaseAnimationController::StopFlying() {
    if (!_isFlying) return;
    // Cleared before the state change, since ChangeCurrentState drops Falling while the flag is
    // set.
    _isFlying = false;
    ChangeCurrentState(State::Falling);
}

void PlayerBaseAnimationController::Jumped() {
    PlayClip(_sounds.JumpSound);
    // Away from water, None clears the floor, air and falling flags before the Jump trigger is
    // set.
    ChangeCurrentState(_isOverWater ? State::JumpedOnWater : State::None);
    ForAnimators([](engine::Animator& a) { a.SetTrigger("Jump"); });
}

void PlayerBaseAnimationController::SetIsFalling() {
    // Over water, a fall report leaves the swimming or water-jump state as it is.
    if (_isOverWater) return;
    ChangeCurrentState(State::Falling);
}

void PlayerBaseAnimationController::TriggerLanding() {
    // Touching the ground during flight neither plays a landing sound nor ends the flying state.
    if (_isFlying) return;
    PlayClip(_isOverWater ? _sounds.LandWaterSound : _sounds.LandSound);
    ChangeCurrentState(_isOverWater ? State::Water : State::Floor);
}

void PlayerBaseAnimationController::UpdateSpeed(const engine::Vector3& velocity) {
    // Vertical speed is left out, so a straight fall does not count as moving. A velocity of x 3
    // and z 4 gives 5, which sets isMoving and a Speed of 2.5.
    float speed = std::hypot(velocity.x, velocity.z);
    ForAnimators([speed](engine::Animator& a) {
        a.SetBool("isMoving", speed > 0.05f);
        a.SetFloat("Speed", speed * 0.5f);
    });
}

void PlayerBaseAnimationController::SetOnWaterState(bool state) {
    ForAnimators([state](engine::Animator& a) { a.SetBool("onWater", state); });
}

void PlayerBaseAnimationController::PlayInteraction() {
    // Read before the flag changes, so the layer is raised on the first use for each animator
    // visited. Later uses only fire the trigger.
    bool first = !_alreadyUseTool;
    _alreadyUseTool = true;
    ForAnimators([first](engine::Animator& a) {
        if (first) {
            int layer = a.GetLayerIndex(ToolLayer);
            if (layer >= 0) a.SetLayerWeight(layer, 1);
        }
        a.SetTrigger("Tool");
    });
}

// Clears the two flags only; the animators and _previousState keep their values and no water
// message is sent.
void PlayerBaseAnimationController::ResetCurrentState() {
    _isOverWater = false;
    _isFlying = false;
}

void PlayerBaseAnimationController::PlayClip(const ModelActionSound::Clip& clip) {
    auto* source = _audioSource.Get();
    // Returns before Stop, so a missing clip lets the current sound play on. A real clip cuts it
    // off, as they share one source.
    if (!source || !clip) return;
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void PlayerBaseAnimationController::PlayStepSound() {
    // The clip follows _currentFootstepType, so that must match the ground before the animation
    // event fires.
    PlayClip(_sounds.GetFootstepSound(_currentFootstepType));
}

void PlayerBaseAnimationController::PlaySwimmingSound() {
    auto* source = _audioSource.Get();
    if (source && source->IsPlaying() && !_alreadyTryToPlaySwimming) {
        _alreadyTryToPlaySwimming = true;
        return;
    }
    _alreadyTryToPlaySwimming = true;
    PlayClip(_sounds.GetFootstepSound(FootstepTypes::Water));
}

void PlayerBaseAnimationController::OnMessageReceived(const ToolChangedMessage& message) {
    bool drill = message.ToolTypeSelected == ToolKind::Drill;
    ForAnimators([drill](engine::Animator& a) {
        int layer = a.GetLayerIndex(DrillLayer);
        // An animator without the drill layer skips the weight but still gets the Drill flag.
        if (layer >= 0) a.SetLayerWeight(layer, drill ? 1.0f : 0.0f);
        a.SetBool("Drill", drill);
    });
}

void PlayerBaseAnimationController::OnMessageReceived(const SoundsMuteChangedMessage& message) {
    if (auto* source = _audioSource.Get()) source->SetMute(message.isMuted());
}

}  // namespace vg

namespace vg {

// Returns true for a recognised event name even if no clip was played, and false for other names.
bool PlayerBaseAnimationController::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PlayStepSound")
        PlayStepSound();
    else if (event.functionName == "PlaySwimmingSound")
        PlaySwimmingSound();
    else
        return false;
    return true;
}

}  // namespace vg
