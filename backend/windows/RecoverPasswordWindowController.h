#pragma once
// The password recovery window: sends the reset request for the typed address and says that the
// e-mail is on its way, or shows why it is not.

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/RecoverPasswordWindowIntent.h"
#include "backend/windows/AccountFieldError.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace vg {

class RecoverPasswordWindowController : public TypedWindowController<RecoverPasswordWindowIntent> {
public:
    engine::Ref<engine::Button> _sendRecoverButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::InputField> _emailInput;
    AccountFieldError _emailError;
    engine::Ref<engine::Text> _infoText;

    WindowId Id() const override { return WindowId::PasswordRecover; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void RecoverPassword();
    void RecoverError(const std::string& error);
    void RecoverSent();
};

}  // namespace vg
