#pragma once
// The character's tool changed.

#include "vocabulary/ToolKind.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct ToolChangedMessage : IMessage {
    explicit ToolChangedMessage(ToolKind toolTypeSelected) : ToolTypeSelected(toolTypeSelected) {}
    const ToolKind ToolTypeSelected;
};

}  // namespace vg
