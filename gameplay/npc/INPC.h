#pragma once
// What an NPC's controller offers its behaviours: the current family (animation parameters of
// every kind) and the older one (triggers only).

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace vg {

class NPCBehaviour;
class LegacyNPCBehaviour;

class INPC {
public:
    virtual ~INPC() = default;
    virtual void OnBehaviourFinished(NPCBehaviour& npcBehaviour) = 0;
    virtual void SetBooleanAnimationProperty(const std::string& property, bool value) = 0;
    virtual void SetIntAnimationProperty(const std::string& property, int value) = 0;
    virtual void SetAnimationTriggerProperty(const std::string& animation) = 0;
    virtual void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) = 0;
    virtual engine::Vector3 GetInitialPosition() const = 0;
    // Walks at speed (gravity included); true when grounded afterwards.
    virtual bool SimpleMove(const engine::Vector3& speed) = 0;
    virtual float ColliderRadius() const = 0;
};

class LegacyINPC {
public:
    virtual ~LegacyINPC() = default;
    virtual void OnBehaviourFinished(LegacyNPCBehaviour& npcBehaviour) = 0;
    // Fires the trigger (an empty name repeats the current one).
    virtual void PlayAnimation(const std::string& animation) = 0;
    virtual void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) = 0;
    virtual engine::Vector3 GetInitialPosition() const = 0;
    virtual bool SimpleMove(const engine::Vector3& speed) = 0;
    virtual float ColliderRadius() const = 0;
};

}  // namespace vg
