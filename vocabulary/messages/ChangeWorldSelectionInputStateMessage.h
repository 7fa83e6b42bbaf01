#pragma once
// Turns the touches of the world selection screen on or off (while a prize is being shown).

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct ChangeWorldSelectionInputStateMessage : IMessage {
    explicit ChangeWorldSelectionInputStateMessage(bool enabled) : Enabled(enabled) {}
    bool Enabled;
};

}  // namespace vg
