#pragma once
// Hands a UI element's pointer down and up to callbacks: the HUD's hold buttons.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class PressReleaseRelay : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    void OnPointerDown(engine::PointerEventData&) override {
        if (onDown) onDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (onUp) onUp();
    }
};

}  // namespace vg
