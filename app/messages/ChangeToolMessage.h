#pragma once
// Asks the character's skills to switch tools.

#include "app/bus/IMessage.h"
#include "gameplay/ToolData.h"

namespace vg {

struct ChangeToolMessage : IMessage {
    explicit ChangeToolMessage(ToolData::Tools toolType) : ToolType(toolType) {}
    const ToolData::Tools ToolType;
};

}  // namespace vg
