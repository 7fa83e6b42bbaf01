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
    static constexpr int FallbackSignUpReward = 15;

    engine::Ref<engine::Button> _sendRecoverButton;  // the sign-up button
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::InputField> _emailInput;
    engine::Ref<engine::InputField> _passwordInput;
    engine::Ref<engine::InputField> _confirmPasswordInput;
    AccountFieldError _emailError;
    AccountFieldError _passwordError;
    AccountFieldError _confirmPasswordError;

    // Installed by the builders: the sign-up mission's coin reward (0 or less: not known yet), and
    // the refetch of everything after the reward is collected.
    static std::function<int()>& SignUpReward();
    static std::function<void()>& AfterRewardCollected();

    WindowId Id() const override { return WindowId::Signup; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void SignUp();
    void ExecuteSignUp();
    void ValidationEmailSentPopup();
    void ShowSignUpRewardPopup();
    void CollectCoins();
    void SignUpError(const std::string& error);
    void HideErrors();
    // "{n} blucks", the coins the reward pop-up announces.
    static std::string RewardText();
};

}  // namespace vg
