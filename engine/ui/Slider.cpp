/*
 * Holds a value in a range and shows it through the anchors of the fill and the handle. Pointer
 * events become a share from 0 to 1 along the slider's axis, which goes through SetNormalizedValue
 * to SetValue, where the value is limited, drawn and announced.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Brings the starting value into the configured range without telling listeners: a minimum of
    // 5 turns 0 into 5.
    SetValue(_value, false);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetValue(float value, bool sendCallback) {
    // Accepts a minimum above the maximum, which std::clamp would not.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == _value) {
        // The range or direction may have changed although the value did not.
        UpdateVisuals();
        return;
    }
    _value = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

// On the slider's axis the fill spans from the starting end to the value, and the handle's two
// anchors meet at it. At 0.3 reversed, the fill covers 0.7 to 1 and the handle sits at 0.7. Across
// the axis both keep anchors 0 and 1.
void Slider::UpdateVisuals() {
    int a = Axis();
    float n = NormalizedValue();
    if (auto* fill = fillRect.Get()) {
        Vector2 mn(0), mx(1);
        if (Reversed())
            mn[a] = 1 - n;
        else
            mx[a] = n;
        fill->anchorMin = mn;
        fill->anchorMax = mx;
    }
    if (auto* handle = handleRect.Get()) {
        Vector2 mn(0), mx(1);
        mn[a] = mx[a] = Reversed() ? 1 - n : n;
        handle->anchorMin = mn;
        handle->anchorMax = mx;
    }
}

void Slider::UpdateFromPointer(Vector2 screenPoint) {
    // The area the handle (or the fill) moves in: its parent's rectangle, else the slider's own.
    RectTransform* area = nullptr;
    if (auto* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (auto* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = dynamic_cast<RectTransform*>(&GetTransform());
    if (!area) return;
    UiRect r = area->GetRect();
    int a = Axis();
    float size = r.Size()[a];
    if (size <= 0) return;
    // In an area from -100 to 100, a pointer at -50 gives 0.25, or 0.75 when reversed. Positions
    // outside the area stop at the ends.
    float n = std::clamp((area->WorldToLocal(screenPoint)[a] - r.Min()[a]) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // Runs first so that the press is recorded and tinted before the value changes.
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(data.position);
}

void Slider::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(data.position);
}

}  // namespace engine
