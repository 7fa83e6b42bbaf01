#pragma once
// Turns the joystick and the touch gestures on the world on or off.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct ChangeGameInputStateMessage : IMessage {
    explicit ChangeGameInputStateMessage(bool enabled) : Enabled(enabled) {}
    bool Enabled;
};

}  // namespace vg
