#pragma once
// Asks whether to leave the event world; leaving ends the run and uses up the attempt.

#include <functional>

#include "app/navigation/WindowController.h"
#include "economy/events/StarHuntWindowIntents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vg {

class InGameEventBackConfirmationWindowController
    : public TypedWindowController<InGameEventBackConfirmationWindowIntent> {
public:
    static constexpr const char* LeaveKey = "StarhuntPopupLeaveDescriptionKey";
    static constexpr const char* LastChanceKey = "StarhuntPopupLeaveLastChanceDescriptionKey";

    // Configured.
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Text> _informationText;
    // The attempts left, the running one included; the last one gets the last-chance text.
    std::function<int()> _remainingAttempts;

    WindowId Id() const override { return WindowId::InGameEventBackConfirmation; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    bool IsLastChance() const { return _isLastChance; }
    void OnCancel();
    void OnConfirm();

private:
    bool _isLastChance = false;
};

}  // namespace vg
