/*
 * Turns pointer drags into a clamped knob offset and writes it to two virtual axes. A press
 * records the stick's centre on screen, each drag measures its offset from that centre and hands
 * it to Move, and lifting the pointer recentres the stick through Release. The press has to come
 * first, because drags rely on the centre it stored. The input-state message gates the whole path
 * through _inputEnabled.
 */
#include "gameplay/input/VirtualJoystickController.h"

#include <cmath>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/RectTransform.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

using engine::Vector2;
using engine::Vector3;
using engine::VirtualInput;

void VirtualJoystickController::OnCreate() {
    if (auto* image = _image.Get()) _radius = image->Rect().GetRect().width * 0.5f;
    if (!VirtualInput::AxisExists(HorizontalAxisName)) VirtualInput::RegisterVirtualAxis(HorizontalAxisName);
    if (!VirtualInput::AxisExists(VerticalAxisName)) VirtualInput::RegisterVirtualAxis(VerticalAxisName);
    MessageBroadcaster::Instance().Subscribe<ChangeGameInputStateMessage>(this);
}

void VirtualJoystickController::OnDestroy() {
    VirtualInput::UnRegisterVirtualAxis(HorizontalAxisName);
    VirtualInput::UnRegisterVirtualAxis(VerticalAxisName);
    MessageBroadcaster::Instance().Unsubscribe<ChangeGameInputStateMessage>(this);
}

void VirtualJoystickController::OnPointerDown(engine::PointerEventData&) {
    if (!_inputEnabled) return;
    auto* image = _image.Get();
    if (!image) return;
    // Between gestures Release leaves the knob at local zero, so its position at the press is the
    // stick's centre.
    Vector3 world = image->GetTransform().Position();
    if (auto* camera = _uiCamera.Get()) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        _screenPosition = {screen.x, screen.y};
    } else {
        _screenPosition = {world.x, world.y};
    }
}

void VirtualJoystickController::OnDrag(engine::PointerEventData& data) {
    if (!_inputEnabled) return;
    Vector3 offset(std::trunc(data.position.x - _screenPosition.x),
                   std::trunc(data.position.y - _screenPosition.y), 0);
    Move(offset);
}

// With a limit of 50, an offset of (60, 80) has length 100 and is halved to (30, 40), so the axes
// get 0.6 and 0.8. Scaling both parts together keeps the direction.
void VirtualJoystickController::Move(Vector3 offset) {
    if (!_inputEnabled) return;
    float limit = _radius * _maxRadius;
    // A zero limit, as when there was no image to measure, would divide by zero below.
    if (limit <= 0) return;
    float length = glm::length(offset);
    if (length > limit) offset *= limit / length;
    if (auto* image = _image.Get()) image->GetTransform().SetLocalPosition(offset);
    VirtualInput::SetAxis(HorizontalAxisName, offset.x / limit);
    VirtualInput::SetAxis(VerticalAxisName, offset.y / limit);
    ActionExtensions::Fire(Moved, Vector2(offset.x, offset.y));
}

void VirtualJoystickController::Release() {
    if (auto* image = _image.Get()) image->GetTransform().SetLocalPosition(Vector3(0));
    VirtualInput::SetAxis(HorizontalAxisName, 0);
    VirtualInput::SetAxis(VerticalAxisName, 0);
    ActionExtensions::Fire(Dropped);
}

void VirtualJoystickController::OnPointerUp(engine::PointerEventData&) {
    if (_inputEnabled) Release();
}

void VirtualJoystickController::OnMessageReceived(const ChangeGameInputStateMessage& message) {
    if (message.Enabled) {
        _inputEnabled = true;
        return;
    }
    // Releasing before the flag drops recentres a held stick; OnPointerUp does nothing once input
    // is off.
    if (_inputEnabled) Release();
    _inputEnabled = false;
}

}  // namespace vg
