/*
 * Takes stick input from pointer events, with Move public so an offset can also be given directly.
 * One input flag covers both routes: while it is off, presses, drags and Move calls change
 * nothing.
 */
#pragma once
// The on-screen stick: a knob dragged within a radius writes the axes "JoystickHorizontal" and
// "JoystickVertical" (each -1..1).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "gameplay/player/ChangeGameInputStateMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class VirtualJoystickController : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IDragHandler,
                                  public engine::IPointerUpHandler,
                                  public IMessageSubscriber<ChangeGameInputStateMessage> {
public:
    static constexpr const char* HorizontalAxisName = "JoystickHorizontal";
    static constexpr const char* VerticalAxisName = "JoystickVertical";

    engine::Ref<engine::Image> _image;  // the knob
    // Multiplies the measured radius: with a radius of 60 and 0.5 here, the knob travels at most
    // 30.
    float _maxRadius = 1;
    engine::Ref<engine::Camera> _uiCamera;  // none: the canvas is in screen pixels

    // Gets the offset after clamping, in the knob's local units and not as axis values.
    std::function<void(engine::Vector2)> Moved;
    std::function<void()> Dropped;

    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnMessageReceived(const ChangeGameInputStateMessage& message) override;
    void Move(engine::Vector3 offset);

    bool InputEnabled() const { return _inputEnabled; }
    float Radius() const { return _radius; }

private:
    void Release();

    // The stick's centre in screen pixels, stored at the press.
    engine::Vector2 _screenPosition{0};
    // Half the knob image's width, measured once in OnCreate; it stays 0 without an image, and
    // Move then does nothing.
    float _radius = 0;
    bool _inputEnabled = true;
};

}  // namespace vg
