#pragma once
// Asks the character's skills to switch tools.

#include "vocabulary/ToolKind.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct ChangeToolMessage : IMessage {
    explicit ChangeToolMessage(ToolKind toolType) : ToolType(toolType) {}
    const ToolKind ToolType;
};

}  // namespace vg
