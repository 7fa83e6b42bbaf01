/*
 * Stays subscribed to the back-button message from creation to destruction and turns it into one
 * NavigationManager::Back call; the press is dropped, not queued, when no manager exists or a
 * navigation is running.
 */
#include "scenes/startup/BackKeyNavigator.h"

#include "app/navigation/NavigationManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void BackKeyNavigator::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<AndroidBackButtonClickedMessage>(this);
}

void BackKeyNavigator::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<AndroidBackButtonClickedMessage>(this);
}

void BackKeyNavigator::OnMessageReceived(const AndroidBackButtonClickedMessage&) {
    NavigationManager* nav = NavigationManager::Instance();
    if (!nav || nav->IsNavigating()) return;
    nav->Back();
}

}  // namespace vg
