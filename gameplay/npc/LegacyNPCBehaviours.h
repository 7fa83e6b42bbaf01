#pragma once
// The older NPC behaviours: they drive the animator with triggers only. `LegacyIdle`,
// `LegacyInteract` and `LegacyWander` are as the current ones; `LegacyFollow` (and `Follow`,
// the same) walks or runs after a target and stands near it.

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

class LegacyNPCBehaviour : public NpcBehaviourCore {
public:
    LegacyINPC* _npcControls = nullptr;

    void Init(LegacyINPC* npc) { _npcControls = npc; }
    // Remembers the trigger and fires it.
    void PlayAnimation(const std::string& animation);
    // Fires the remembered trigger again (an empty one repeats the controller's current one).
    void PlayCurrentAnimation();

protected:
    void ReportFinished() override;
    void PlayNpcSound(const std::shared_ptr<engine::AudioClip>& clip) override;
};

class LegacyIdle : public LegacyNPCBehaviour {
public:
    std::vector<std::string> _idleAnimations;
    std::vector<std::shared_ptr<engine::AudioClip>> _sound;
    int _chanceToPlaySound = 0;

    void OnEnable() override;
    void OnFrame() override;
};

class LegacyInteract : public LegacyNPCBehaviour {
public:
    std::string _tagTarget = "Player";
    std::vector<std::string> _interactAnimation;
    std::vector<std::shared_ptr<engine::AudioClip>> _sound;
    float _soundDelay = 0;
    engine::Ref<engine::Entity> _particleFeedback;
    engine::Ref<engine::Entity> _target;
    engine::Quaternion _targetRotation{1, 0, 0, 0};
    float _speed = 5;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
};

class LegacyWander : public LegacyNPCBehaviour, public WanderSteering {
public:
    std::string _walkAnimation;

    void OnEnable() override;
    void OnFrame() override;
};

class LegacyFollow : public LegacyNPCBehaviour {
public:
    enum class Gait { None, Stand, Walk, Run };
    // Closer than this the follower stands; farther than RunDistance it runs.
    static constexpr float StandDistance = 5;
    static constexpr float RunDistance = 10;

    float _walkSpeed = 2;
    float _runSpeed = 4;
    float _angularSpeed = 2;
    engine::Vector3 _lineOfSight{0, 0.5f, 0};
    float _avoidObstacleDistance = 5;
    std::string _tagTarget = "Player";
    std::string _idleAnimation;
    std::string _walkAnimation;
    std::string _runAnimation;
    engine::Ref<engine::Entity> _target;
    engine::Quaternion _targetRotation{1, 0, 0, 0};
    bool _turnArround = false;
    float _speed = 0;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    Gait CurrentGait() const { return _gait; }

private:
    // Fires the gait's trigger when the follower enters it (not again while it stays in it).
    void EnterGait(Gait gait, const std::string& trigger);

    Gait _gait = Gait::None;
};

// The same follower under its other name.
class Follow : public LegacyFollow {};

}  // namespace vg
