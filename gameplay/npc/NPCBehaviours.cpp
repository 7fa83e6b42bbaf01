/*
 * Holds the current behaviours and the free helpers for finding, facing and effects that the older
 * family calls too. Enabling a behaviour sets its animation parameters and starts a timer; OnFrame
 * moves or turns the NPC until the controller is told that time is up. ForceFinish is the way out
 * when the controller switches: it stops the timer and clears what the behaviour left showing. As
 * OnEnable returns early without a controller, Init has to run first.
 */
#include "gameplay/npc/NPCBehaviours.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace vg {

using engine::Vector3;

// --- shared helpers ---

engine::Entity* FindNpcTarget(const std::string& tag, const std::string& who) {
    // Depth first, a parent before its children, and scenes in loading-list order, so with several
    // tagged entities the first on that path wins. A std::function is used because the lambda
    // calls itself by name.
    std::function<engine::Entity*(engine::Entity&)> search = [&](engine::Entity& e) -> engine::Entity* {
        if (e.tag == tag) return &e;
        for (const auto& child : e.Children())
            if (engine::Entity* found = search(*child)) return found;
        return nullptr;
    };
    for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes())
        for (auto& root : scene->Roots())
            if (engine::Entity* found = search(*root)) return found;
    engine::Log::Error("[" + who + "] There is no target with the following tag: " + tag);
    return nullptr;
}

void FaceTarget(engine::Entity& npc, const engine::Entity* target, engine::Quaternion& targetRotation) {
    // Without a target (logged when it was looked for) the NPC keeps facing where it faces.
    if (!target) return;
    const Vector3 from = npc.GetTransform().Position();
    targetRotation = NpcSteering::Heading(NpcSteering::YawTowards(from, target->GetTransform().Position()));
    // The factor scales with frame time: a 0.02 s frame passes 0.1.
    NpcSteering::TurnToward(npc, targetRotation, 5 * engine::Time::DeltaTime());
}

void RestartFeedback(engine::Entity* feedback) {
    if (!feedback) return;
    feedback->SetActive(false);
    feedback->SetActive(true);
}

// --- base ---

void NPCBehaviour::SetBooleanAnimationProperty(const std::string& property, bool value) {
    if (_npcControls) _npcControls->SetBooleanAnimationProperty(property, value);
}

void NPCBehaviour::SetIntAnimationProperty(const std::string& property, int value) {
    if (_npcControls) _npcControls->SetIntAnimationProperty(property, value);
}

void NPCBehaviour::SetTrigger(const std::string& animation) {
    _stateCurrentAnimation = animation;
    if (_npcControls) _npcControls->SetAnimationTriggerProperty(animation);
}

void NPCBehaviour::PlayCurrentAnimation() {
    // A behaviour that never fired a trigger, such as Idle, stays silent here instead of sending
    // an empty name.
    if (!_stateCurrentAnimation.empty()) SetTrigger(_stateCurrentAnimation);
}

void NPCBehaviour::PlayNpcSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (_npcControls) _npcControls->PlaySound(clip);
}

void NPCBehaviour::ReportFinished() {
    if (_npcControls) _npcControls->OnBehaviourFinished(*this);
}

// --- Idle ---

void Idle::OnEnable() {
    if (!_npcControls) return;
    const float duration = RandomRange(_minDuration, _maxDuration);
    // Wander may have left the flag set, and Idle relies on the flag alone for its animation.
    SetBooleanAnimationProperty(_isMovingKey, false);
    StartTimer(TimeOut(duration));
    if (auto clip = RollSound(_sound, _chanceToPlaySound)) PlayNpcSound(clip);
}

void Idle::OnFrame() {
    if (_npcControls) _npcControls->SimpleMove(Vector3(0));
}

void Idle::ForceFinish() {
    // The timer is all there is to undo: the moving flag is already false while idling.
    StopTimer();
}

// --- Interact ---

void Interact::OnStart() {
    _target = FindNpcTarget(_tagTarget, GetEntity().GetName());
}

void Interact::OnEnable() {
    if (!_npcControls) return;
    RestartFeedback(_particleFeedback.Get());
    if (_numberOfInteractionAnimations > 0) {
        // The index is set before the trigger, so a transition started by the trigger can already
        // read it. Numbering starts at 1; a count of zero skips both.
        SetIntAnimationProperty(_interactionIndexKey, Random().Next(1, _numberOfInteractionAnimations + 1));
        SetTrigger(_interactTriggerKey);
    }
    StartTimer(InteractionTimer(_soundDelay, _sound, _minDuration));
}

void Interact::OnFrame() {
    if (_npcControls) FaceTarget(GetEntity(), _target.Get(), _targetRotation);
}

void Interact::ForceFinish() {
    StopTimer();
    // Switches the effect off so that it does not outlast the interaction.
    if (auto* feedback = _particleFeedback.Get()) feedback->SetActive(false);
}

// --- Wander ---

void Wander::OnEnable() {
    if (!_npcControls) return;
    SetBooleanAnimationProperty(_isMovingKey, true);
    if (!_walkAnimation.empty()) SetTrigger(_walkAnimation);
    // The callback given to TimeOut clears the moving flag for a walk that runs its time;
    // ForceFinish clears it for one that is cut short.
    StartTimer(TimeOut(RandomRange(_minDuration, _maxDuration),
                       [this] { SetBooleanAnimationProperty(_isMovingKey, false); }));
}

void Wander::OnFrame() {
    if (!_npcControls) return;
    INPC* npc = _npcControls;
    // The home position and collider radius are read afresh each frame, and the step moves the NPC
    // only through the callback.
    WanderStep(GetEntity(), npc->GetInitialPosition(), npc->ColliderRadius(), Random(),
               [npc](const Vector3& speed) { return npc->SimpleMove(speed); });
}

void Wander::ForceFinish() {
    StopTimer();
    SetBooleanAnimationProperty(_isMovingKey, false);
}

}  // namespace vg
