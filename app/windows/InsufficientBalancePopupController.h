#pragma once
// The not-enough-coins pop-up: tells the player that a coin purchase was refused, with the coins
// they hold and the price asked; its button closes it.

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/InsufficientBalancePopupIntent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vg {

class InsufficientBalancePopupController : public TypedWindowController<InsufficientBalancePopupIntent> {
public:
    static constexpr const char* TitleKey = "InsufficientBalancePopupTitleKey";
    // "{0}": the coins held, "{1}": the price.
    static constexpr const char* TextKey = "InsufficientBalancePopupDescriptionKey";
    static constexpr const char* ButtonKey = "OkKey";

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _okButton;

    WindowId Id() const override { return WindowId::InsufficientBalancePopup; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
};

}  // namespace vg
