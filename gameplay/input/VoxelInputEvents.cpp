/*
 * Runs a small state machine for one finger, started by OnPointerDown, advanced by OnFrame and
 * ended by OnPointerUp, a vanished touch or the disabling of input. UnknowBegin can become
 * LongPressCandidate and then LongPressDetected, or Failed when the finger strays too far; each
 * ending returns to None, zeroes both axes and reports End. Whatever the stage of the press, the
 * finger's movement per frame feeds the axes.
 */
#include "gameplay/input/VoxelInputEvents.h"

#include <algorithm>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Screen.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

using engine::Vector2;
using engine::VirtualInput;

void VoxelInputEvents::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<ChangeGameInputStateMessage>(this);
}

void VoxelInputEvents::OnStart() {
    // A second run would multiply _maxTapDragDelta by the width again.
    if (_started) return;
    _started = true;
    float width = float(std::max(1, engine::Screen::Width()));
    _maxTapDragDelta *= width;
    _image = GetEntity().GetComponent<engine::Graphic>();
    _center = GetTransform().Position();
    // On a screen 3840 wide this is 0.5 with the default reference, so a swipe over the same share
    // of the screen adds up to the same axis total on any width.
    _aspectSensitivity = _referenceWidth / width;
    if (!VirtualInput::AxisExists(horizontalAxisName)) VirtualInput::RegisterVirtualAxis(horizontalAxisName);
    if (!VirtualInput::AxisExists(verticalAxisName)) VirtualInput::RegisterVirtualAxis(verticalAxisName);
    // Nothing is tracked until the world is ready, unless tracking was asked for already.
    if (!_trackingRequested) GetEntity().SetActive(false);
}

void VoxelInputEvents::OnDestroy() {
    if (_started) {
        VirtualInput::UnRegisterVirtualAxis(horizontalAxisName);
        VirtualInput::UnRegisterVirtualAxis(verticalAxisName);
    }
    MessageBroadcaster::Instance().Unsubscribe<ChangeGameInputStateMessage>(this);
}

void VoxelInputEvents::StartTouchEventTracking() {
    _trackingRequested = true;
    GetEntity().SetActive(true);
}

// With a limit of 192 pixels, a distance of 300 fails at first but passes once this gesture has
// reported a hold, as the limit is then 384.
bool VoxelInputEvents::ValidateMaxDrag(float distance) const {
    return distance <= _maxTapDragDelta || (!_isFirstLongPress && distance <= 2 * _maxTapDragDelta);
}

void VoxelInputEvents::Fire(LongPressState state, Vector2 position) {
    ActionExtensions::Fire(OnLongPress, state, position);
}

void VoxelInputEvents::OnPointerDown(engine::PointerEventData& data) {
    // A second finger pressing during a gesture is ignored, so _pointerId keeps naming the first.
    if (!_inputEnabled || _detectionState != DetectionState::None) return;
    _detectionState = DetectionState::UnknowBegin;
    _pointerId = data.pointerId;
    _startTime = engine::Time::TimeSinceStart();
    // _previousTouchPos starts at the press point, so the first frame measures movement from there
    // and not from the last gesture.
    _startPosition = _previousTouchPos = _lastPosition = data.position;
    _isFirstLongPress = true;
    Fire(LongPressState::Begin, _startPosition);
}

void VoxelInputEvents::OnFrame() {
    if (!_inputEnabled || _detectionState == DetectionState::None) return;
    const engine::Touch* touch = nullptr;
    for (const auto& t : engine::Input::Touches())
        if (t.fingerId == _pointerId) touch = &t;
    if (!touch) {
        // The finger is gone without an up event reaching us: the gesture ends, never as a tap,
        // so a lost touch places no block.
        _pointerId = -1;
        _detectionState = DetectionState::None;
        VirtualInput::SetAxis(horizontalAxisName, 0);
        VirtualInput::SetAxis(verticalAxisName, 0);
        Fire(LongPressState::End, _lastPosition);
        return;
    }
    Vector2 position = touch->position;
    _lastPosition = position;
    ActionExtensions::Fire(OnDragEvent, position);
    if (_detectionState != DetectionState::Failed) {
        // Once a long press is detected, distance no longer matters, so a held finger may wander
        // without failing.
        if (glm::distance(_startPosition, position) <= _maxTapDragDelta ||
            _detectionState == DetectionState::LongPressDetected) {
            float t = float(engine::Time::TimeSinceStart() - _startTime);
            ActionExtensions::Fire(OnLongPressProgress, std::clamp(t / _longPressStartDelay, 0.0f, 1.0f));
            if (_detectionState == DetectionState::UnknowBegin) {
                // With the defaults, a finger seen near its start after 0.3 s becomes a candidate
                // and can no longer tap; once it is held for 1 s, Hold is fired every frame.
                if (t > _maxTapInterval) {
                    _detectionState = DetectionState::LongPressCandidate;
                    Fire(LongPressState::Detected, position);
                }
            } else if (_detectionState == DetectionState::LongPressCandidate ||
                       _detectionState == DetectionState::LongPressDetected) {
                if (t >= _longPressStartDelay) {
                    _isFirstLongPress = false;
                    _detectionState = DetectionState::LongPressDetected;
                    Fire(LongPressState::Hold, position);
                }
            }
        } else {
            // Failed stops only the press detection; the axes below keep following the finger, so
            // a drag goes on turning the camera.
            _detectionState = DetectionState::Failed;
            Fire(LongPressState::Failed, position);
        }
    }
    // _center takes the position of the frame before, so value is this frame's movement: from 100
    // to 110 with both factors at 1 gives 10.
    _center = engine::Vector3(_previousTouchPos, 0);
    _previousTouchPos = position;
    Vector2 value = (position - Vector2(_center)) * _aspectSensitivity * _sensitivity;
    VirtualInput::SetAxis(horizontalAxisName, value.x);
    VirtualInput::SetAxis(verticalAxisName, value.y);
}

void VoxelInputEvents::Release(Vector2 position) {
    // Kept before the reset, which comes first so that the callbacks below find the state at None
    // and the axes at zero.
    DetectionState state = _detectionState;
    _pointerId = -1;
    _detectionState = DetectionState::None;
    VirtualInput::SetAxis(horizontalAxisName, 0);
    VirtualInput::SetAxis(verticalAxisName, 0);
    if (state == DetectionState::UnknowBegin) {
        // A tap reports where the finger went down, not where it lifted, and is followed by Failed
        // and End.
        ActionExtensions::Fire(OnTap, _startPosition);
        Fire(LongPressState::Failed, position);
    }
    Fire(LongPressState::End, position);
}

void VoxelInputEvents::OnPointerUp(engine::PointerEventData& data) {
    if (!_inputEnabled || _detectionState == DetectionState::None) return;
    // Another finger lifting leaves the followed gesture alone.
    if (data.pointerId != _pointerId) return;
    Release(data.position);
}

void VoxelInputEvents::OnMessageReceived(const ChangeGameInputStateMessage& message) {
    if (!message.Enabled && _inputEnabled && _detectionState != DetectionState::None) {
        // A gesture cut off by disabling input ends now, not at some later touch.
        _pointerId = -1;
        _detectionState = DetectionState::None;
        VirtualInput::SetAxis(horizontalAxisName, 0);
        VirtualInput::SetAxis(verticalAxisName, 0);
        Fire(LongPressState::End, _lastPosition);
    }
    _inputEnabled = message.Enabled;
}

}  // namespace vg
