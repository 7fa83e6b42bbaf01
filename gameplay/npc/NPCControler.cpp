/*
 * Connects the current behaviours to the animators, the light and the shared controller core.
 * Behaviours call in through INPC, and their parameters go to the main animator and the add-on
 * animator alike, either of which may be absent. When one finishes, the core chooses the next and
 * EnableBehaviour carries out the switch.
 */
#include "gameplay/npc/NPCControler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/character/PlayerModelRendersHolder.h"

namespace vg {

void NPCControler::SetupBehaviours() {
    PrepareBehaviours<NPCBehaviour>(_npcBehaviours,
                                    {_defaultBehaviour.Get(), _idleBehaviour.Get(), _interactBehaviour.Get()},
                                    _currentBehaviour.Get(), this);
    // Looked up once at setup and may be null, in which case ApplyLight writes to the materials.
    _ambientLightController = GetEntity().GetComponentInChildren<PlayerAmbientLightController>();
}

void NPCControler::OnFirstFrame() {
    SetBooleanAnimationProperty("onAir", false);
    SetBooleanAnimationProperty("onFloor", true);
}

void NPCControler::EnableBehaviour(NPCBehaviour* behaviour) {
    if (NPCBehaviour* current = _currentBehaviour.Get()) {
        // Runs before disabling and before the successor is enabled, so the old behaviour's reset
        // cannot overwrite flags the new one sets.
        current->ForceFinish();
        current->SetEnabled(false);
    }
    _currentBehaviour = behaviour;
    if (behaviour) behaviour->SetEnabled(true);
}

void NPCControler::OnBehaviourFinished(NPCBehaviour& npcBehaviour) {
    ChooseNextBehaviour(npcBehaviour, _npcBehaviours, _interactBehaviour.Get(), _defaultBehaviour.Get(),
                        [this](NPCBehaviour* next) { EnableBehaviour(next); });
}

void NPCControler::SetBooleanAnimationProperty(const std::string& property, bool value) {
    if (property.empty()) return;
    if (auto* a = _animator.Get()) a->SetBool(property, value);
    if (auto* a = _addonsAnimator.Get()) a->SetBool(property, value);
}

void NPCControler::SetIntAnimationProperty(const std::string& property, int value) {
    if (property.empty()) return;
    if (auto* a = _animator.Get()) a->SetInteger(property, value);
    if (auto* a = _addonsAnimator.Get()) a->SetInteger(property, value);
}

void NPCControler::SetAnimationTriggerProperty(const std::string& animation) {
    FireTrigger(animation);
    // Reads _currentAnimation after FireTrigger instead of the argument, so the add-ons get the
    // trigger the core now holds, even if the name passed was empty.
    if (auto* a = _addonsAnimator.Get(); a && !_currentAnimation.empty()) a->SetTrigger(_currentAnimation);
}

void NPCControler::OnLanded() {
    // Falling is a lasting flag in this family, so it must be cleared before the behaviour's
    // trigger is repeated.
    SetBooleanAnimationProperty(_fallAnimation, false);
    if (NPCBehaviour* current = _currentBehaviour.Get()) current->PlayCurrentAnimation();
}

void NPCControler::OnFalling() {
    SetBooleanAnimationProperty(_fallAnimation, true);
}

void NPCControler::ApplyLight(float light) {
    if (auto* ambient = _ambientLightController.Get()) {
        ambient->UpdateAmbientLight(light);
        return;
    }
    // These materials are shared, so the value shows on every renderer that uses them.
    if (auto* renderer = _renderer.Get())
        for (auto& m : renderer->sharedMaterials)
            if (m) m->SetFloat("_AmbientLight", light);
}

}  // namespace vg
