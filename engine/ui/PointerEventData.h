#pragma once
// What a pointer handler is told about the finger that reached it.

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Entity;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0};       // screen pixels
    Vector2 delta{0};          // since the last frame
    Vector2 pressPosition{0};  // where the finger went down
    bool dragging = false;
    Ref<Entity> pointerPress;   // the entity whose handler took the press
    Ref<Entity> pointerDrag;    // the entity whose handler takes the drag
    Ref<Entity> raycastTarget;  // the top-most element under the finger now
};

}  // namespace engine
