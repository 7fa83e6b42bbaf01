#pragma once
// The ad network's side of the ads library: one wrapper per interstitial or rewarded placement,
// the one banner view, and the queue that carries every report of the network from its threads
// to the main thread.
//
// The network's callbacks do nothing but append to the queue (under its lock); each frame the
// controller takes what is queued and runs it with the lock released, so an action may queue
// another (it runs in the next frame). The wrappers' states are only read and written by those
// actions and by the game's calls, all on the main thread. A report of an ad object that has
// since been replaced is dropped.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdPlacementConfig.h"
#include "services/ads/IAdManagerDelegate.h"

namespace vg {

class AdNetworkAdsController;

class IInterstitialAdWrapperDelegate {
public:
    virtual ~IInterstitialAdWrapperDelegate() = default;
    virtual void OnInterstitialAdLoaded(const AdConfig& config) = 0;
    virtual void OnInterstitialAdClosed(const AdConfig& config) = 0;
    virtual void OnInterstitialAdLeavingApplication(const AdConfig& config) = 0;
    virtual void OnInterstitialAdFailedToLoad(const AdConfig& config) = 0;
    virtual void InterstitialAdWillAppear(const AdConfig& config) = 0;
    virtual void OnInterstitialAdStatusUpdate(const AdConfig& config, InterstitialAdState state) = 0;
};

class IRewardedAdWrapperDelegate {
public:
    virtual ~IRewardedAdWrapperDelegate() = default;
    virtual void RewardedAdStatusUpdated(const AdConfig& config, RewardedAdLoadState state) = 0;
    virtual void RewardedAdClosed(const AdConfig& config) = 0;
    virtual void UserEarnedRewardFromAd(const AdConfig& config) = 0;
    virtual void RewardedAdWillAppear(const AdConfig& config) = 0;
};

// Main thread. An interstitial that is loading, loaded or on screen is never replaced by a new
// load; one that failed or was closed is.
class AdNetworkInterstitialAdWrapper {
public:
    AdNetworkInterstitialAdWrapper(AdConfig config, IInterstitialAdWrapperDelegate* delegate)
        : _adPlacementConfig(std::move(config)), _delegate(delegate) {}
    void LoadInterstitial(IAdNetwork& network, const AdRequest& request);
    bool IsLoaded() const { return _state == State::Loaded; }
    void Show();

    // The network's reports, carried over by the queue; `generation` names the object.
    void OnReport(uint64_t generation, const std::string& what);

private:
    enum class State { None, Loading, Loaded, Failed, Showing };
    void Announce(InterstitialAdState state) { _delegate->OnInterstitialAdStatusUpdate(_adPlacementConfig, state); }

    AdConfig _adPlacementConfig;
    std::unique_ptr<IAdObject> _interstitialAd;
    IInterstitialAdWrapperDelegate* _delegate;
    State _state = State::None;
    uint64_t _generation = 0;
};

// Main thread. A load while the ad is loading, loaded or on screen only re-announces the state;
// one asked while it is on screen runs once it has closed.
class AdNetworkRewardedAdWrapper {
public:
    AdNetworkRewardedAdWrapper(AdConfig config, IRewardedAdWrapperDelegate* delegate)
        : _adPlacementConfig(std::move(config)), _delegate(delegate) {}
    void LoadRewarded(IAdNetwork& network, const AdRequest& request);
    bool IsLoaded() const { return _currentLoadState == RewardedAdLoadState::Loaded; }
    void Show();
    RewardedAdLoadState CurrentLoadState() const { return _currentLoadState; }

    void OnReport(uint64_t generation, const std::string& what);

private:
    void Set(RewardedAdLoadState state);

    AdConfig _adPlacementConfig;
    std::unique_ptr<IAdObject> _rewardedAd;
    IRewardedAdWrapperDelegate* _delegate;
    RewardedAdLoadState _currentLoadState = RewardedAdLoadState::Unknown;
    uint64_t _generation = 0;
    bool _onScreen = false;
    bool _loadAfterClose = false;
    IAdNetwork* _network = nullptr;
    AdRequest _pendingRequest;
};

class AdNetworkAdsController : public engine::Component,
                               public IInterstitialAdWrapperDelegate,
                               public IRewardedAdWrapperDelegate {
public:
    using QueuedAction = std::function<void(AdNetworkAdsController&)>;

    static std::string Tag() { return "<color=white>[AdNetwork]</color> "; }

    // Scene configuration.
    std::unique_ptr<IAdNetwork> _network;
    std::vector<AdConfig> _adConfigToLoad;

    void Setup(IAdManagerDelegate* adManagerDelegate);
    void LoadInterstitialAd(const AdConfig& config);
    void LoadRewardedAd(const AdConfig& config);
    void ShowInterstitial(const AdConfig& config);
    void ShowRewardedAd(const AdConfig& config);
    void RequestBanner(const AdConfig& config);
    void HideBannerAds();
    bool HasBannerView() const { return _bannerView != nullptr; }
    // From the moment an interstitial or rewarded ad is asked to show (when it had loaded) until
    // its closed or failed-to-show report has run: on Android the ad's own screen pauses the
    // game before any report of the network reaches the main thread.
    bool IsShowingFullScreenAd() const { return !_fullScreenAdsOnScreen.empty(); }
    AdRequest CreateAdRequest();

    // Any thread.
    static void Enqueue(QueuedAction action);
    static size_t QueuedCount();
    static void ClearQueue();
    // Runs what was queued before the call. Returns how many ran.
    size_t DrainQueue();

    // The banner's width in points on a screen of `width` x `height` pixels at `dpi`.
    static int BannerWidth(int width, int height, float dpi);

    // Wrapper reports, forwarded to the app's delegate.
    void OnInterstitialAdLoaded(const AdConfig&) override {}
    void OnInterstitialAdClosed(const AdConfig& config) override;
    void OnInterstitialAdLeavingApplication(const AdConfig&) override {}
    void OnInterstitialAdFailedToLoad(const AdConfig& config) override;
    void InterstitialAdWillAppear(const AdConfig& config) override;
    void OnInterstitialAdStatusUpdate(const AdConfig& config, InterstitialAdState state) override;
    void RewardedAdStatusUpdated(const AdConfig& config, RewardedAdLoadState state) override;
    void RewardedAdClosed(const AdConfig& config) override;
    void UserEarnedRewardFromAd(const AdConfig& config) override;
    void RewardedAdWillAppear(const AdConfig& config) override;

    AdNetworkRewardedAdWrapper* RewardedWrapper(const std::string& id);
    // Main thread: a network report of placement `id`'s object `generation`.
    void Deliver(const std::string& id, bool rewarded, uint64_t generation, const std::string& what);

protected:
    void OnFrame() override {
        if (_network) _network->Poll();
        DrainQueue();
    }

private:
    void InitCompleteAction(const AdNetworkInitStatus& status);

    std::map<std::string, std::unique_ptr<AdNetworkInterstitialAdWrapper>> _registeredInterstitialAds;
    std::map<std::string, std::unique_ptr<AdNetworkRewardedAdWrapper>> _registeredRewardedAds;
    std::unique_ptr<IAdObject> _bannerView;
    IAdManagerDelegate* _delegate = nullptr;
    // Placement ids of the full-screen ads shown and not yet closed.
    std::set<std::string> _fullScreenAdsOnScreen;

    static std::mutex& QueueMutex();
    static std::vector<QueuedAction>& ExecutionQueue();
};

// The callbacks of one ad object: each queues `report(wrapper's generation, what)` for the
// placement `id` of the given kind.
AdObjectCallbacks QueueingCallbacks(std::string id, bool rewarded, uint64_t generation);

}  // namespace vg
