#pragma once
// A selectable that fires onClick when a finger presses and lifts over it.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks from code, with the same checks as a finger's.
    void Press();
};

}  // namespace engine
