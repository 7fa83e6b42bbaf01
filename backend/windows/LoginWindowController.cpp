/*
 * Drives the login form from button press to signed-in first scene. SignIn checks the fields, then
 * either signs in at once or first asks for confirmation when an anonymous account holds a token;
 * _isAnonSync remembers which route was taken. AccountManager answers through WhileOpen callbacks,
 * which end in the success pop-up or in an error beside a field. Two static hooks let other code
 * refresh data, one before the success pop-up and one after its button is pressed.
 */
#include "backend/windows/LoginWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/navigation/intents/RecoverPasswordWindowIntent.h"
#include "app/navigation/intents/SignupWindowIntent.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"

namespace vg {

namespace {

NavigationManager* Nav() {
    return NavigationManager::Instance();
}

// Reads the stored settings on each call, so the token is looked up on the API instance for the
// service configured at that moment.
bool HasAuthToken() {
    const AccountServiceSettings settings = AccountServiceSettings::FromStoredSettings();
    return VelkoApi::Instance(settings.baseUrl, settings.applicationKey, settings.applicationSecret)
        .HasAuthToken();
}

}  // namespace

// Returns a reference to one process-wide slot: assigning through it installs the hook, and
// callers test it first because calling an empty std::function throws.
std::function<void()>& LoginWindowController::ResetAfterSignIn() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& LoginWindowController::AfterReturnToFirstScene() {
    static std::function<void()> hook;
    return hook;
}

void LoginWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_signinButton) _signinButton->onClick.AddListener([this] { SignIn(); });
    if (_signupButton) _signupButton->onClick.AddListener([this] { OpenSignUp(); });
    if (_recoverPasswordButton) _recoverPasswordButton->onClick.AddListener([this] { StartRecover(); });
    if (_backButton)
        _backButton->onClick.AddListener([] {
            if (auto* nav = Nav()) nav->Back();
        });
    // Typing clears a field's error, so an old message does not stay beside text that has since
    // changed.
    if (_emailInput)
        _emailInput->onValueChanged.AddListener([this](const std::string&) {
            if (_emailError.IsShown()) _emailError.Hide();
        });
    if (_passwordInput)
        _passwordInput->onValueChanged.AddListener([this](const std::string&) {
            if (_passwordError.IsShown()) _passwordError.Hide();
        });
    HideErrors();
}

void LoginWindowController::HideErrors() {
    _emailError.Hide();
    _passwordError.Hide();
}

void LoginWindowController::SignIn() {
    HideErrors();
    // A missing input counts as an empty one. Checks stop at the first failure, so only one error
    // shows at a time.
    if (!_emailInput || _emailInput->GetText().empty()) {
        _emailError.Show(AccountText("LoginEmailErrorKey"));
        return;
    }
    if (!_passwordInput || _passwordInput->GetText().empty()) {
        _passwordError.Show(AccountText("LoginPasswordErrorKey"));
        return;
    }
    // Both conditions are needed: an anonymous login type without a token goes straight to the
    // sign-in, with no confirmation.
    if (HasAuthToken() && AccountManager::GetLoginType() == AccountManager::LoginType::Anonymous) {
        _isAnonSync = true;
        AskLoginConfirmation();
    } else {
        _isAnonSync = false;
        ExecuteSignIn();
    }
}

// Both pop-up actions hold a Ref to the window and test it before use, because the answer comes
// later and the window may be gone by then.
void LoginWindowController::AskLoginConfirmation() {
    auto intent = std::make_shared<GenericModalIntent>(
        AccountText("LoginConfirmationPopupTitleKey"), AccountText("LoginConfirmationPopupMessageKey"),
        AccountText("OkKey"),
        [self = engine::Ref<LoginWindowController>(this)] {
            if (self) self->ExecuteSignIn();
        },
        AlertIcon::AlertType::NONE, GenericModalIntent::Action{}, AccountText("CancelKey"),
        [self = engine::Ref<LoginWindowController>(this)] {
            if (self) self->CancelSignIn();
        },
        nullptr, MappedUiSounds::PopupOpen);
    if (auto* nav = Nav()) nav->NavigateToNextView(intent, true, false);
}

void LoginWindowController::CancelSignIn() {
    if (auto* nav = Nav()) nav->Back();
    HideErrors();
}

void LoginWindowController::ExecuteSignIn() {
    // On the confirmed route the pop-up is still on top, so it is left first; the direct route has
    // no pop-up, and going back there would leave the login window itself.
    if (_isAnonSync) {
        if (auto* nav = Nav()) nav->Back();
    }
    AccountManager* accounts = AccountManager::Instance();
    if (!accounts) {
        ShowError(AccountManager::UnknownFailureText);
        return;
    }
    ShowAccountLoading(true);
    // Relies on SignIn having checked that both inputs exist. The address is sent in lower case,
    // the password exactly as typed.
    accounts->SignIn(WhileOpen(this, &LoginWindowController::ShowSuccessLoginPopup),
                     WhileOpen(this, &LoginWindowController::ShowError),
                     AccountLowerCase(_emailInput->GetText()), _passwordInput->GetText());
}

void LoginWindowController::ShowSuccessLoginPopup() {
    ShowAccountLoading(false);
    // Runs before the pop-up is built, so the reset does not depend on the player pressing its
    // button.
    if (ResetAfterSignIn()) ResetAfterSignIn()();
    auto intent = std::make_shared<GenericModalIntent>(
        AccountText("LoginSucessPopupTitleKey"), AccountText("LoginSucessPopupMessageKey"),
        AccountText("LoginSucessPopupButtonKey"),
        [] {
            // Captures nothing from the window, since returning to the first scene leaves it. The
            // hook runs after that navigation.
            if (auto* nav = Nav()) nav->BackToFirstSceneIntent();
            if (AfterReturnToFirstScene()) AfterReturnToFirstScene()();
        },
        AlertIcon::AlertType::SUCCESS, GenericModalIntent::Action{}, std::string(),
        GenericModalIntent::Action{}, nullptr, MappedUiSounds::PopupOpen);
    if (auto* nav = Nav()) nav->NavigateToNextView(intent, true, false);
}

void LoginWindowController::ShowError(const std::string& error) {
    ShowAccountLoading(false);
    // Chooses the field by the text: "Invalid Email" contains "email" once lowered and goes beside
    // the address, while any text without that word goes beside the password.
    if (AccountLowerCase(error).find("email") != std::string::npos)
        _emailError.Show(error);
    else
        _passwordError.Show(error);
}

void LoginWindowController::OpenSignUp() {
    if (auto* nav = Nav())
        nav->ReplaceView(std::make_shared<SignupWindowIntent>(AccountText("EmailAccountTitleKey")));
}

void LoginWindowController::StartRecover() {
    if (auto* nav = Nav())
        nav->NavigateToNextView(std::make_shared<RecoverPasswordWindowIntent>(), true, false);
}

}  // namespace vg
