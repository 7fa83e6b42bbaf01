/*
 * Turns the mission controller's daily state into one of three button states: first reward of the
 * day, regular reward, or countdown. Setup picks the state when the daily data is prepared, and
 * OnFrame moves a finished countdown on to the regular reward. A press opens the matching pop-up,
 * whose buttons lead either to a free redemption or to an ad followed by an ad redemption. Both go
 * through the backend first, and the local wallet is credited only after it has accepted.
 * Callbacks that can outlive this component hold a weak pointer to _alive and check it before
 * touching members.
 */
#include "economy/missions/ui/DailyRewardUiController.h"

#include "app/navigation/NavigationManager.h"
#include "app/windows/ErrorHandlerController.h"
#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/missions/MissionCoins.h"
#include "economy/missions/MissionControl.h"
#include "economy/missions/ui/MissionPopups.h"
#include "engine/core/Time.h"
#include "services/ads/RewardedAdsController.h"
#include "services/events/GameEvents.h"
#include "services/events/LibraryEvents.h"
#include "services/notifications/NotificationManager.h"
#include "services/review/ReviewController.h"
#include "ui/extensions/DateTimeUtil.h"

namespace vg {

namespace {

void Loading(bool show) {
    if (auto* loading = LoadingWindowController::Instance()) show ? loading->Show() : loading->Hide();
}

// Only reports the reward as an analytics event; the coins themselves are credited by
// MissionCoins::Grant.
void Transaction(int32_t amount, const std::string& source) {
    VirtualTransactionEvent({static_cast<float>(amount), CurrencyTypeText(CurrencyType::BLUCKS), "", source,
                             TransactionSourceTypeText(TransactionSourceType::REWARD)})
        .Send();
}

void UpdateBoard() {
    if (auto* control = MissionControl::Instance()) control->UpdateMissionBoard();
}

void FetchBalance() {
    if (auto* manager = BrimbleCloudsManager::Instance()) manager->FetchRemoteCoinsBalance();
}

}  // namespace

// Starts in the unavailable state with a placeholder timer text, because nothing is known about
// the reward until Setup runs.
void DailyRewardUiController::OnCreate() {
    if (_button) _click = _button->onClick.AddListener([this] { OnDailyButtonPressed(); });
    if (_timerText) _timerText->text = DateTimeUtil::GetNotInitFormattedRichText();
    Presenter(false);
}

void DailyRewardUiController::OnStart() {
    // Registers the click only if OnCreate could not, for example because the button was assigned
    // later; a second listener would handle each press twice.
    if (!_click && _button) _click = _button->onClick.AddListener([this] { OnDailyButtonPressed(); });
    if (_badge) _badge->SetActive(false);
    auto* control = MissionControl::Instance();
    _missionController = control ? control->DailyRewardMissionController() : nullptr;
    if (_missionController) _missionController->AddDailyIsPreparedListener([this] { Setup(); });
    if (_adPlacement)
        if (auto* ads = RewardedAdsController::Instance()) ads->LoadAd(_adPlacement);
}

void DailyRewardUiController::OnDestroy() {
    *_alive = false;
    if (_button && _click) _button->onClick.RemoveListener(_click);
    // The rewards controller is looked up again and compared with the stored pointer, so the
    // stored one is never dereferenced here, in case it has been replaced or destroyed.
    if (auto* control = MissionControl::Instance())
        if (auto* rewards = control->DailyRewardMissionController(); rewards && rewards == _missionController)
            rewards->RemoveListener();
}

void DailyRewardUiController::Presenter(bool on) {
    if (_available) _available->SetActive(on);
    if (_unavailable) _unavailable->SetActive(!on);
}

// Exactly one of the two reward flags is set here, and the negative countdown stops OnFrame from
// ticking.
void DailyRewardUiController::Available(bool first) {
    _countdownLeft = -1;
    if (_timerText) _timerText->text = DateTimeUtil::GetEmptyFormattedRichText();
    _isFirstReward = first;
    _regularDailyBonus = !first;
    Presenter(true);
    if (_badge) _badge->SetActive(true);
}

// Does nothing until mission data exists. The day's first reward takes precedence over any
// countdown; otherwise the next time decides between a countdown and the regular reward.
void DailyRewardUiController::Setup() {
    if (!_missionController || !_missionController->Mission()) return;
    const DailyRewardMission& mission = *_missionController->Mission();
    const int64_t now = MissionDates::Now();
    if (_missionController->IsFirstDailyOfTheDay(now)) {
        Available(true);
    } else {
        // Without a time from the backend, the next reward comes four hours after the last one.
        // With LastCompletedAt 1000000, next is 1000000 + 4 * 3600 = 1014400; at now = 1010000 the
        // countdown starts at 4400 seconds. When next equals now, the reward is already available.
        const int64_t next = mission.NextAvailableAt ? *mission.NextAvailableAt : mission.LastCompletedAt + DailyInterval * 3600;
        if (next > now) {
            // A new countdown replaces a running one (another account's, or an older board's).
            _countdownLeft = static_cast<double>(next - now);
            _isFirstReward = false;
            _regularDailyBonus = false;
            Presenter(false);
            if (_badge) _badge->SetActive(false);
        } else {
            Available(false);
        }
    }
    // The session flag is cleared after the first complete Setup whatever its outcome, so later
    // calls in the session do not start the automatic pop-up again.
    if (_missionController->IsFirstDailyOfTheSession && _isFirstReward) StartRoutine(ShowFirstDailyPopupWhenPossible());
    _missionController->IsFirstDailyOfTheSession = false;
}

void DailyRewardUiController::OnFrame() {
    if (_countdownLeft < 0) return;
    // Counts down by frame time, not by the clock. Reaching zero or below calls Available(false),
    // which resets the countdown to -1, so the switch happens once.
    _countdownLeft -= engine::Time::DeltaTime();
    if (_countdownLeft > 0) {
        if (_timerText) _timerText->text = DateTimeUtil::GetFormattedRichText(_countdownLeft);
        return;
    }
    Available(false);
}

bool DailyRewardUiController::CanShowDailyPopupAutomatically() const {
    auto* nav = NavigationManager::Instance();
    return nav && nav->GetCurrentSceneName() == WorldSelectorScene && !nav->IsNavigating() && !nav->HasSomeWindowOnStack();
}

// Polls each frame until world selection is idle, then waits half a second and checks again, since
// a window may have opened meanwhile. If that second check fails, the routine ends without a
// pop-up. A press by the player in the meantime sets _dailyPopupAlreadyShown, which prevents a
// duplicate.
engine::Routine DailyRewardUiController::ShowFirstDailyPopupWhenPossible() {
    co_await engine::WaitForSeconds(1);
    while (!CanShowDailyPopupAutomatically()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds(0.5f);
    if (CanShowDailyPopupAutomatically() && !_dailyPopupAlreadyShown) OnDailyButtonPressed();
}

// Serves both the player's click and the automatic pop-up. With neither reward flag set, as during
// a countdown, it shows an error message instead.
void DailyRewardUiController::OnDailyButtonPressed() {
    if (_missionController) _missionController->ConfigureDailyState();
    if (_isFirstReward) {
        _dailyPopupAlreadyShown = true;
        FirstReward();
        NotificationManager::ScheduleDailyRewardNotification();
    } else if (_regularDailyBonus) {
        _dailyPopupAlreadyShown = true;
        RegularReward();
    } else if (auto* errors = ErrorHandlerController::Instance()) {
        errors->ShowSimpleErrorMessage(MissionPopups::Text("DailyPopupHackingDescriptionKey"));
    }
}

// _showFirst records that this pop-up was for the first reward. Setup can change _isFirstReward
// while the pop-up or ad is open but leaves _showFirst alone, so the ad amount can still be chosen
// from it.
void DailyRewardUiController::FirstReward() {
    _showFirst = true;
    _currentTransactionSource = FirstDailyBonus;
    const int32_t amount = _missionController ? _missionController->FirstDailyValue : 0;
    MissionPopups::Open(MissionPopups::Choice("DailyPopupTitleKey", "DailyPopupDescriptionKey01", amount,
                                              "DailyPopupDoubleButtonKey", [this] { GoToVideoReward(); },
                                              "DailyPopupNoButtonKey", [this, amount] { FreeChoice(amount); }));
}

// Unlike the first reward, declining the ad here only closes the pop-up: the regular reward is
// redeemed through the ad alone.
void DailyRewardUiController::RegularReward() {
    _currentTransactionSource = RegularDailyBonus;
    const int32_t amount = _missionController ? _missionController->RegularDailyValue : 0;
    MissionPopups::Open(MissionPopups::Choice("DailyPopupTitleKey02", "DailyPopupDescriptionKey02", amount,
                                              "DailyPopupWatchButtonKey", [this] { GoToVideoReward(); },
                                              "DailyPopupNoButtonKey", [] { MissionPopups::Back(); }));
}

// The amount is the one captured when the pop-up opened, so the coins credited match the number
// shown.
void DailyRewardUiController::FreeChoice(int32_t amount) {
    DailyPopupAnalyticsEvent(_isFirstReward, CommonButtonSelected).Send();
    MissionPopups::Back();
    Loading(true);
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager) return Loading(false);
    // Expires when this component is destroyed. The loading window and the board are reached
    // through free functions, so the callbacks can still update them afterwards.
    std::weak_ptr<bool> alive = _alive;
    manager->GetMissionReward(
        [this, alive, amount](const PostRedeemMissionRewardResponse&) {
            if (alive.expired()) return Loading(false);
            RedeemSuccessFree(amount);
        },
        [this, alive](int status, const std::string&) {
            Loading(false);
            UpdateBoard();
            if (!alive.expired()) RedeemError(status, false);
        },
        "DAILY", "FREE", "", "");
}

void DailyRewardUiController::RedeemSuccessFree(int32_t amount) {
    Transaction(amount, _currentTransactionSource);
    Loading(false);
    UpdateBoard();
    FetchBalance();
    MissionCoins::Grant(amount);
    // Must come before the flags are reset below, because the review is asked for only after a
    // first reward.
    if (_isFirstReward) StartRoutine(AskReview());
    _isFirstReward = _regularDailyBonus = _showFirst = false;
}

void DailyRewardUiController::GoToVideoReward() {
    DailyPopupAnalyticsEvent(_isFirstReward, AdButtonSelected).Send();
    MissionPopups::Back();
    auto* ads = RewardedAdsController::Instance();
    if (!ads || !_adPlacement) return;
    std::weak_ptr<bool> alive = _alive;
    ads->ShowAd(_adPlacement, [this, alive] {
        if (!alive.expired()) OnAdRewardReceived();
    }, true);
}

// Reached only through the ad's reward callback; the "AD_REWARD" option sets this request apart
// from the free one.
void DailyRewardUiController::OnAdRewardReceived() {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager) return;
    std::weak_ptr<bool> alive = _alive;
    manager->GetMissionReward(
        [this, alive](const PostRedeemMissionRewardResponse&) {
            if (!alive.expired()) RedeemSuccessAdReward();
        },
        [this, alive](int status, const std::string&) {
            UpdateBoard();
            if (!alive.expired()) RedeemError(status, true);
        },
        "DAILY", "AD_REWARD", "", "");
}

void DailyRewardUiController::RedeemSuccessAdReward() {
    // Without a configuration (cleared by a sign-out meanwhile) the amount is unknown: the
    // backend's balance shows what was granted.
    const auto& config = _missionController ? _missionController->Config : std::optional<DailyRewardConfig>();
    if (!config) {
        _showFirst = false;
        FetchBalance();
        UpdateBoard();
        return;
    }
    const int32_t amount = _showFirst ? config->FirstOfTheDayOption.AdReward : config->RegularOption.AdReward;
    // Maps the source noted when the pop-up opened to its ad variant: "first_daily_bonus" becomes
    // "first_daily_bonus_ad_reward".
    const std::string source = _currentTransactionSource == FirstDailyBonus ? FirstDailyBonusAdReward : RegularDailyBonusAdReward;
    std::weak_ptr<bool> alive = _alive;
    // The wallet is credited when the player presses collect, while the transaction event below is
    // sent as soon as the pop-up has been requested.
    MissionPopups::Open(MissionPopups::Result(amount, [this, alive, amount] {
        FetchBalance();
        UpdateBoard();
        MissionCoins::Grant(amount);
        MissionPopups::Back();
        // The steps above use no members, so the coins are granted even if this component is gone;
        // everything below needs it alive.
        if (alive.expired()) return;
        if (_isFirstReward) StartRoutine(AskReview());
        _isFirstReward = _regularDailyBonus = false;
    }));
    Transaction(amount, source);
    _showFirst = false;
}

// Leaves the availability flags as they are; only the ad path drops its note of a first reward.
void DailyRewardUiController::RedeemError(int status, bool ad) {
    if (ad) _showFirst = false;
    MissionPopups::Open(MissionPopups::Error(static_cast<BrimbleCloudsStatus>(status)));
}

engine::Routine DailyRewardUiController::AskReview() {
    co_await engine::WaitForSeconds(0.5f);
    ReviewController::TryAskingForReview(ReviewTrigger::PostDailyReward);
}

}  // namespace vg
