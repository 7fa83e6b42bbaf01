/*
 * Fills a controller's lists by appending and finds states by name. The adders return a reference
 * to the new element, so callers can finish setting it up in place.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
    AnimatorState state;
    state.name = std::move(stateName);
    // Read before the clip is moved from below; a state without a clip gets loop false.
    state.loop = clip && clip->loop;
    state.clip = std::move(clip);
    states.push_back(std::move(state));
    // The reference points into the vector, so it lasts only until a later AddState makes the
    // vector reallocate.
    return states.back();
}

AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) {
    // On duplicate names the earliest added state wins.
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
    AnimatorControllerLayer layer;
    layer.name = std::move(layerName);
    layer.defaultWeight = defaultWeight;
    layers.push_back(std::move(layer));
    return layers.back();
}

}  // namespace engine
