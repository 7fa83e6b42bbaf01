#pragma once
// An event an animation fired: its kind and the values its key carried.

#include <string>

#include "engine/anim/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    const std::string& Name() const {
        static const std::string kNone;
        return data ? data->name : kNone;
    }
};

}  // namespace engine::skeleton
