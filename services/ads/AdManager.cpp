/*
 * Checks an ad request with the app's delegate and passes it to the controller method that fits
 * the placement's type. Setup hands the delegate to the controller, so it belongs before the loads
 * and shows whose outcomes the app wants to hear. ShowAd and HideBannerAds share the set of banner
 * ids that keeps a showing banner from being requested twice.
 */
#include "services/ads/AdManager.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"

namespace vg {

IAdManagerDelegate* AdManager::AdManagerDelegate() const {
    // A component that does not implement the interface gives null, which the methods below answer
    // with false or an empty string.
    return dynamic_cast<IAdManagerDelegate*>(_delegateObject.Get());
}

void AdManager::Setup() {
    if (AdNetworkAdsController* controller = _adNetworkAdsController.Get())
        controller->Setup(AdManagerDelegate());
    else
        engine::Log::Error(Tag() + "No ad network controller: ads are off");
}

bool AdManager::CanShowAd(const AdConfig& config) {
    // Ads need a network: the device's, or the scripted one of the desktop.
    IAdManagerDelegate* delegate = AdManagerDelegate();
    AdNetworkAdsController* controller = _adNetworkAdsController.Get();
    // A true result also promises that the controller exists; LoadAd and ShowAd use it untested on
    // that ground.
    if (!delegate || !controller || !controller->_network) return false;
    return delegate->CanShowAd(config);
}

bool AdManager::LoadAd(const AdConfig& config) {
    if (!CanShowAd(config)) return false;
    AdNetworkAdsController* controller = _adNetworkAdsController.Get();
    if (config->PlacementType() == AdPlacementType::AdsReward) controller->LoadRewardedAd(config);
    if (config->PlacementType() == AdPlacementType::Interstitial) controller->LoadInterstitialAd(config);
    // True means the request was allowed, not that an ad has loaded. A banner also gets true,
    // though its loading waits for ShowAd.
    return true;
}

void AdManager::ShowAd(const AdConfig& config) {
    // A banner already marked is skipped before the delegate is asked, until HideBannerAds clears
    // the marks.
    if (config && _bannersShowingDictionary.count(config->Id())) return;
    if (!CanShowAd(config)) return;
    AdNetworkAdsController* controller = _adNetworkAdsController.Get();
    switch (config->PlacementType()) {
        case AdPlacementType::Interstitial: controller->ShowInterstitial(config); break;
        case AdPlacementType::Banner:
            // Marked showing only once it could be asked for; a refused banner is asked again.
            _bannersShowingDictionary.insert(config->Id());
            controller->RequestBanner(config);
            break;
        case AdPlacementType::AdsReward: controller->ShowRewardedAd(config); break;
    }
}

void AdManager::HideBannerAds() {
    // The controller holds a single banner view, so the ids are dropped together, even when there
    // is no controller.
    _bannersShowingDictionary.clear();
    if (AdNetworkAdsController* controller = _adNetworkAdsController.Get()) controller->HideBannerAds();
}

AdRequest AdManager::AdNetworkAdRequestForMediationDebug() {
    AdNetworkAdsController* controller = _adNetworkAdsController.Get();
    return controller ? controller->CreateAdRequest() : AdRequest{};
}

std::string AdManager::GetCurrentAppId() {
    IAdManagerDelegate* delegate = AdManagerDelegate();
    if (!delegate) return {};
    // Any build other than Android gets the iOS id.
    return engine::NativeBridge::BuiltFor() == engine::NativePlatform::Android ? delegate->AdNetworkAppIdAndroid()
                                                                               : delegate->AdNetworkAppIdIos();
}

bool AdManager::IsAppOnDebug() {
    IAdManagerDelegate* delegate = AdManagerDelegate();
    return delegate && delegate->IsAppOnDebug();
}

}  // namespace vg
