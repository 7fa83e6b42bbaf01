/*
 * Switches between behaviours and reacts to landing and light for the trigger-only family. The
 * core picks the successor of a finished behaviour and passes it to EnableBehaviour, which
 * disables the old one before enabling the new.
 */
#include "gameplay/npc/LegacyNPCControler.h"

#include "engine/render/MeshRenderer.h"

namespace vg {

void LegacyNPCControler::SetupBehaviours() {
    PrepareBehaviours<LegacyNPCBehaviour>(
        _npcBehaviours, {_defaultBehaviour.Get(), _idleBehaviour.Get(), _interactBehaviour.Get()},
        _currentBehaviour.Get(), this);
}

void LegacyNPCControler::EnableBehaviour(LegacyNPCBehaviour* behaviour) {
    // Disabling stops the behaviour's timer, so an old timer never replaces what is current now.
    if (LegacyNPCBehaviour* current = _currentBehaviour.Get()) current->SetEnabled(false);
    // Recorded before enabling, so whatever the new behaviour sets off already finds it current.
    // Null leaves none current.
    _currentBehaviour = behaviour;
    if (behaviour) behaviour->SetEnabled(true);
}

void LegacyNPCControler::OnBehaviourFinished(LegacyNPCBehaviour& npcBehaviour) {
    ChooseNextBehaviour(npcBehaviour, _npcBehaviours, _interactBehaviour.Get(), _defaultBehaviour.Get(),
                        [this](LegacyNPCBehaviour* next) { EnableBehaviour(next); });
}

void LegacyNPCControler::OnLanded() {
    // Falling fired its own trigger, so the behaviour's animation has to be fired again.
    if (LegacyNPCBehaviour* current = _currentBehaviour.Get()) current->PlayCurrentAnimation();
}

void LegacyNPCControler::ApplyLight(float light) {
    if (auto* renderer = _renderer.Get())
        for (auto& m : renderer->sharedMaterials)
            if (m) m->SetFloat("_AmbientLight", light);
}

}  // namespace vg
