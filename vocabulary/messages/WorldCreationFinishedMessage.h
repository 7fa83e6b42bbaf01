#pragma once
// The world controller finished building a world.

#include <string>
#include <utility>

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct WorldCreationFinishedMessage : IMessage {
    explicit WorldCreationFinishedMessage(std::string worldId) : WorldId(std::move(worldId)) {}
    std::string WorldId;
};

}  // namespace vg
