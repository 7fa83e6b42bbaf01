/*
 * Builds the quest board and runs the collection of a prize. Each time the daily quests are
 * prepared, the cards are rebuilt and the countdown restarts. A finished card's button stores its
 * record in `_currentClickedQuestData` and opens a choice: the free prize is redeemed directly,
 * the larger path goes through a rewarded ad first. Both then call RedeemQuest and end in their
 * success method or in RedeemError. Redemption and ad answers may come after the window is gone,
 * so they check `_alive` before using it.
 */
#include "economy/missions/ui/DailyQuestBoardUiController.h"

#include <algorithm>
#include <cctype>

#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/missions/MissionCoins.h"
#include "economy/missions/MissionControl.h"
#include "economy/missions/ui/MissionPopups.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/RewardedAdsController.h"
#include "services/events/GameEvents.h"
#include "services/events/LibraryEvents.h"
#include "ui/extensions/DateTimeUtil.h"

namespace vg {

namespace {

// Does nothing when there is no loading window.
void Loading(bool show) {
    if (auto* loading = LoadingWindowController::Instance()) show ? loading->Show() : loading->Hide();
}

void Transaction(int32_t amount, const char* source) {
    VirtualTransactionEvent({static_cast<float>(amount), CurrencyTypeText(CurrencyType::BLUCKS), "", source,
                             TransactionSourceTypeText(TransactionSourceType::QUEST)})
        .Send();
}

// Sent when the player picks a way to collect, before the backend has answered, so it counts
// choices and not successful grants. The amount follows the choice: `_adReward` with an ad,
// `_free` without.
void SendRedeem(const DailyQuest& q, bool ad) {
    DailyQuestRedeemAnalyticsEvent(ad, std::to_string(ad ? q._rewards._adReward : q._rewards._free), q._target._id,
                                   ActionTypeName(q._actionType), q._characterId, q._mapId)
        .Send();
}

}  // namespace

// Can run again on the same window: the old click and prepared listeners are removed first,
// otherwise one click would close twice and one preparation would rebuild the cards twice. A
// `_preparedListener` of 0 means none is registered.
void DailyQuestBoardUiController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_closeButton) {
        _closeButton->onClick.RemoveAllListeners();
        _closeButton->onClick.AddListener([this] { CloseWindow(); });
    }
    if (_emptyCard) _emptyCard->SetActive(true);
    if (auto* quests = MissionControl::Quests()) {
        if (_preparedListener) quests->RemoveIsPreparedListener(_preparedListener);
        _preparedListener = quests->AddDailyIsPreparedListener([this] { SetupQuestCards(); });
    }
    if (_adPlacement)
        if (auto* ads = RewardedAdsController::Instance()) ads->LoadAd(_adPlacement);
}

void DailyQuestBoardUiController::CloseWindow() {
    auto typed = Intent();
    MissionPopups::Back(typed ? typed->CloseCallback : nullptr);
}

// The old cards are destroyed and the empty card is shown first; the first card that gets made
// hides it again. Without quests or a parent the board therefore stays on the empty card, with the
// countdown running.
void DailyQuestBoardUiController::SetupQuestCards() {
    for (DailyQuestCardController* card : _cards) engine::Runtime::Get().Destroy(&card->GetEntity());
    _cards.clear();
    if (_emptyCard) _emptyCard->SetActive(true);
    ShowCountdown();
    auto* quests = MissionControl::Quests();
    if (!quests || !_cardsParent) return;
    for (const QuestRecord& record : quests->GetCurrentQuestsAvailable()) {
        const DailyQuest& q = record->_questInfo;
        // Collected quests and Interact quests get no card.
        // DailyQuestButtonController::DailyQuestEnabled applies the same conditions to its badge,
        // so the two have to change together.
        if (record->_isAlreadyRedeemed || q._actionType == ActionTypeEnum::Interact) continue;
        auto world = std::find_if(_worldConfigs.begin(), _worldConfigs.end(), [&](const auto& config) {
            return config && LowerCase(config->WorldData.WorldId) == LowerCase(q._mapId);
        });
        // A quest whose world is not among the board's configurations has no world to show or
        // travel to.
        if (world == _worldConfigs.end()) continue;
        engine::Entity* made = engine::Runtime::Get().Instantiate(_cardTemplate, _cardsParent);
        auto* card = made ? made->GetComponent<DailyQuestCardController>() : nullptr;
        if (!card) continue;
        // The card is not in `_cards` yet, so the size is its index: with a spacing of 150 the
        // first three cards sit at 0, -150 and -300.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&made->GetTransform()))
            rect->SetAnchoredPosition({0, -static_cast<float>(_cards.size()) * _cardSpacing});
        if (_emptyCard) _emptyCard->SetActive(false);
        _cards.push_back(card);
        card->_travel = _travel;
        // The callback holds its own copy of the record, as the loop's reference does not outlive
        // this call. It is stored before CollectPrize, which reads it.
        card->Setup(record, *world, [this, record] {
            _currentClickedQuestData = record;
            CollectPrize();
        });
    }
}

void DailyQuestBoardUiController::ShowCountdown() {
    _countdownLeft = static_cast<double>(MissionDates::SecondsToNextMidnight(MissionDates::Now()));
    _counting = true;
}

// Counts down by frame time and stops itself at zero. The same remaining time goes into the timer
// and into the empty card's sentence.
void DailyQuestBoardUiController::OnFrame() {
    if (!_counting) return;
    _countdownLeft -= engine::Time::DeltaTime();
    if (_countdownLeft > 0) {
        const std::string left = DateTimeUtil::GetFormattedRichText(_countdownLeft);
        if (_timerText) _timerText->text = left;
        if (_emptyCardText) _emptyCardText->text = MissionPopups::Format("QuestPopupEmptyDescriptionKey ", left);
    } else {
        if (_timerText) _timerText->text = DateTimeUtil::GetEmptyFormattedRichText();
        _counting = false;
    }
}

// Offers the free amount with two buttons: the first leads to the ad, the second takes the amount
// as it is.
void DailyQuestBoardUiController::CollectPrize() {
    if (!_currentClickedQuestData) return;
    const int32_t amount = _currentClickedQuestData->_questInfo._rewards._free;
    MissionPopups::Open(MissionPopups::Choice(
        "DailyQuestTitleKey", "DailyQuestDescriptionKey01", amount, "DailyQuestDoubleButtonKey",
        [this] { GoToVideoReward(); }, "DailyPopupNoButtonKey", [this] { FreeChoice(); }));
}

void DailyQuestBoardUiController::FreeChoice() {
    // The local copy keeps this quest for the whole call, even if another card's click replaces
    // the member.
    const QuestRecord record = _currentClickedQuestData;
    if (!record) return;
    SendRedeem(record->_questInfo, false);
    MissionPopups::Back();
    Loading(true);
    auto* quests = MissionControl::Quests();
    if (!quests) return;
    const int32_t amount = record->_questInfo._rewards._free;
    std::weak_ptr<bool> alive = Alive();
    quests->RedeemQuest(
        [this, alive, amount] {
            if (alive.expired()) return;
            RedeemSuccessFree(amount);
        },
        [this, alive](int status, const std::string&) {
            // The loading window is not part of the board, so it is hidden before the check;
            // otherwise it would stay up after a failure with the board gone.
            Loading(false);
            if (alive.expired()) return;
            RedeemError(status);
        },
        "DAILY_QUEST", "FREE", MissionDates::FormatDate(record->_questInfo.Date()), record->_questInfo._id);
}

// The amount comes in as a parameter and the steps after CloseWindow use no members, so they do
// not depend on the window outliving its closing.
void DailyQuestBoardUiController::RedeemSuccessFree(int32_t amount) {
    Transaction(amount, "daily_quest");
    Loading(false);
    CloseWindow();
    if (auto* control = MissionControl::Instance()) control->UpdateMissionBoard();
    if (auto* manager = BrimbleCloudsManager::Instance()) manager->FetchRemoteCoinsBalance();
    MissionCoins::Grant(amount);
}

// The backend is not asked yet: the redemption starts in OnAdRewardReceived once the ad reports
// its reward. Without an ad service or placement the choice ends after the popup has closed.
void DailyQuestBoardUiController::GoToVideoReward() {
    if (!_currentClickedQuestData) return;
    SendRedeem(_currentClickedQuestData->_questInfo, true);
    MissionPopups::Back();
    auto* ads = RewardedAdsController::Instance();
    if (!ads || !_adPlacement) return;
    std::weak_ptr<bool> alive = Alive();
    ads->ShowAd(_adPlacement, [this, alive] {
        if (!alive.expired()) OnAdRewardReceived();
    }, true);
}

// Redeems the same quest and date as the free path, but as "AD_REWARD" and with the `_adReward`
// amount.
void DailyQuestBoardUiController::OnAdRewardReceived() {
    const QuestRecord record = _currentClickedQuestData;
    auto* quests = MissionControl::Quests();
    if (!record || !quests) return;
    const int32_t amount = record->_questInfo._rewards._adReward;
    std::weak_ptr<bool> alive = Alive();
    quests->RedeemQuest(
        [this, alive, amount] {
            if (!alive.expired()) RedeemSuccessAdReward(amount);
        },
        [this, alive](int status, const std::string&) {
            if (!alive.expired()) RedeemError(status);
        },
        "DAILY_QUEST", "AD_REWARD", MissionDates::FormatDate(record->_questInfo.Date()), record->_questInfo._id);
}

void DailyQuestBoardUiController::RedeemSuccessAdReward(int32_t amount) {
    auto intent = Intent();
    // The close callback is copied out of the intent, and the popup's button captures that copy
    // instead of `this`, so it works even if the board is destroyed while the result is showing.
    // The coins are granted when the button is pressed, not when the popup opens.
    auto close = intent ? intent->CloseCallback : nullptr;
    MissionPopups::Open(MissionPopups::Result(amount, [amount, close] {
        MissionPopups::Back(close);
        if (auto* manager = BrimbleCloudsManager::Instance()) manager->FetchRemoteCoinsBalance();
        if (auto* control = MissionControl::Instance()) control->UpdateMissionBoard();
        MissionCoins::Grant(amount);
        MissionPopups::Back();
    }));
    Transaction(amount, "daily_quest_ad_reward");
}

// The mission board is refreshed for each failure, a lost connection included, because the stored
// quests may no longer match the backend's.
void DailyQuestBoardUiController::RedeemError(int status) {
    if (auto* control = MissionControl::Instance()) control->UpdateMissionBoard();
    const auto s = static_cast<BrimbleCloudsStatus>(status);
    // A lost connection is shown by the backend's error handling.
    if (s == BrimbleCloudsStatus::NoConnection) return;
    MissionPopups::Open(MissionPopups::Error(s));
}

void DailyQuestBoardUiController::OnDestroy() {
    // The quests are looked up again here, as they may already be gone when the window is torn
    // down.
    if (auto* quests = MissionControl::Quests(); quests && _preparedListener) quests->RemoveIsPreparedListener(_preparedListener);
    _preparedListener = 0;
    if (_closeButton) _closeButton->onClick.RemoveAllListeners();
    *_alive = false;
}

}  // namespace vg
