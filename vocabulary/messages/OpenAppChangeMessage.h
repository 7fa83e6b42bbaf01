#pragma once
// The app the game was opened from changed.

#include "vocabulary/OpenFromApps.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OpenAppChangeMessage : IMessage {
    explicit OpenAppChangeMessage(OpenFromApps app) : App(app) {}
    const OpenFromApps App;
};

}  // namespace vg
