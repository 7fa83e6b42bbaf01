#pragma once
// The base of the interactive widgets: interactable switch, the state the pointer puts it in,
// and a colour tint of its target graphic per state.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color32 normalColor{255, 255, 255, 255};
    Color32 highlightedColor{245, 245, 245, 255};
    Color32 pressedColor{200, 200, 200, 255};
    Color32 selectedColor{245, 245, 245, 255};
    Color32 disabledColor{200, 200, 200, 128};
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    // The switch, and every canvas group above it.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override {
        _selected = true;
        ApplyTint();
    }
    void OnDeselect() override {
        _selected = false;
        ApplyTint();
    }

protected:
    void ApplyTint();

private:
    bool _pressed = false;
    bool _selected = false;
};

}  // namespace engine
