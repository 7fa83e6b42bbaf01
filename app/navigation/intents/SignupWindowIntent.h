#pragma once
// Opens the sign-up window.

#include <memory>
#include <string>
#include <utility>
#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class SignupWindowIntent : public WindowNavigationIntent {
public:
    SignupWindowIntent(std::string message = {},
                       std::shared_ptr<NavigationIntent> intentForReplaceAfterSuccess = {})
        : Message(std::move(message)),
          IntentForReplaceAfterSuccess(std::move(intentForReplaceAfterSuccess)) {}

    std::string Message;
    // What the sign-up window replaces itself with after success.
    std::shared_ptr<NavigationIntent> IntentForReplaceAfterSuccess;

    WindowId Id() const override { return WindowId::Signup; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
