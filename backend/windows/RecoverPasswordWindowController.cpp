/*
 * Sends a password recovery request for the typed address and reports the result in the same
 * window. RecoverPassword validates locally, then hands AccountManager two WhileOpen callbacks,
 * and each outcome takes the loading window down before showing its text.
 */
#include "backend/windows/RecoverPasswordWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "backend/AccountManager.h"

namespace vg {

void RecoverPasswordWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_sendRecoverButton) _sendRecoverButton->onClick.AddListener([this] { RecoverPassword(); });
    if (_backButton)
        _backButton->onClick.AddListener([] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        });
    if (_emailInput)
        _emailInput->onValueChanged.AddListener([this](const std::string&) {
            if (_emailError.IsShown()) _emailError.Hide();
        });
    _emailError.Hide();
}

void RecoverPasswordWindowController::RecoverPassword() {
    _emailError.Hide();
    // Lowered before the check, so the value tested is the one sent; a missing input becomes an
    // empty address and ends in the same error.
    const std::string email = _emailInput ? AccountLowerCase(_emailInput->GetText()) : std::string();
    if (email.empty()) {
        RecoverError(AccountText("LoginEmailErrorKey"));
        return;
    }
    AccountManager* accounts = AccountManager::Instance();
    if (!accounts) {
        RecoverError(AccountManager::UnknownFailureText);
        return;
    }
    ShowAccountLoading(true);
    accounts->SendRecoverEmail(WhileOpen(this, &RecoverPasswordWindowController::RecoverSent),
                               WhileOpen(this, &RecoverPasswordWindowController::RecoverError), email);
}

// Serves both the local checks, which fail before the loading window is shown, and the service's
// failure reply.
void RecoverPasswordWindowController::RecoverError(const std::string& error) {
    ShowAccountLoading(false);
    _emailError.Show(error);
}

void RecoverPasswordWindowController::RecoverSent() {
    ShowAccountLoading(false);
    if (_infoText) _infoText->text = AccountText("RecoverPasswordSentKey");
}

}  // namespace vg
