#pragma once
// What an Animator layer is playing: the state's name, its hash, and how far it has run.

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;  // empty when the layer plays nothing
    int nameHash = 0;
    // Loops completed plus the fraction of the current one; a state that plays once keeps
    // counting past 1 while it holds its last pose.
    float normalizedTime = 0;
    float length = 0;  // seconds of one play at speed 1
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
