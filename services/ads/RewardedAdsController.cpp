/*
 * Carries one rewarded-ad request from asking to its end. ShowAd stores the request and asks for a
 * load; the load-state handler then shows the ad on Loaded and clears the request on failure or
 * consumption. Two flags hold the phase: _askedForRewardedAd until the ad is loaded, _adOnScreen
 * from then on. With neither set, incoming messages are ignored.
 */
#include "services/ads/RewardedAdsController.h"

#include <utility>

#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

std::function<void(bool)>& RewardedAdsController::LoadingWindow() {
    // One hook for the whole program, made at the first call. The caller gets a reference and
    // installs the window by assigning to it; while it is empty, Loading does nothing.
    static std::function<void(bool)> hook;
    return hook;
}

void RewardedAdsController::Loading(bool show) {
    if (LoadingWindow()) LoadingWindow()(show);
}

void RewardedAdsController::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    MessageBroadcaster::Instance().Subscribe<RewardedAdLoadStateUpdatedMessage>(this);
}

void RewardedAdsController::OnDestroy() {
    SceneSingleton::OnDestroy();
    MessageBroadcaster::Instance().Unsubscribe<RewardedAdLoadStateUpdatedMessage>(this);
}

void RewardedAdsController::LoadAd(const AdConfig& config) {
    if (AdManager* manager = AdManager::Instance()) manager->LoadAd(config);
}

void RewardedAdsController::ShowAd(const AdConfig& config, std::function<void()> onRewardedAdReceived,
                                   bool blockUiUntilResult) {
    // The whole request is stored before LoadAd is called, so a state message sent during that
    // call already finds its placement and flags.
    _adPlacementConfig = config;
    _onRewardReceived = std::move(onRewardedAdReceived);
    _blockUiUntilResult = blockUiUntilResult;
    _askedForRewardedAd = true;
    _adOnScreen = false;
    AdManager* manager = AdManager::Instance();
    if (!manager || !manager->LoadAd(config)) {
        engine::Log::Debug(Tag() + "Rewarded ad refused: the ad network is not ready");
        EndRequest();
    }
}

// Compares placement ids, not pointers, so another config object with the same id also matches. A
// null on either side never matches.
bool RewardedAdsController::IsOwn(const AdConfig& config) const {
    return config && _adPlacementConfig && config->Id() == _adPlacementConfig->Id();
}

void RewardedAdsController::EndRequest() {
    Loading(false);
    _askedForRewardedAd = false;
    _blockUiUntilResult = false;
    _adOnScreen = false;
    _onRewardReceived = nullptr;
}

void RewardedAdsController::OnMessageReceived(const RewardedAdLoadStateUpdatedMessage& message) {
    if ((!_askedForRewardedAd && !_adOnScreen) || !IsOwn(message.RewardedAdConfig)) return;
    switch (message.State) {
        case RewardedAdLoadState::Loaded:
            // A second Loaded while the ad is on screen must not show it again.
            if (!_askedForRewardedAd) return;
            Loading(false);
            _askedForRewardedAd = false;
            // Set before ShowAd: a ShowingFailed sent during that call would otherwise be dropped
            // by the check at the top, and the request would never end.
            _adOnScreen = true;
            if (AdManager* manager = AdManager::Instance()) manager->ShowAd(_adPlacementConfig);
            break;
        case RewardedAdLoadState::Loading:
            if (_askedForRewardedAd && _blockUiUntilResult) Loading(true);
            break;
        case RewardedAdLoadState::LoadingFailed:
        case RewardedAdLoadState::ShowingFailed:
        case RewardedAdLoadState::Consumed: EndRequest(); break;
        case RewardedAdLoadState::Unknown: break;
    }
}

void RewardedAdsController::OnMessageReceived(const RewardedAdEarnedRewardMessage& message) {
    if (!_adOnScreen || !IsOwn(message.RewardedAdConfig)) return;
    // The callback is taken out before it runs, so a repeated message pays nothing and a ShowAd
    // made inside the callback keeps the new callback it stores.
    auto pay = std::exchange(_onRewardReceived, nullptr);
    _blockUiUntilResult = false;
    if (pay) pay();
}

}  // namespace vg
