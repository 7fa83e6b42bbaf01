/*
 * Keeps the pressed and selected flags of a widget and turns them, with the interactable switch,
 * into a tint on the target graphic. The event handlers apply the tint at once, and OnFrame
 * applies it again so that changed fields or canvas groups show without a notification.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::OnCreate() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetEntity().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnFrame() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // A release may not reach a disabled widget, which would then come back still pressed.
    _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::Resolve(GetEntity()).interactable;
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order is the priority: a widget that is both pressed and selected counts as pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Not tied to IsInteractable, so a widget switched off during a press is still released.
    _pressed = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        g->SetTint({255, 255, 255, 255});
        return;
    }
    Color32 c = colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Normal:
            break;
    }
    // Rounds and limits to a byte: 200 times 1.5 gives 255, not a wrapped 44. Alpha is scaled as
    // well.
    auto scale = [m = colors.colorMultiplier](uint8_t v) {
        return static_cast<uint8_t>(std::clamp(std::lround(static_cast<float>(v) * m), 0L, 255L));
    };
    g->SetTint({scale(c.r), scale(c.g), scale(c.b), scale(c.a)});
}

}  // namespace engine
