/*
 * Builds the message by putting the balance and the price into the localised text, then fills the
 * labels and makes the button navigate back. Without an intent both numbers read 0.
 */
#include "app/windows/InsufficientBalancePopupController.h"

#include <string>

#include "app/navigation/NavigationManager.h"
#include "app/windows/ShellTexts.h"

namespace vg {

namespace {

// The search resumes behind the inserted value, so a value that contains the placeholder cannot
// loop. Putting "50" into "You have {0}" replaces at 9 and goes on from 11. The placeholder must
// not be empty.
void Replace(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

void InsufficientBalancePopupController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    const auto popup = Intent();
    std::string text = ShellTexts::Get(TextKey);
    Replace(text, "{0}", std::to_string(popup ? popup->Balance : 0));
    Replace(text, "{1}", std::to_string(popup ? popup->RequiredAmount : 0));
    if (auto* title = _title.Get()) title->text = ShellTexts::Get(TitleKey);
    if (auto* label = _text.Get()) label->text = text;
    if (auto* ok = _okButton.Get())
        ok->onClick.AddListener([] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        });
}

}  // namespace vg
