/*
 * Fans each parameter change out to a list of animators that is kept free of nulls and duplicates
 * on entry. Every setter hands a lambda to ForEach, which passes over references that test false,
 * so a setter on an empty group does nothing.
 */
#include "ui/animation/AnimatorsGroup.h"

namespace vg {

void AnimatorsGroup::AddAnimator(engine::Animator* animator) {
    if (!animator) return;
    // The search is linear over a vector, which keeps the order of adding; the setters follow that
    // order.
    for (auto& held : _animatorsSet)
        if (held.Get() == animator) return;
    _animatorsSet.emplace_back(animator);
}

void AnimatorsGroup::AddAnimators(const std::vector<engine::Animator*>& animators) {
    // AddAnimator applies its checks to each entry, so a repeat within the argument is dropped
    // too.
    for (engine::Animator* animator : animators) AddAnimator(animator);
}

void AnimatorsGroup::SetBool(int id, bool value) {
    ForEach([&](engine::Animator& a) { a.SetBool(id, value); });
}
void AnimatorsGroup::SetBool(std::string_view name, bool value) {
    ForEach([&](engine::Animator& a) { a.SetBool(name, value); });
}
void AnimatorsGroup::SetFloat(int id, float value) {
    ForEach([&](engine::Animator& a) { a.SetFloat(id, value); });
}
void AnimatorsGroup::SetFloat(std::string_view name, float value) {
    ForEach([&](engine::Animator& a) { a.SetFloat(name, value); });
}
void AnimatorsGroup::SetInteger(int id, int value) {
    ForEach([&](engine::Animator& a) { a.SetInteger(id, value); });
}
void AnimatorsGroup::SetInteger(std::string_view name, int value) {
    ForEach([&](engine::Animator& a) { a.SetInteger(name, value); });
}
void AnimatorsGroup::SetTrigger(int id) {
    ForEach([&](engine::Animator& a) { a.SetTrigger(id); });
}
void AnimatorsGroup::SetTrigger(std::string_view name) {
    ForEach([&](engine::Animator& a) { a.SetTrigger(name); });
}
void AnimatorsGroup::SetLayerWeight(int layerIndex, float weight) {
    ForEach([&](engine::Animator& a) { a.SetLayerWeight(layerIndex, weight); });
}

}  // namespace vg
