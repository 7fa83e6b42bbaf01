#pragma once
// Drives one NPC of the older family: as the current controller, but its behaviours are only
// disabled when it switches away (their timers stop with them), its animator takes triggers
// only, falling fires the fall trigger, and it is lit by the cell it stands in.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "gameplay/npc/INPC.h"
#include "gameplay/npc/LegacyNPCBehaviours.h"
#include "gameplay/npc/NpcControllerCore.h"

namespace vg {

class LegacyNPCControler : public NpcControllerCore, public LegacyINPC {
public:
    std::vector<engine::Ref<LegacyNPCBehaviour>> _npcBehaviours;
    engine::Ref<LegacyNPCBehaviour> _defaultBehaviour;
    engine::Ref<LegacyNPCBehaviour> _idleBehaviour;  // kept for the templates; the choice never reads it
    engine::Ref<LegacyNPCBehaviour> _interactBehaviour;

    LegacyNPCBehaviour* CurrentBehaviour() const { return _currentBehaviour.Get(); }
    void EnableBehaviour(LegacyNPCBehaviour* behaviour);

    // LegacyINPC
    void OnBehaviourFinished(LegacyNPCBehaviour& npcBehaviour) override;
    void PlayAnimation(const std::string& animation) override { FireTrigger(animation); }
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override { PlayClip(clip); }
    engine::Vector3 GetInitialPosition() const override { return InitialPosition(); }
    bool SimpleMove(const engine::Vector3& speed) override { return MoveSimply(speed); }
    float ColliderRadius() const override { return Radius(); }

protected:
    void SetupBehaviours() override;
    void EnableDefaultBehaviour() override { EnableBehaviour(_defaultBehaviour.Get()); }
    bool HasInteractBehaviour() const override { return _interactBehaviour.Get() != nullptr; }
    void EnableInteractBehaviour() override { EnableBehaviour(_interactBehaviour.Get()); }
    void OnLanded() override;
    void OnFalling() override { FireTrigger(_fallAnimation); }
    Vector3i LightCell(const Vector3i& position) const override { return position; }
    void ApplyLight(float light) override;

private:
    engine::Ref<LegacyNPCBehaviour> _currentBehaviour;
};

}  // namespace vg
