/*
 * Opens the store from a button and decides whether its notification dot shows. The dot is worked
 * out once in OnStart; after that it is only ever hidden, either by a tap or by the message that
 * the store has appeared. OnDestroy undoes both registrations made in OnStart.
 */
#include "economy/store/StoreButtonViewController.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "economy/store/StoreServices.h"
#include "economy/store/StoreWindowController.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void StoreButtonViewController::OnStart() {
    if (auto* button = _storeButton.Get()) button->onClick.AddListener([this] { OpenStoreWindow(); });
    const auto& opened = StoreServices::Installed().HasOpenedStoreOnceEver;
    // An unset hook counts as never opened, so the dot shows. Once the store has been opened, only
    // the news check can show it.
    const bool showDot = !(opened && opened()) || StoreWindowController::ShouldShowNotificationIcon();
    if (auto* dot = _iconNotification.Get()) dot->SetActive(showDot);
    MessageBroadcaster::Instance().Subscribe<StorePopupupHasAppearedMessage>(this);
}

void StoreButtonViewController::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    if (auto* button = _storeButton.Get()) button->onClick.RemoveAllListeners();
    MessageBroadcaster::Instance().Unsubscribe<StorePopupupHasAppearedMessage>(this);
}

void StoreButtonViewController::HideDot() {
    if (auto* dot = _iconNotification.Get()) dot->SetActive(false);
}

void StoreButtonViewController::OpenStoreWindow() {
    HideDot();
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<StoreWindowIntent>(StoreWindowIntent::OriginType::MainMenu,
                                                                    StoreWindowIntent::TabType::Characters, -1, true),
                                false, false);
}

}  // namespace vg
