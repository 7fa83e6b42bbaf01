#pragma once
// The login window: signs in to an e-mail account (after a confirmation when that replaces the
// device's anonymous account), opens the sign-up and recovery windows, and shows the service's
// error text beside the field it names.

#include <functional>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/LoginWindowIntent.h"
#include "backend/windows/AccountFieldError.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace vg {

class LoginWindowController : public TypedWindowController<LoginWindowIntent> {
public:
    engine::Ref<engine::Button> _signinButton;
    engine::Ref<engine::Button> _signupButton;
    engine::Ref<engine::Button> _recoverPasswordButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::InputField> _emailInput;
    engine::Ref<engine::InputField> _passwordInput;
    AccountFieldError _emailError;
    AccountFieldError _passwordError;

    // Installed by the builders: what belongs to the previous account is reset and fetched again
    // after a sign-in (missions, events, player data, the backend cache).
    static std::function<void()>& ResetAfterSignIn();
    // After the success pop-up: back at the first scene, the events are fetched again.
    static std::function<void()>& AfterReturnToFirstScene();

    WindowId Id() const override { return WindowId::Login; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void SignIn();
    void ExecuteSignIn();
    void CancelSignIn();
    void ShowSuccessLoginPopup();
    void ShowError(const std::string& error);
    void OpenSignUp();
    void StartRecover();
    void HideErrors();
    bool IsAnonSync() const { return _isAnonSync; }

private:
    void AskLoginConfirmation();

    bool _isAnonSync = false;
};

}  // namespace vg
