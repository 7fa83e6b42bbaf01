#pragma once
// Turns the backend's error messages into what the player sees: a banner for a missing
// connection or a missing offer, the not-enough-coins pop-up for a refused purchase.

#include <functional>
#include <string>
#include <string_view>

#include "app/windows/SimpleErrorController.h"
#include "engine/core/SceneSingleton.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/BrimbleCloudsErrorMessages.h"

namespace vg {

class ErrorHandlerController : public SceneSingleton<ErrorHandlerController>,
                               public IMessageSubscriber<BrimbleCloudsConnectionError>,
                               public IMessageSubscriber<BrimbleCloudsOfferNotFoundError>,
                               public IMessageSubscriber<BrimbleCloudsInsufficientBalanceError> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Modules.ErrorHandler.ErrorHandlerController";

    engine::Ref<SimpleErrorController> _simpleErrorController;

    void ShowSimpleErrorMessage(const std::string& message);
    void ShowErrorPopup(const std::string& message, std::function<void()> onClick);

    void OnMessageReceived(const BrimbleCloudsConnectionError& message) override;
    void OnMessageReceived(const BrimbleCloudsOfferNotFoundError& message) override;
    void OnMessageReceived(const BrimbleCloudsInsufficientBalanceError& message) override;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace vg
