#pragma once
// Asks whether to start the current world again. Confirming reloads the game scene with its
// own intent, which deletes the save file before the world is built.

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/InGameResetConfirmationIntent.h"
#include "engine/ui/Button.h"

namespace vg {

class InGameResetConfirmationController : public TypedWindowController<InGameResetConfirmationIntent> {
public:
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Button> _confirmButton;

    WindowId Id() const override { return WindowId::InGameResetConfirmation; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void OnBackButtonClicked();
    void OnConfirmButtonClicked();
};

}  // namespace vg
