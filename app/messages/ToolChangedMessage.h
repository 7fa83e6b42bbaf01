#pragma once
// The character's tool changed.

#include "app/bus/IMessage.h"
#include "gameplay/ToolData.h"

namespace vg {

struct ToolChangedMessage : IMessage {
    explicit ToolChangedMessage(ToolData::Tools toolTypeSelected) : ToolTypeSelected(toolTypeSelected) {}
    const ToolData::Tools ToolTypeSelected;
};

}  // namespace vg
