#pragma once
// The sign-up window: turns the device's account into an e-mail account (or makes a new one),
// then tells of the confirmation e-mail and of the coins the sign-up brings.

#include <functional>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/SignupWindowIntent.h"
#include "backend/windows/AccountFieldError.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace vg {

class SignupWindowController : public TypedWindowController<SignupWindowIntent> {
public:
    engine::Ref<engine::Button> _sendRecoverButton;  // the sign-up button
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::InputField> _emailInput;
    engine::Ref<engine::InputField> _passwordInput;
    engine::Ref<engine::InputField> _confirmPasswordInput;
    AccountFieldError _emailError;
    AccountFieldError _passwordError;
    AccountFieldError _confirmPasswordError;

    // Installed by the builders: calls back (at once, or once the redemption the sign-up asked for
    // has ended) with the coins that redemption granted, 0 for none or not known; and the refetch
    // of everything after the reward is collected.
    static std::function<void(std::function<void(int coins)>)>& SignUpReward();
    static std::function<void()>& AfterRewardCollected();

    WindowId Id() const override { return WindowId::Signup; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void SignUp();
    void ExecuteSignUp();
    void ValidationEmailSentPopup();
    // Waits for the sign-up gift's redemption, then tells of the coins it granted; when it granted
    // none (or their number is not known) no coins are promised and the window closes.
    void ShowSignUpRewardPopup();
    void ShowRewardModal(int coins);
    void CollectCoins();
    void SignUpError(const std::string& error);
    void HideErrors();
    // "{n} blucks", the coins the reward pop-up announces.
    static std::string RewardText(int coins);
};

}  // namespace vg
