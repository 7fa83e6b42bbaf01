#pragma once
// The touch surface over the world view: follows one finger and turns it into taps, long-press
// stages and progress, and the finger's position; its movement per frame turns the camera
// through two virtual axes.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "gameplay/player/ChangeGameInputStateMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class VoxelInputEvents : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public IMessageSubscriber<ChangeGameInputStateMessage> {
public:
    enum class LongPressState { Begin = 0, Hold = 1, Detected = 2, Failed = 3, End = 4 };
    enum class DetectionState {
        UnknowBegin = 0,
        LongPressCandidate = 1,
        TapDetected = 2,
        LongPressDetected = 3,
        Failed = 4,
        None = 5
    };

    float _maxTapInterval = 0.2f;
    float _maxTapDragDelta = 0.1f;  // a fraction of the screen width until the component starts
    float _longPressStartDelay = 1;
    float _sensitivity = 1;
    float _referenceWidth = 1920;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    std::function<void(LongPressState, engine::Vector2)> OnLongPress;
    std::function<void(float)> OnLongPressProgress;
    std::function<void(engine::Vector2)> OnTap;
    std::function<void(engine::Vector2)> OnDragEvent;

    void StartTouchEventTracking();
    bool ValidateMaxDrag(float distance) const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnMessageReceived(const ChangeGameInputStateMessage& message) override;

    DetectionState State() const { return _detectionState; }
    bool InputEnabled() const { return _inputEnabled; }
    float MaxTapDragPixels() const { return _maxTapDragDelta; }

private:
    // The end of a followed gesture: tap when still undecided, then End.
    void Release(engine::Vector2 position);
    void Fire(LongPressState state, engine::Vector2 position);

    int _pointerId = -1;
    double _startTime = 0;
    engine::Vector2 _startPosition{0};
    bool _isFirstLongPress = true;
    float _aspectSensitivity = 1;
    bool _inputEnabled = true;
    engine::Vector2 _previousTouchPos{0};
    engine::Vector3 _center{0};
    engine::Ref<engine::Graphic> _image;
    DetectionState _detectionState = DetectionState::None;
    bool _started = false;
    bool _trackingRequested = false;
    engine::Vector2 _lastPosition{0};
};

}  // namespace vg
