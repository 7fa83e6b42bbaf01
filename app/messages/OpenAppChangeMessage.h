#pragma once
// The app the game was opened from changed.

#include "app/bus/IMessage.h"
#include "services/OpenFromApps.h"

namespace vg {

struct OpenAppChangeMessage : IMessage {
    explicit OpenAppChangeMessage(OpenFromApps app) : App(app) {}
    const OpenFromApps App;
};

}  // namespace vg
