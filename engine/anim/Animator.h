#pragma once
// Runs an AnimatorController on its entity: parameters, one playing state per layer with
// cross-fades, layer weights, and the events of the clips it passes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    // Read when first used, and again when replaced or on Rebind (after editing it in place).
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    // Off: disabling resets the states and the parameters, so activation starts afresh.
    bool keepStateOnDisable = false;

    // The id under which parameters and states are also reached.
    static int StringToHash(std::string_view name);

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to the state now (no cross-fade) at the normalised time; layer -1 is the first
    // layer holding a state of that name. Unknown states are reported and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // Cross-fades to the state over the given seconds.
    void CrossFade(std::string_view stateName, float durationSeconds, int layer = -1,
                   float normalizedTime = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // empty unless in transition
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    int LayerCount() const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Steps the state machines by dt seconds (times speed), writes the pose and sends the
    // events passed. OnFrame calls it with the frame's time.
    void Update(float deltaSeconds);
    // Back to the default states and parameter values, with the controller read afresh.
    void Rebind();

    void OnFrame() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0;     // seconds played, not wrapped
        bool fresh = true;  // events at its start time not yet sent
    };
    struct Layer {
        Playing current;
        Playing next;
        bool inTransition = false;
        float transitionTime = 0;
        float transitionDuration = 0;
        float weight = 1;
    };

    bool EnsureBuilt() const;
    void Build() const;
    // Reports a missing or mistyped parameter under its name, or its id when no name is known.
    Parameter* FindParameter(int id, AnimatorParameterType type, std::string_view name = {});
    const Parameter* FindParameter(int id) const;
    const AnimatorState* StateOf(int layer, int index) const;
    float StateLength(const AnimatorState& state) const;
    float NormalizedTime(int layer, const Playing& playing) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    int FindStateIndex(int layer, int hash) const;
    void Advance(int layer, Playing& playing, float dt, std::vector<AnimationEvent>& events, bool sendEvents);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, int layer, float before, float after) const;
    void StartTransition(int layer, const AnimatorTransition& t);
    void Sample();

    mutable std::shared_ptr<AnimatorController> _built;
    mutable std::vector<Parameter> _parameters;
    mutable std::vector<Layer> _layers;
    AnimationPose _pose;
};

}  // namespace engine
