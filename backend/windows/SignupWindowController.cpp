/*
 * Runs the sign-up form and the chain of pop-ups that follows a success. SignUp validates,
 * ExecuteSignUp calls AccountManager, and the confirmation e-mail pop-up leads on to the reward
 * step. That step waits for the SignUpReward hook to give a coin count, shows a gift pop-up when
 * the count is positive, and ends in CollectCoins either way. CollectCoins announces the login,
 * leaves the window and opens the follow-up view if the intent carries one.
 */
#include "backend/windows/SignupWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "backend/AccountManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/AccountMessages.h"

namespace vg {

namespace {

NavigationManager* Nav() {
    return NavigationManager::Instance();
}

// Replaces the first "{0}" only: "You got {0}!" with "50 blucks" gives "You got 50 blucks!". Text
// without the placeholder comes back unchanged.
std::string Fill(std::string text, const std::string& value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// One process-wide slot, returned by reference for both installing and calling; while it is empty
// the reward step is skipped.
std::function<void(std::function<void(int coins)>)>& SignupWindowController::SignUpReward() {
    static std::function<void(std::function<void(int coins)>)> hook;
    return hook;
}

std::function<void()>& SignupWindowController::AfterRewardCollected() {
    static std::function<void()> hook;
    return hook;
}

std::string SignupWindowController::RewardText(int coins) { return std::to_string(coins) + " blucks"; }

void SignupWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_message) {
        // The message comes from the intent that opened the window; without a typed intent the
        // text already in place stays.
        auto typed = Intent();
        if (typed) _message->text = typed->Message;
    }
    if (_sendRecoverButton) _sendRecoverButton->onClick.AddListener([this] { SignUp(); });
    if (_backButton)
        _backButton->onClick.AddListener([] {
            if (auto* nav = Nav()) nav->Back();
        });
    if (_emailInput)
        _emailInput->onValueChanged.AddListener([this](const std::string&) {
            if (_emailError.IsShown()) _emailError.Hide();
        });
    // Both password fields clear the password error; the confirmation error waits for the next try.
    for (engine::InputField* field : {_passwordInput.Get(), _confirmPasswordInput.Get()})
        if (field)
            field->onValueChanged.AddListener([this](const std::string&) {
                if (_passwordError.IsShown()) _passwordError.Hide();
            });
    HideErrors();
}

void SignupWindowController::HideErrors() {
    _emailError.Hide();
    _passwordError.Hide();
    _confirmPasswordError.Hide();
}

// Checks run in field order and stop at the first failure, so a single error shows. The
// confirmation must equal the password exactly, including case.
void SignupWindowController::SignUp() {
    HideErrors();
    const std::string email = _emailInput ? _emailInput->GetText() : std::string();
    const std::string password = _passwordInput ? _passwordInput->GetText() : std::string();
    const std::string confirmation = _confirmPasswordInput ? _confirmPasswordInput->GetText() : std::string();
    if (email.empty()) {
        _emailError.Show(AccountText("LoginEmailErrorKey"));
    } else if (password.empty()) {
        _passwordError.Show(AccountText("LoginPasswordErrorKey"));
    } else if (confirmation != password) {
        _confirmPasswordError.Show(AccountText("LoginPasswordErrorKey"));
    } else {
        ExecuteSignUp();
    }
}

// Expects SignUp to have checked the fields, as both inputs are read here without a test.
void SignupWindowController::ExecuteSignUp() {
    AccountManager* accounts = AccountManager::Instance();
    if (!accounts) {
        SignUpError(AccountManager::UnknownFailureText);
        return;
    }
    ShowAccountLoading(true);
    accounts->SignUp(WhileOpen(this, &SignupWindowController::ValidationEmailSentPopup),
                     WhileOpen(this, &SignupWindowController::SignUpError),
                     AccountLowerCase(_emailInput->GetText()), _passwordInput->GetText());
}

void SignupWindowController::ValidationEmailSentPopup() {
    ShowAccountLoading(false);
    auto intent = std::make_shared<GenericModalIntent>(
        AccountText("SignUpCompletedPopupTitleKey"), AccountText("EmailConfirmPopupDescriptionKey"),
        AccountText("OkKey"),
        [self = engine::Ref<SignupWindowController>(this)] {
            // The reward step starts only when the player presses the button, and only if the
            // window still exists.
            if (self) self->ShowSignUpRewardPopup();
        },
        AlertIcon::AlertType::SUCCESS, GenericModalIntent::Action{}, std::string(),
        GenericModalIntent::Action{}, nullptr, MappedUiSounds::NoSound);
    if (auto* nav = Nav()) nav->NavigateToNextView(intent, true, false);
}

void SignupWindowController::ShowSignUpRewardPopup() {
    if (!SignUpReward()) {
        CollectCoins();
        return;
    }
    // Told at once when the redemption has ended; otherwise the loading window covers the wait.
    auto waiting = std::make_shared<bool>(true);
    // Both flags are shared pointers because the callback may run after this function has
    // returned. If it runs inside the call, waiting is already false below and the loading window
    // never appears; if it runs later, loading is true and tells it to hide that window.
    auto loading = std::make_shared<bool>(false);
    SignUpReward()([self = engine::Ref<SignupWindowController>(this), waiting, loading](int coins) {
        *waiting = false;
        // Comes before the window test, so the loading window is taken down even when the sign-up
        // window has closed meanwhile.
        if (*loading) ShowAccountLoading(false);
        if (!self) return;
        if (coins > 0)
            self->ShowRewardModal(coins);
        else
            self->CollectCoins();
    });
    // Still true only when the hook has not yet called back.
    if (*waiting) {
        *loading = true;
        ShowAccountLoading(true);
    }
}

void SignupWindowController::ShowRewardModal(int coins) {
    auto intent = std::make_shared<GenericModalIntent>(
        AccountText("SignUpRewardPopupTitleKey"),
        Fill(AccountText("SignUpRewardPopupDescriptionKey"), RewardText(coins)), AccountText("OkKey"),
        [self = engine::Ref<SignupWindowController>(this)] {
            if (self) self->CollectCoins();
        },
        AlertIcon::AlertType::GIFT, GenericModalIntent::Action{}, std::string(), GenericModalIntent::Action{},
        nullptr, MappedUiSounds::NoSound);
    // Replaces the e-mail pop-up instead of stacking on it, so CollectCoins can go back the same
    // two steps whether or not a reward was shown.
    if (auto* nav = Nav()) nav->ReplaceView(intent);
}

void SignupWindowController::CollectCoins() {
    MessageBroadcaster::Instance().BroadcastMessage(UserLoggedInMessage{});
    // The follow-up intent is copied to a local before navigating back; from there on the function
    // uses no member of the window, which may be closing.
    auto typed = Intent();
    std::shared_ptr<NavigationIntent> next = typed ? typed->IntentForReplaceAfterSuccess : nullptr;
    if (auto* nav = Nav()) {
        // One step leaves the pop-up, the other the sign-up window beneath it.
        nav->Back();
        nav->Back();
    }
    if (AfterRewardCollected()) AfterRewardCollected()();
    // Comes last, so the follow-up replaces the view that was under the sign-up window, after the
    // refetch hook has run.
    if (next)
        if (auto* nav = Nav()) nav->ReplaceView(next);
}

void SignupWindowController::SignUpError(const std::string& error) {
    ShowAccountLoading(false);
    const std::string lower = AccountLowerCase(error);
    // "email" is tested first, so a text naming both email and password goes beside the address; a
    // text naming neither goes beside the confirmation field.
    if (lower.find("email") != std::string::npos)
        _emailError.Show(error);
    else if (lower.find("password") != std::string::npos)
        _passwordError.Show(error);
    else
        _confirmPasswordError.Show(error);
}

}  // namespace vg
