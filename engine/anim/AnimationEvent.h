#pragma once
// An event placed on a clip at a time: the name of the operation it calls and its argument.

#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

}  // namespace engine
