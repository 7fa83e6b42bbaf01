/*
 * Runs one star hunt edition from its announcement to the payout. ConfigureEvent takes the edition
 * and loads its stored attempts, finished runs are added to that record, and the score queries
 * combine the record with the edition's ladder. RedeemCurrentEvent sends the best score to the
 * backend; on success the world selection input is locked, the coins are shown, and the message
 * that ends the coin animation opens the closing popup and unlocks the input. Edition and record
 * are separate optionals, so the queries handle either being absent.
 */
#include "economy/events/StarHuntEventController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "services/events/LibraryEvents.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ChangeWorldSelectionInputStateMessage.h"

namespace vg {

namespace {

constexpr const char* kTag = "[StarHuntEventController] ";

}  // namespace

StarHuntEventController::StarHuntEventController(Backend backend) : _backend(std::move(backend)) {
    FetchEvent();
}

StarHuntEventController::~StarHuntEventController() {
    // The subscription is made with this object's address, so it must end before the object does.
    MessageBroadcaster::Instance().Unsubscribe<CoinAnimationEndedMessage>(this);
}

void StarHuntEventController::FetchEvent() {
    if (_backend.fetchInfo) _backend.fetchInfo();
}

void StarHuntEventController::ResetEventInfo() {
    _currentEventInfo.reset();
}

void StarHuntEventController::ConfigureEvent(const StarHuntEventInfo& info) {
    // An edition in the redeemed set is treated like no edition at all, and the listener is told
    // so below.
    if (_redeemedEditions.count(info.EditionId)) {
        engine::Log::Debug(kTag + std::string("Edition ") + info.EditionId + " was already redeemed");
        _currentEventInfo.reset();
    } else {
        _currentEventInfo = info;
        // Attempts of the same edition survive a restart; a record of another edition is replaced
        // by an empty one here.
        _persistence = StarHuntPersistence::Deserialize(info.EditionId);
    }
    BroadcastIfEventAvailable();
}

void StarHuntEventController::BroadcastIfEventAvailable() {
    if (EventAvailableListener)
        EventAvailableListener(_currentEventInfo.has_value(),
                               _currentEventInfo ? &*_currentEventInfo : nullptr);
}

void StarHuntEventController::CheckCompletedEvents(const std::vector<EventsBoard::EventBoardInfo>& events) {
    for (const auto& e : events) {
        // The id is stored even when no edition is known yet, so that ConfigureEvent can refuse it
        // later. If it is the current one, the listener hears at once that the event is gone.
        _redeemedEditions.insert(e.EditionId);
        if (_currentEventInfo && e.EditionId == _currentEventInfo->EditionId) {
            _currentEventInfo.reset();
            BroadcastIfEventAvailable();
        }
    }
}

void StarHuntEventController::ForgetPlayer() {
    _currentEventInfo.reset();
    _persistence.reset();
    // The redeemed editions belong to the account that leaves; kept, they would hide an edition
    // from the next player.
    _redeemedEditions.clear();
    StarHuntPersistence::Clear();
}

int32_t StarHuntEventController::GetStarsCollectedTotalForAttempt(int32_t attemptNumber) const {
    // -1 means "not played" and stays distinct from a run that ended with 0 stars. The callers
    // below test for a negative value.
    if (!_persistence) return -1;
    auto attempt = _persistence->GetStarHuntAttempt(attemptNumber);
    return attempt ? attempt->_starsCollected : -1;
}

int32_t StarHuntEventController::GetBestStarsCollectedScore() const {
    int32_t best = -1;
    for (int32_t n = 0; n < MaxAttempts; ++n) best = std::max(best, GetStarsCollectedTotalForAttempt(n));
    return best;
}

std::optional<StarHuntEventInfo::ScoreRanks> StarHuntEventController::GetScoreRank(int32_t stars) const {
    if (!_currentEventInfo || _currentEventInfo->Ranks.empty()) return std::nullopt;
    // Works on a sorted copy because the backend's order is not guaranteed to follow the rank.
    // Thresholds are expected to rise with it.
    std::vector<StarHuntEventInfo::ScoreRanks> ordered = _currentEventInfo->Ranks;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
    // The first threshold above the stars ends the search and the entry before it wins. With
    // thresholds 10, 20 and 30, 25 stars stop at 30 and give the entry of 20; 5 stars stop at the
    // first entry and still get it; 30 or more fall through to the last.
    for (size_t i = 0; i < ordered.size(); ++i)
        if (ordered[i].Threshold > stars) return i == 0 ? ordered[0] : ordered[i - 1];
    return ordered.back();
}

int32_t StarHuntEventController::GetRankForLastAttempt() const {
    if (!_persistence || _persistence->TotalAttempts() == 0) return -1;
    // Attempt numbers start at 0, so the last of n attempts is n - 1.
    const int32_t stars = GetStarsCollectedTotalForAttempt(_persistence->TotalAttempts() - 1);
    if (stars < 0) return -1;
    auto rank = GetScoreRank(stars);
    return rank ? rank->Rank : -1;
}

int32_t StarHuntEventController::GetBlucksEarnedForAttempt(int32_t attemptNumber) const {
    const int32_t stars = GetStarsCollectedTotalForAttempt(attemptNumber);
    if (stars < 0) return 0;
    auto rank = GetScoreRank(stars);
    return rank ? rank->Rewards.Free : 0;
}

int32_t StarHuntEventController::RemainingAttempts() const {
    return MaxAttempts - (_persistence ? _persistence->TotalAttempts() : 0);
}

std::vector<int32_t> StarHuntEventController::ProgressThresholds() const {
    std::vector<int32_t> thresholds;
    if (!_currentEventInfo || _currentEventInfo->Ranks.empty()) return thresholds;
    const auto& ranks = _currentEventInfo->Ranks;
    const size_t last = ranks.size() - 1;
    // Clamping keeps short ladders in range: seven entries read 2, 4 and 6, while three entries
    // read entry 2 three times, so one threshold then lights all three stars.
    for (size_t entry : {size_t{2}, size_t{4}, last})
        thresholds.push_back(ranks[std::min(entry, last)].Threshold);
    return thresholds;
}

int32_t StarHuntEventController::ProgressStarsForLastAttempt() const {
    if (!_persistence || _persistence->TotalAttempts() == 0) return 0;
    const int32_t stars = GetStarsCollectedTotalForAttempt(_persistence->TotalAttempts() - 1);
    int32_t lit = 0;
    for (int32_t threshold : ProgressThresholds())
        if (stars >= threshold) ++lit;
    return lit;
}

std::optional<int32_t> StarHuntEventController::FullScore() const {
    if (!_currentEventInfo || _currentEventInfo->StarCount < 1) return std::nullopt;
    return _currentEventInfo->StarCount;
}

void StarHuntEventController::RegisterAttempt(int32_t stars) {
    if (!_persistence) {
        engine::Log::Warning(kTag + std::string("No edition: the run is not recorded"));
        return;
    }
    _persistence->RegisterStarHuntAttempt(stars);
}

bool StarHuntEventController::RedeemCurrentEvent() {
    if (!_currentEventInfo || !_persistence) {
        engine::Log::Warning(kTag + std::string("No edition to redeem"));
        return false;
    }
    // The stored flag blocks a second redemption after a restart, the member one while the
    // backend's answer is still pending.
    if (_persistence->EventWasRedeemed() || _redeeming) {
        engine::Log::Warning(kTag + std::string("The edition is already redeemed"));
        return false;
    }
    const int32_t score = GetBestStarsCollectedScore();
    if (score < 0) {
        engine::Log::Warning(kTag + std::string("No attempt was played: nothing to redeem"));
        return false;
    }
    // Checked before the flag is raised; otherwise a backend without this call would leave the
    // controller redeeming forever.
    if (!_backend.redeem) return false;
    _redeeming = true;
    const StarHuntEventInfo& info = *_currentEventInfo;
    _backend.redeem(
        info.EditionId, info.EventType, RedeemFilter, score, info.MapId, _persistence->TotalAttempts(),
        [this](const StarHuntRedeemResult& result) { OnRedeemSuccess(result); },
        // A refused redemption changes nothing here: the prize can be collected again.
        [this] { _redeeming = false; });
    return true;
}

void StarHuntEventController::OnRedeemSuccess(const StarHuntRedeemResult& result) {
    _redeeming = false;
    // Written to the device first, so the redemption is on record before any effect is shown.
    if (_persistence) _persistence->RegisterEventWasRedeemed();
    if (_currentEventInfo) _redeemedEditions.insert(_currentEventInfo->EditionId);
    auto& bus = MessageBroadcaster::Instance();
    // Flag and subscription are set before the animation starts, so an end message sent straight
    // away is not missed.
    _waitingForCoins = true;
    bus.Subscribe<CoinAnimationEndedMessage>(this);
    bus.BroadcastMessage(ChangeWorldSelectionInputStateMessage(false));
    if (_showCoinAnimation) _showCoinAnimation(result.Prize());
    // The backend's balance then replaces the coins added here.
    if (_backend.refreshBalance) _backend.refreshBalance();
    VirtualTransactionParameters transaction;
    transaction.Value = float(result.Prize());
    transaction.CurrencyName = CurrencyTypeText(CurrencyType::BLUCKS);
    transaction.TransactionSource = TransactionSource;
    transaction.TransactionSourceType = TransactionSourceTypeText(TransactionSourceType::EVENT);
    VirtualTransactionEvent(transaction).Send();
}

void StarHuntEventController::OnMessageReceived(const CoinAnimationEndedMessage&) {
    // Reacts once per redemption; further end messages find the flag cleared.
    if (!_waitingForCoins) return;
    _waitingForCoins = false;
    if (_showEventEndedPopup) _showEventEndedPopup();
    auto& bus = MessageBroadcaster::Instance();
    bus.Unsubscribe<CoinAnimationEndedMessage>(this);
    bus.BroadcastMessage(ChangeWorldSelectionInputStateMessage(true));
}

}  // namespace vg
