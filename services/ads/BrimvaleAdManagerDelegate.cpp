/*
 * Connects the ads library to the rest of the game: ad states and earned rewards go out as
 * broadcast messages, and the sound is muted while a full-screen ad is up. Appear reports lead to
 * MuteGame and closed reports to UnmuteGame, which share the saved sound state. The result of
 * initialisation decides whether ads may show, and a failed one starts a delayed new set-up, up to
 * a fixed number of times.
 */
#include "services/ads/BrimvaleAdManagerDelegate.h"

#include "services/ads/AdManager.h"
#include "services/ads/AdMessages.h"
#include "services/crash/CrashReporting.h"
#include "vocabulary/Logger.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

// One set of hooks shared by the whole program and open to change through the reference. A hook
// left empty is skipped by the mute code.
AdAudioHooks& BrimvaleAdManagerDelegate::Audio() {
    static AdAudioHooks hooks;
    return hooks;
}

const std::vector<std::string>& BrimvaleAdManagerDelegate::TestDevices() {
    static const std::vector<std::string> devices = {
        "3F2A1C9D8E7B6A5F4E3D2C1B0A9F8E7D", "A1B2C3D4E5F60718293A4B5C6D7E8F90", "0F1E2D3C4B5A69788796A5B4C3D2E1F0",
        "5D4C3B2A1908F7E6D5C4B3A291807F6E", "9E8D7C6B5A4938271605F4E3D2C1B0A9", "C0FFEE00DEADBEEF0123456789ABCDEF",
        "1234ABCD5678EF901234ABCD5678EF90", "FEDCBA9876543210FEDCBA9876543210", "0A1B2C3D4E5F60718293A4B5C6D7E8F9",
        "7E6D5C4B3A29180F7E6D5C4B3A29180F"};
    return devices;
}

// A null placement is refused and logged as an exception even when ads are ready; otherwise the
// answer is the latest initialisation result.
bool BrimvaleAdManagerDelegate::CanShowAd(const AdConfig& config) {
    if (!config) {
        CrashReportingPluginFactory::Create()->LogException(std::string(Tag) + " Null AdPlacement",
                                                             "AdPlacement: null");
        return false;
    }
    return _isReady;
}

void BrimvaleAdManagerDelegate::InterstitialAdStatusUpdated(const AdConfig& config, InterstitialAdState state) {
    MessageBroadcaster::Instance().BroadcastMessage(InterstitialAdLoadStateUpdatedMessage(config, state));
}

void BrimvaleAdManagerDelegate::InterstitialAdWillAppear(const AdConfig&) { MuteGame(); }
void BrimvaleAdManagerDelegate::InterstitialAdClosed(const AdConfig&) { UnmuteGame(); }

void BrimvaleAdManagerDelegate::InterstitialAdLoadFailed(const AdConfig& config) {
    Logger::SensitiveLog("AdMAnagerDelegate", "interstitial ad load fail : " + (config ? config->PlacementId() : ""));
}

void BrimvaleAdManagerDelegate::RewardedAdStatusUpdated(const AdConfig& config, RewardedAdLoadState state) {
    MessageBroadcaster::Instance().BroadcastMessage(RewardedAdLoadStateUpdatedMessage(config, state));
}

void BrimvaleAdManagerDelegate::RewardedAdWillAppear(const AdConfig&) { MuteGame(); }
void BrimvaleAdManagerDelegate::RewardedAdClosed(const AdConfig&) { UnmuteGame(); }

void BrimvaleAdManagerDelegate::UserEarnedRewardFromAd(const AdConfig& config) {
    MessageBroadcaster::Instance().BroadcastMessage(RewardedAdEarnedRewardMessage(config));
}

void BrimvaleAdManagerDelegate::OnInitializationEnds(bool isReady, const std::string&) {
    _isReady = isReady;
    // _retrying allows one waiting retry at a time, so a second failure reported during the delay
    // does not start another routine.
    if (!isReady && _retryCount < MaxRetries && !_retrying) {
        _retrying = true;
        StartRoutine(RetrySetup());
    }
}

engine::Routine BrimvaleAdManagerDelegate::RetrySetup() {
    co_await engine::WaitForSeconds{RetryDelaySeconds};
    // Counted before the set-up: its report may arrive before this routine runs again.
    ++_retryCount;
    // Cleared before Setup because the failure report may arrive inside that call; with the flag
    // still set, OnInitializationEnds would not start the next retry.
    _retrying = false;
    if (AdManager* manager = AdManager::Instance()) manager->Setup();
    co_await engine::NextFrame{};
}

void BrimvaleAdManagerDelegate::MuteGame() {
    const AdAudioHooks& audio = Audio();
    // The sound state is saved on the first mute only. If the volume was 0.8, a second mute would
    // otherwise save 0, and closing the ad would leave the game silent.
    if (!_mutedForAd) {
        _volumeBeforeAd = audio.listenerVolume ? audio.listenerVolume() : 1.f;
        _musicBeforeAd = audio.backgroundMusicState ? audio.backgroundMusicState() : true;
        _mutedForAd = true;
    }
    if (audio.setListenerVolume) audio.setListenerVolume(0);
    if (audio.setBackgroundMusicState) audio.setBackgroundMusicState(false);
}

void BrimvaleAdManagerDelegate::UnmuteGame() {
    // A close without a mute changes nothing, so old saved values cannot overwrite the current
    // sound. Mutes are not counted: the first close restores the sound.
    if (!_mutedForAd) return;
    _mutedForAd = false;
    const AdAudioHooks& audio = Audio();
    if (audio.setListenerVolume) audio.setListenerVolume(_volumeBeforeAd);
    if (audio.setBackgroundMusicState) audio.setBackgroundMusicState(_musicBeforeAd);
}

}  // namespace vg
