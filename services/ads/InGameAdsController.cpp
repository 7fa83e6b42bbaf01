/*
 * Ties one interstitial placement to the ad manager through the message bus. OnStart subscribes
 * before Setup asks for the first load, so a report sent during that load is heard. A failed load
 * goes from OnMessageReceived to ReloadLater and back to TryLoadInterstitial, with one wait open
 * at a time.
 */
#include "services/ads/InGameAdsController.h"

#include <algorithm>
#include <cmath>

#include "services/ads/AdManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

float InGameAdsController::RetryDelay(int failures) {
    // The first failure gives 0 doublings and 1 second, the fourth 3 doublings and 8 seconds, the
    // seventh 64 seconds cut to 32. The clamp keeps the exponent small however long the failures
    // go on.
    const int doublings = std::clamp(failures - 1, 0, 16);
    return std::min(FirstRetryDelaySeconds * std::ldexp(1.f, doublings), MaxRetryDelaySeconds);
}

void InGameAdsController::OnStart() {
    MessageBroadcaster::Instance().Subscribe<InterstitialAdLoadStateUpdatedMessage>(this);
    if (showInterstitialOnDestroy) Setup(showInterstitialOnDestroy());
}

void InGameAdsController::Setup(bool shouldShowInterstitial) {
    _shouldShowInterstitial = shouldShowInterstitial;
    TryLoadInterstitial();
}

void InGameAdsController::TryLoadInterstitial() {
    if (!_shouldShowInterstitial) return;
    if (AdManager* manager = AdManager::Instance()) manager->LoadAd(_interstitialOnSessionEnd);
}

void InGameAdsController::TryShowInterstitial() {
    if (!_shouldShowInterstitial) return;
    if (AdManager* manager = AdManager::Instance()) manager->ShowAd(_interstitialOnSessionEnd);
}

void InGameAdsController::OnMessageReceived(const InterstitialAdLoadStateUpdatedMessage& message) {
    if (!_interstitialOnSessionEnd || !message.InterstitialAdConfig ||
        message.InterstitialAdConfig->Id() != _interstitialOnSessionEnd->Id())
        return;
    if (message.State == InterstitialAdState::Loaded) _failuresInARow = 0;
    if (message.State != InterstitialAdState::LoadingFailed) return;
    ++_failuresInARow;
    // A failure during a wait is counted but starts no second wait; it only lengthens the next
    // one.
    if (_reloadPending) return;
    _reloadPending = true;
    StartRoutine(ReloadLater(RetryDelay(_failuresInARow)));
}

engine::Routine InGameAdsController::ReloadLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared before the load, or a failure reported during that load would start no new wait.
    _reloadPending = false;
    TryLoadInterstitial();
}

void InGameAdsController::OnDestroy() {
    TryShowInterstitial();
    MessageBroadcaster::Instance().Unsubscribe<InterstitialAdLoadStateUpdatedMessage>(this);
}

}  // namespace vg
