/*
 * Fills the score window from the event controller and decides which ways on it offers. Setup
 * works out the remaining attempts and whether the last run reached the full score, and these two
 * values choose the buttons, the retries text and the cheer. Trying again goes through a rewarded
 * ad to Retry, while collecting and closing leave by the route that the intent's trigger selects.
 */
#include "gameplay/interface/starhunt/windows/StarHuntScoreWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "economy/events/StarHuntEventController.h"
#include "engine/core/Log.h"
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"
#include "services/ads/RewardedAdsController.h"

namespace vg {

void StarHuntScoreWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    // Requested as the window opens, which gives the ad time to load before a tap on try again
    // shows it.
    if (auto* ads = RewardedAdsController::Instance(); ads && _rewardedAdPlacement)
        ads->LoadAd(_rewardedAdPlacement);
    StarHuntEventController* events = _eventController ? _eventController() : nullptr;
    int remaining = 0;
    if (events) {
        if (auto* list = _scoreList.Get()) list->Setup(*events);
        if (auto* grade = _grade.Get()) grade->Setup(events->ProgressStarsForLastAttempt());
        remaining = events->RemainingAttempts();
        const auto* record = events->Persistence();
        // With no attempt played, -1 stays below a full score of 0 or more, so the window does not
        // cheer for a run that never happened.
        const int32_t last = record && record->TotalAttempts() > 0
                                 ? events->GetStarsCollectedTotalForAttempt(record->TotalAttempts() - 1)
                                 : -1;
        const auto full = events->FullScore();
        _fullScore = full && last >= *full;
    }
    if (auto* text = _remainingRetriesText.Get()) {
        const bool shown = remaining > 0 && !_fullScore;
        text->GetEntity().SetActive(shown);
        if (shown) text->text = StarHuntTexts::RemainingRetries(remaining);
    }
    const bool retry = remaining > 0 && !_fullScore;
    // Closing depends on the remaining attempts alone. With 2 left after a full score, close and
    // collect are offered but not try again; with 0 left, collect is the only one of the three.
    if (auto* close = _closeButton.Get()) close->GetEntity().SetActive(remaining > 0);
    if (auto* again = _tryAgainButton.Get()) again->GetEntity().SetActive(retry);
    if (auto* layout = _buttonsLayout.Get()) {
        layout->childControlWidth = layout->childControlHeight = retry;
        layout->childForceExpandWidth = layout->childForceExpandHeight = retry;
    }
    if (auto* collect = _collectButton.Get()) collect->GetEntity().SetActive(true);
    if (auto* cheer = _fullScoreCheer.Get()) cheer->SetActive(_fullScore);
    if (_collectButton) _collectButton->onClick.AddListener([this] { OnCollect(); });
    if (_tryAgainButton) _tryAgainButton->onClick.AddListener([this] { OnTryAgain(); });
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnClose(); });
}

void StarHuntScoreWindowController::OnTryAgain() {
    auto* ads = RewardedAdsController::Instance();
    if (!ads || !_rewardedAdPlacement) {
        engine::Log::Warning("[StarHuntScoreWindowController] No rewarded ad: the run is not repeated");
        return;
    }
    ads->ShowAd(_rewardedAdPlacement, &StarHuntScoreWindowController::Retry, true);
}

void StarHuntScoreWindowController::Retry() {
    auto* nav = NavigationManager::Instance();
    if (!nav) return;
    // The world's intent is taken from the navigation stack and handed back to ReplaceView, so
    // both flags must be set before that call. With no such intent on the stack, nothing is
    // reloaded.
    auto world = nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>();
    if (!world) return;
    world->NeedDeleteSave = true;
    world->ShowInterstitialOnDestroy = false;
    nav->ReplaceView(world);
}

void StarHuntScoreWindowController::OnCollect() {
    auto* nav = NavigationManager::Instance();
    auto typed = Intent();
    if (!nav || !typed) return;
    // The callback captures a copy of the redeem function and not the window, so it can still run
    // if going back has destroyed the window.
    auto redeem = _redeem;
    if (typed->WindowTrigger == StarHuntScoreWindowTrigger::WorldSelection)
        nav->Back([redeem] {
            if (redeem) redeem();
        });
    else
        nav->BackFromScene([redeem] {
            if (redeem) redeem();
        });
}

// Leaves by the same two routes as OnCollect, but redeems nothing.
void StarHuntScoreWindowController::OnClose() {
    auto* nav = NavigationManager::Instance();
    auto typed = Intent();
    if (!nav || !typed) return;
    if (typed->WindowTrigger == StarHuntScoreWindowTrigger::WorldSelection)
        nav->Back();
    else
        nav->BackFromScene({});
}

}  // namespace vg
