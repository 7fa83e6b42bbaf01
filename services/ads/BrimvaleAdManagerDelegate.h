#pragma once
// The game's side of the ads library: it lets an ad through once the network is ready, sets the
// network up again (at most three times, five seconds after each failure), mutes the game while
// a full-screen ad is on screen and turns the library's reports into bus messages.
//
// Muting keeps the listener volume and the music switch the player had, and the close puts
// those back (not full volume and music on regardless). The audio itself is reached through
// hooks the scene builder fills in.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/ads/IAdManagerDelegate.h"

namespace vg {

struct AdAudioHooks {
    std::function<float()> listenerVolume;
    std::function<void(float)> setListenerVolume;
    std::function<bool()> backgroundMusicState;
    std::function<void(bool)> setBackgroundMusicState;
};

class BrimvaleAdManagerDelegate : public engine::Component, public IAdManagerDelegate {
public:
    static constexpr const char* Tag = "[BrimvaleAdManagerDelegate]";
    static constexpr int MaxRetries = 3;
    static constexpr float RetryDelaySeconds = 5;

    static AdAudioHooks& Audio();
    static const std::vector<std::string>& TestDevices();
    static constexpr const char* AppId = "vgads-app-4711000000000001~2026000001";

    bool CanShowAd(const AdConfig& config) override;
    void InterstitialAdStatusUpdated(const AdConfig& config, InterstitialAdState state) override;
    void InterstitialAdWillAppear(const AdConfig& config) override;
    void InterstitialAdClosed(const AdConfig& config) override;
    void InterstitialAdLoadFailed(const AdConfig& config) override;
    void RewardedAdStatusUpdated(const AdConfig& config, RewardedAdLoadState state) override;
    void RewardedAdWillAppear(const AdConfig& config) override;
    void RewardedAdClosed(const AdConfig& config) override;
    void UserEarnedRewardFromAd(const AdConfig& config) override;
    std::vector<std::string> TestDeviceList() override { return TestDevices(); }
    std::string AdNetworkAppIdIos() override { return AppId; }
    std::string AdNetworkAppIdAndroid() override { return AppId; }
    bool IsAppOnDebug() override { return false; }
    void OnInitializationEnds(bool isReady, const std::string& status) override;

    bool IsReady() const { return _isReady; }
    int RetryCount() const { return _retryCount; }
    bool IsMutedForAd() const { return _mutedForAd; }

private:
    engine::Routine RetrySetup();
    void MuteGame();
    void UnmuteGame();

    bool _isReady = false;
    int _retryCount = 0;
    bool _retrying = false;
    bool _mutedForAd = false;
    float _volumeBeforeAd = 1;
    bool _musicBeforeAd = true;
};

}  // namespace vg
