#pragma once
// What the ads library asks of the app and tells it. Every report but OnInitializationEnds
// arrives on the main thread.

#include <string>
#include <vector>

#include "services/ads/AdPlacementConfig.h"

namespace vg {

class IAdManagerDelegate {
public:
    virtual ~IAdManagerDelegate() = default;
    // May this placement load or show now? `config` may be null.
    virtual bool CanShowAd(const AdConfig& config) = 0;
    virtual void InterstitialAdStatusUpdated(const AdConfig& config, InterstitialAdState state) = 0;
    virtual void InterstitialAdWillAppear(const AdConfig& config) = 0;
    virtual void InterstitialAdClosed(const AdConfig& config) = 0;
    virtual void InterstitialAdLoadFailed(const AdConfig& config) = 0;
    virtual void RewardedAdStatusUpdated(const AdConfig& config, RewardedAdLoadState state) = 0;
    virtual void RewardedAdWillAppear(const AdConfig& config) = 0;
    virtual void RewardedAdClosed(const AdConfig& config) = 0;
    virtual void UserEarnedRewardFromAd(const AdConfig& config) = 0;
    virtual std::vector<std::string> TestDeviceList() = 0;
    virtual std::string AdNetworkAppIdIos() = 0;
    virtual std::string AdNetworkAppIdAndroid() = 0;
    virtual bool IsAppOnDebug() = 0;
    // Called on the main thread once the network has finished initialising.
    virtual void OnInitializationEnds(bool isReady, const std::string& status) = 0;
};

}  // namespace vg
