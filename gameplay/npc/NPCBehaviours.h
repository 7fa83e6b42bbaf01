#pragma once
// The behaviours of an NPC: standing (`Idle`), walking about its home (`Wander`) and facing the
// player after a tap (`Interact`). One at a time is enabled by the NPC's controller; each drives
// the NPC through the controller's INPC and reports when its time is up.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "gameplay/npc/INPC.h"
#include "gameplay/npc/NpcBehaviourCore.h"
#include "gameplay/npc/NpcSteering.h"

namespace vg {

class NPCBehaviour : public NpcBehaviourCore {
public:
    INPC* _npcControls = nullptr;

    void Init(INPC* npc) { _npcControls = npc; }
    // Stops the timer (and, per kind, resets what the behaviour shows).
    virtual void ForceFinish() = 0;

    void SetBooleanAnimationProperty(const std::string& property, bool value);
    void SetIntAnimationProperty(const std::string& property, int value);
    // Fires the trigger and remembers it as this behaviour's animation.
    void SetTrigger(const std::string& animation);
    // Fires the remembered trigger again (the controller calls it when the NPC lands).
    void PlayCurrentAnimation();

protected:
    void ReportFinished() override;
    void PlayNpcSound(const std::shared_ptr<engine::AudioClip>& clip) override;
};

class Idle : public NPCBehaviour {
public:
    std::string _isMovingKey = "isMoving";
    std::vector<std::shared_ptr<engine::AudioClip>> _sound;
    int _chanceToPlaySound = 0;

    void OnEnable() override;
    void OnFrame() override;
    void ForceFinish() override;
};

class Interact : public NPCBehaviour {
public:
    std::string _tagTarget = "Player";
    std::string _interactTriggerKey = "Interact";
    std::string _interactionIndexKey = "InteractionIndex";
    int _numberOfInteractionAnimations = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> _sound;
    float _soundDelay = 0;
    engine::Ref<engine::Entity> _particleFeedback;
    engine::Ref<engine::Entity> _target;
    engine::Quaternion _targetRotation{1, 0, 0, 0};
    float _speed = 5;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void ForceFinish() override;
};

class Wander : public NPCBehaviour, public WanderSteering {
public:
    std::string _walkAnimation;
    std::string _isMovingKey = "isMoving";

    void OnEnable() override;
    void OnFrame() override;
    void ForceFinish() override;
};

// The first entity tagged `tag` in the loaded scenes; logs the error every behaviour that looks
// for a target logs when there is none.
engine::Entity* FindNpcTarget(const std::string& tag, const std::string& who);
// Turns the NPC on the horizontal plane toward the target (factor 5 x frame time).
void FaceTarget(engine::Entity& npc, const engine::Entity* target, engine::Quaternion& targetRotation);
// Deactivates and activates the effect so it plays from its start.
void RestartFeedback(engine::Entity* feedback);

}  // namespace vg
