#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill
// and the handle follow the value.

#include "engine/ui/RectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectRef fillRect;
    RectRef handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    void OnCreate() override;

    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); listeners hear of real changes only.
    void SetValue(float value, bool sendCallback = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void UpdateVisuals();
    void UpdateFromPointer(Vector2 screenPoint);
    int Axis() const;
    bool Reversed() const;

    float _value = 0;
};

}  // namespace engine
