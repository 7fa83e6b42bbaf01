/*
 * Listens on the message bus for three backend errors and shows each one. The connection and
 * missing-offer errors go to the banner controller, while the balance error and explicit pop-up
 * requests open windows through the NavigationManager. If the banner or the manager is absent, the
 * request is dropped silently.
 */
#include "app/windows/ErrorHandlerController.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/navigation/intents/InsufficientBalancePopupIntent.h"
#include "app/windows/ShellTexts.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void ErrorHandlerController::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate must not subscribe, or each error would be handled twice.
    if (IsDuplicate()) return;
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<BrimbleCloudsConnectionError>(this);
    bus.Subscribe<BrimbleCloudsOfferNotFoundError>(this);
    bus.Subscribe<BrimbleCloudsInsufficientBalanceError>(this);
}

// Mirrors the subscriptions in OnCreate. A message type added there must be removed here as well,
// since the bus was handed a raw pointer to this object.
void ErrorHandlerController::OnDestroy() {
    SceneSingleton::OnDestroy();
    auto& bus = MessageBroadcaster::Instance();
    bus.Unsubscribe<BrimbleCloudsConnectionError>(this);
    bus.Unsubscribe<BrimbleCloudsOfferNotFoundError>(this);
    bus.Unsubscribe<BrimbleCloudsInsufficientBalanceError>(this);
}

void ErrorHandlerController::ShowSimpleErrorMessage(const std::string& message) {
    if (_simpleErrorController) _simpleErrorController->ShowErrorMessage(message);
}

// With an empty onClick the modal's main button closes the pop-up by itself; a callback that is
// supplied replaces that, so it has to navigate back on its own. The null actions leave the second
// and close buttons hidden.
void ErrorHandlerController::ShowErrorPopup(const std::string& message, std::function<void()> onClick) {
    auto* nav = NavigationManager::Instance();
    if (!nav) return;
    nav->NavigateToNextView(
        std::make_shared<GenericModalIntent>(
            ShellTexts::Get("ErrorPopupTitleKey"), message, ShellTexts::Get("OkKey"), std::move(onClick),
            AlertIcon::AlertType::ERROR, nullptr, "", nullptr, nullptr, MappedUiSounds::ErrorPopupOpen),
        true, false);
}

void ErrorHandlerController::OnMessageReceived(const BrimbleCloudsConnectionError&) {
    ShowSimpleErrorMessage(ShellTexts::Get("ConnectionPopupDescriptionKey"));
}

void ErrorHandlerController::OnMessageReceived(const BrimbleCloudsOfferNotFoundError&) {
    ShowSimpleErrorMessage(ShellTexts::Get("ErrorPopupDescriptionKey"));
}

void ErrorHandlerController::OnMessageReceived(const BrimbleCloudsInsufficientBalanceError& message) {
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(
            std::make_shared<InsufficientBalancePopupIntent>(message.balance, message.requiredAmount), true,
            false);
}

}  // namespace vg
