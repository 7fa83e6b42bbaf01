#pragma once
// Plays a rewarded video for a reward screen and pays its prize through the screen's callback.
//
// One request at a time; a new ShowAd replaces the one kept. A request listens only to its own
// placement's messages. It ends when its ad fails to load or to show, or is consumed, and its
// callback is forgotten then or once it has paid, so a later reward never pays an earlier
// (maybe destroyed) screen. A request the ads library refuses (the network not ready yet) ends
// at once: it is never shown later unasked. The loading window is reached through a hook.

#include <functional>

#include "engine/core/SceneSingleton.h"
#include "services/ads/AdMessages.h"
#include "services/ads/AdPlacementConfig.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class RewardedAdsController : public SceneSingleton<RewardedAdsController>,
                              public IMessageSubscriber<RewardedAdLoadStateUpdatedMessage>,
                              public IMessageSubscriber<RewardedAdEarnedRewardMessage> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Ads.RewardedAdsController";

    // Shows (true) or hides (false) the loading window; the shell installs it.
    static std::function<void(bool show)>& LoadingWindow();

    void LoadAd(const AdConfig& config);
    void ShowAd(const AdConfig& config, std::function<void()> onRewardedAdReceived, bool blockUiUntilResult);

    void OnMessageReceived(const RewardedAdLoadStateUpdatedMessage& message) override;
    void OnMessageReceived(const RewardedAdEarnedRewardMessage& message) override;

    bool AskedForRewardedAd() const { return _askedForRewardedAd; }
    bool WaitingForResult() const { return _adOnScreen; }
    bool HasRewardCallback() const { return static_cast<bool>(_onRewardReceived); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool IsOwn(const AdConfig& config) const;
    void EndRequest();
    static void Loading(bool show);

    AdConfig _adPlacementConfig;
    std::function<void()> _onRewardReceived;
    bool _askedForRewardedAd = false;
    bool _blockUiUntilResult = false;
    // Shown and not yet consumed or failed.
    bool _adOnScreen = false;
};

}  // namespace vg
