#pragma once
// Switches taps on the world selection screen off (false) and back on (true).

#include "vocabulary/bus/IMessage.h"

namespace vg {

class ChangeWorldSelectionInputStateMessage : public IMessage {
public:
    explicit ChangeWorldSelectionInputStateMessage(bool enabled) : Enabled(enabled) {}
    const bool Enabled;
};

}  // namespace vg
