#pragma once
// The one entry point of the ads library: sets the network up, loads and shows ads by placement
// and hides banners. It asks the app's delegate whether an ad may show and the controller does
// the network's part. Main thread only.

#include <set>
#include <string>

#include "engine/core/Object.h"
#include "services/ads/AdNetworkAdsController.h"
#include "services/ads/AdPlacementConfig.h"
#include "services/ads/AdsSceneSingleton.h"
#include "services/ads/IAdManagerDelegate.h"

namespace vg {

class AdManager : public AdsSceneSingleton<AdManager> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Ads.AdManager";

    // Scene configuration: the delegate (a component implementing IAdManagerDelegate) and the
    // controller.
    engine::Ref<engine::Component> _delegateObject;
    engine::Ref<AdNetworkAdsController> _adNetworkAdsController;

    IAdManagerDelegate* AdManagerDelegate() const;

    void Setup();
    // False when the placement may not load now (nothing was asked of the network).
    bool LoadAd(const AdConfig& config);
    bool CanShowAd(const AdConfig& config);
    void ShowAd(const AdConfig& config);
    void HideBannerAds();
    bool IsBannerShowing(const std::string& id) const { return _bannersShowingDictionary.count(id) != 0; }
    // An interstitial or rewarded ad is on screen (see AdNetworkAdsController).
    bool IsShowingFullScreenAd() const {
        const AdNetworkAdsController* controller = _adNetworkAdsController.Get();
        return controller && controller->IsShowingFullScreenAd();
    }
    AdRequest AdNetworkAdRequestForMediationDebug();
    std::string GetCurrentAppId();
    bool IsAppOnDebug();

private:
    std::set<std::string> _bannersShowingDictionary;
};

}  // namespace vg
