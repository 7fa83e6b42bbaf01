#pragma once
// Drives one NPC of the current family: owns its behaviours and switches between them (a random
// draw from the pool when one ends, the interact behaviour on a tap), keeps it on its feet and
// lit by the world's light, and reports taps as interactions.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "gameplay/npc/INPC.h"
#include "gameplay/npc/NPCBehaviours.h"
#include "gameplay/npc/NpcControllerCore.h"

namespace vg {

class PlayerAmbientLightController;

class NPCControler : public NpcControllerCore, public INPC {
public:
    // The pool the random choice draws from (an entry listed twice has twice the chance).
    std::vector<engine::Ref<NPCBehaviour>> _npcBehaviours;
    // For add-ons worn by the NPC; optional.
    engine::Ref<engine::Animator> _addonsAnimator;
    engine::Ref<NPCBehaviour> _defaultBehaviour;
    engine::Ref<NPCBehaviour> _idleBehaviour;  // kept for the templates; the choice never reads it
    engine::Ref<NPCBehaviour> _interactBehaviour;

    NPCBehaviour* CurrentBehaviour() const { return _currentBehaviour.Get(); }
    void EnableBehaviour(NPCBehaviour* behaviour);

    // INPC
    void OnBehaviourFinished(NPCBehaviour& npcBehaviour) override;
    void SetBooleanAnimationProperty(const std::string& property, bool value) override;
    void SetIntAnimationProperty(const std::string& property, int value) override;
    void SetAnimationTriggerProperty(const std::string& animation) override;
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override { PlayClip(clip); }
    engine::Vector3 GetInitialPosition() const override { return InitialPosition(); }
    bool SimpleMove(const engine::Vector3& speed) override { return MoveSimply(speed); }
    float ColliderRadius() const override { return Radius(); }

protected:
    void SetupBehaviours() override;
    void OnFirstFrame() override;
    void EnableDefaultBehaviour() override { EnableBehaviour(_defaultBehaviour.Get()); }
    bool HasInteractBehaviour() const override { return _interactBehaviour.Get() != nullptr; }
    void EnableInteractBehaviour() override { EnableBehaviour(_interactBehaviour.Get()); }
    void OnLanded() override;
    void OnFalling() override;
    Vector3i LightCell(const Vector3i& position) const override {
        return {position.x, position.y + 1, position.z};
    }
    void ApplyLight(float light) override;

private:
    engine::Ref<NPCBehaviour> _currentBehaviour;
    engine::Ref<PlayerAmbientLightController> _ambientLightController;
};

}  // namespace vg
