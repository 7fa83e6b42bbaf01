#pragma once
// A fixed seed word kept on the scene; nothing reads it.

#include <string>

#include "engine/core/Component.h"

namespace vg {

class WorldConfig : public engine::Component {
public:
    static const std::string& WorldSeed() {
        static const std::string seed = "MEADOWLARK";
        return seed;
    }
};

}  // namespace vg
