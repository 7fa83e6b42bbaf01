#pragma once
// Several animators driven as one: each call goes to every animator of the set, in order.

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

namespace vg {

class AnimatorsGroup {
public:
    // Null and animators already in the set are left out.
    void AddAnimator(engine::Animator* animator);
    void AddAnimators(const std::vector<engine::Animator*>& animators);
    size_t Count() const { return _animatorsSet.size(); }

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void SetLayerWeight(int layerIndex, float weight);

private:
    template <class F>
    void ForEach(F&& f) {
        for (auto& animator : _animatorsSet)
            if (animator) f(*animator);
    }
    std::vector<engine::Ref<engine::Animator>> _animatorsSet;
};

}  // namespace vg
