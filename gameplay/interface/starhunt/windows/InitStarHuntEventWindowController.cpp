/*
 * Prepares the start window and opens the event world. Setup reads the remaining attempts once and
 * from them chooses both what is shown and what the start button does: call OpenEvent directly, or
 * pass it to the rewarded ad as a callback. Without an event controller the count falls back to
 * the maximum, so the window acts as for a first run.
 */
#include "gameplay/interface/starhunt/windows/InitStarHuntEventWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "economy/events/StarHuntEventController.h"
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"
#include "services/ads/RewardedAdsController.h"
#include "services/events/GameEvents.h"

namespace vg {

void InitStarHuntEventWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    auto* ads = RewardedAdsController::Instance();
    // Loading begins as the window opens, which gives the ad time to arrive before the start
    // button is pressed.
    if (ads && _rewardedAdPlacement) ads->LoadAd(_rewardedAdPlacement);
    if (_backButton)
        _backButton->onClick.AddListener([] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        });
    StarHuntEventController* events = _eventController ? _eventController() : nullptr;
    const int remaining = events ? events->RemainingAttempts() : StarHuntEventController::MaxAttempts;
    const bool first = remaining >= StarHuntEventController::MaxAttempts;
    if (auto* text = _remainingRetriesText.Get()) {
        text->GetEntity().SetActive(!first);
        if (!first) text->text = StarHuntTexts::RemainingRetries(remaining);
    }
    if (auto* icon = _videoIcon.Get()) icon->SetActive(!first);
    if (!_startButton) return;
    if (first) {
        _startButton->onClick.AddListener([this] { OpenEvent(); });
    } else {
        _startButton->onClick.AddListener([this] {
            if (auto* rewarded = RewardedAdsController::Instance(); rewarded && _rewardedAdPlacement)
                rewarded->ShowAd(
                    _rewardedAdPlacement, [this] { OpenEvent(); }, true);
        });
    }
}

void InitStarHuntEventWindowController::OpenEvent() {
    auto typed = Intent();
    auto* nav = NavigationManager::Instance();
    // Checked before the analytics event, so no attempt is reported when there is no world to open
    // or no navigation.
    if (!typed || !typed->EventMapConfig || !nav) return;
    StarHuntEventController* events = _eventController ? _eventController() : nullptr;
    const auto* record = events ? events->Persistence() : nullptr;
    // This run is registered only when it ends, hence the + 1: a record with 2 attempts reports
    // attempt 3, and no record reports 1.
    StarHuntEventInitAttemptAnalyticsEvent(typed->EventMapConfig->LevelName,
                                           (record ? record->TotalAttempts() : 0) + 1)
        .Send();
    // Every run starts from the world's own content, with all its stars.
    nav->NavigateToNextView(
        std::make_shared<BrimvalePlayerSceneIntent>(typed->EventMapConfig, nullptr, false, true), false,
        false);
}

}  // namespace vg
