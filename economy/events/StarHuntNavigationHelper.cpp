/*
 * Links the star hunt's logic to the screen through the scene singletons, each looked up on use
 * and skipped when absent. The end of the event runs in a chain: the popup is opened with the
 * closing step as its button action, and that step leaves the popup and broadcasts the message for
 * the event button.
 */
#include "economy/events/StarHuntNavigationHelper.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "assets/localization/LocationProvider.h"
#include "economy/events/EventsControl.h"
#include "economy/events/HideStarHuntButtonMessage.h"
#include "economy/player/PlayerDataManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

std::string Text(const std::string& key) {
    auto* provider = LocationProvider::Instance();
    // Without a provider the key itself is shown instead of an empty text.
    return provider ? provider->GetLocalizedString(key) : key;
}

}  // namespace

void StarHuntNavigationHelper::ShowCoinAnimation(int32_t resultPrize) {
    if (auto* player = PlayerDataManager::Instance())
        player->GetWallet().ForceLocalCoinsEarnedValue(resultPrize, true);
}

void StarHuntNavigationHelper::ShowHasNoMoreAttemptsPopup(std::function<void()> closePopupAction) {
    if (auto* events = EventsControl::Instance())
        if (auto* controller = events->GetStarHuntEventController())
            if (auto* record = controller->Persistence()) record->SetAttemptsFinishedNotified();
    auto* nav = NavigationManager::Instance();
    if (!nav) return;
    nav->NavigateToNextView(
        std::make_shared<GenericModalIntent>(Text(EndTitleKey), Text(EndDescriptionKey), Text(OkKey),
                                             std::move(closePopupAction), AlertIcon::AlertType::STARHUNT,
                                             nullptr, "", nullptr, nullptr, MappedUiSounds::PopupOpen),
        false, false);
}

void StarHuntNavigationHelper::ShowEventEndedPopup() {
    // Passed as a function, not called: it runs when the player presses the popup's button.
    ShowHasNoMoreAttemptsPopup(ShowEventEndedAnimation);
}

void StarHuntNavigationHelper::ShowEventEndedAnimation() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
    MessageBroadcaster::Instance().BroadcastMessage(HideStarHuntButtonMessage{});
}

}  // namespace vg
