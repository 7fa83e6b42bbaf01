#pragma once
// One finger on the screen as a frame sees it.

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};
    // Movement since the previous frame.
    Vector2 deltaPosition{0, 0};
};

}  // namespace engine
