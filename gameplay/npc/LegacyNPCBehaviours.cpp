/*
 * Implements the trigger-driven behaviours on top of a controller reached through _npcControls.
 * Enabling a behaviour fires its animation and, for all but the follower, starts a timer; each
 * frame then moves or turns the NPC through that controller. ReportFinished hands the behaviour
 * back to the controller, which picks a successor. Init must therefore come before enabling, since
 * OnEnable does nothing without a controller.
 */
#include "gameplay/npc/LegacyNPCBehaviours.h"

#include "engine/core/Time.h"
#include "gameplay/npc/NPCBehaviours.h"

namespace vg {

using engine::Vector3;

// --- base ---

void LegacyNPCBehaviour::PlayAnimation(const std::string& animation) {
    // Stored even when there is no controller, so PlayCurrentAnimation can still fire it once one
    // is set.
    _stateCurrentAnimation = animation;
    if (_npcControls) _npcControls->PlayAnimation(animation);
}

void LegacyNPCBehaviour::PlayCurrentAnimation() {
    if (_npcControls) _npcControls->PlayAnimation(_stateCurrentAnimation);
}

void LegacyNPCBehaviour::PlayNpcSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (_npcControls) _npcControls->PlaySound(clip);
}

void LegacyNPCBehaviour::ReportFinished() {
    if (_npcControls) _npcControls->OnBehaviourFinished(*this);
}

// --- LegacyIdle ---

void LegacyIdle::OnEnable() {
    if (!_npcControls) return;
    if (!_idleAnimations.empty()) PlayAnimation(RandomElement(_idleAnimations));
    StartTimer(TimeOut(RandomRange(_minDuration, _maxDuration)));
    if (auto clip = RollSound(_sound, _chanceToPlaySound)) PlayNpcSound(clip);
}

void LegacyIdle::OnFrame() {
    // Standing still needs the call as well, because gravity is applied as part of the move.
    if (_npcControls) _npcControls->SimpleMove(Vector3(0));
}

// --- LegacyInteract ---

void LegacyInteract::OnStart() {
    _target = FindNpcTarget(_tagTarget, GetEntity().GetName());
}

void LegacyInteract::OnEnable() {
    if (!_npcControls) return;
    RestartFeedback(_particleFeedback.Get());
    if (!_interactAnimation.empty()) PlayAnimation(RandomElement(_interactAnimation));
    StartTimer(InteractionTimer(_soundDelay, _sound, _minDuration));
}

void LegacyInteract::OnFrame() {
    if (_npcControls) FaceTarget(GetEntity(), _target.Get(), _targetRotation);
}

// --- LegacyWander ---

void LegacyWander::OnEnable() {
    if (!_npcControls) return;
    PlayAnimation(_walkAnimation);
    StartTimer(TimeOut(RandomRange(_minDuration, _maxDuration)));
}

void LegacyWander::OnFrame() {
    if (!_npcControls) return;
    LegacyINPC* npc = _npcControls;
    WanderStep(GetEntity(), npc->GetInitialPosition(), npc->ColliderRadius(), Random(),
               [npc](const Vector3& speed) { return npc->SimpleMove(speed); });
}

// --- LegacyFollow ---

void LegacyFollow::OnStart() {
    _target = FindNpcTarget(_tagTarget, GetEntity().GetName());
}

// No timer is started here, so following does not end on a timeout as the other behaviours do.
void LegacyFollow::OnEnable() {
    if (!_npcControls) return;
    // Forgets the gait of the previous run; otherwise EnterGait would see Walk again and skip the
    // trigger.
    _gait = Gait::None;
    EnterGait(Gait::Walk, _walkAnimation);
}

void LegacyFollow::EnterGait(Gait gait, const std::string& trigger) {
    // OnFrame calls this every frame, and firing the trigger each time would keep restarting the
    // animation.
    if (_gait == gait) return;
    _gait = gait;
    PlayAnimation(trigger);
}

void LegacyFollow::OnFrame() {
    if (!_npcControls) return;
    engine::Entity* target = _target.Get();
    if (!target) {
        _npcControls->SimpleMove(Vector3(0));
        return;
    }
    auto& self = GetEntity();
    const Vector3 position = self.GetTransform().Position();
    const Vector3 goal = target->GetTransform().Position();
    // Move.
    const float d = glm::distance(position, goal);
    // Both limits are exclusive: at distance 5 the NPC stands, at 7 or exactly 10 it walks, at 12
    // it runs.
    if (d > StandDistance) {
        const bool run = d > RunDistance;
        EnterGait(run ? Gait::Run : Gait::Walk, run ? _runAnimation : _walkAnimation);
        _speed = run ? _runSpeed : _walkSpeed;
        // Turns toward the heading computed at the end of the previous frame, then walks along the
        // new forward direction, so the course lags the target by one frame.
        NpcSteering::TurnToward(self, _targetRotation, _angularSpeed * engine::Time::DeltaTime());
        _npcControls->SimpleMove(self.GetTransform().Forward() * _speed);
    } else {
        _npcControls->SimpleMove(Vector3(0));
        EnterGait(Gait::Stand, _idleAnimation);
    }
    // Probe for obstacles; the heading toward the target below decides the course.
    if (auto heading = NpcSteering::AvoidObstacle(self, _lineOfSight, _npcControls->ColliderRadius(),
                                                  _avoidObstacleDistance)) {
        _turnArround = true;
        _targetRotation = NpcSteering::Heading(*heading);
    } else {
        _turnArround = false;
    }
    // Heading.
    _targetRotation = NpcSteering::Heading(NpcSteering::YawTowards(self.GetTransform().Position(), goal));
}

}  // namespace vg
