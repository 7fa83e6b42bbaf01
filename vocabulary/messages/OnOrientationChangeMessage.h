#pragma once
// A window transition turned the screen.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OnOrientationChangeMessage : IMessage {
    enum class ScreenOrientation : int { Landscape = 0, Portrait = 1 };

    explicit OnOrientationChangeMessage(ScreenOrientation orientation) : Orientation(orientation) {}
    const ScreenOrientation Orientation;
};

}  // namespace vg
