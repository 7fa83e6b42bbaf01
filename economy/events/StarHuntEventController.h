#pragma once
// The current star hunt edition: its information, the attempts stored on the device, the rank
// of a star count on the edition's ladder and the redemption of the best attempt's prize.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/events/BaseEventController.h"
#include "economy/events/StarHuntPersistence.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/CoinAnimationEndedMessage.h"

namespace vg {

class StarHuntEventController : public BaseEventController,
                                public IMessageSubscriber<CoinAnimationEndedMessage> {
public:
    static constexpr int32_t MaxAttempts = 3;
    static constexpr const char* TransactionSource = "star_hunt_event";
    static constexpr const char* RedeemFilter = "FREE";

    // How the controller reaches the backend; the events control fills these from the backend
    // manager (tests give their own).
    struct Backend {
        std::function<void()> fetchInfo;
        // (editionId, eventType, filter, score, mapId, attempts, onSuccess, onFailed): exactly one
        // of the two is called.
        std::function<void(const std::string&, const std::string&, const std::string&, int32_t,
                           const std::string&, int32_t, std::function<void(const StarHuntRedeemResult&)>,
                           std::function<void()>)>
            redeem;
        std::function<void()> refreshBalance;
    };

    explicit StarHuntEventController(Backend backend);
    ~StarHuntEventController() override;

    void FetchEvent() override;
    void ResetEventInfo() override;
    void ConfigureEvent(const StarHuntEventInfo& info) override;
    void BroadcastIfEventAvailable() override;
    // Board entries are editions already redeemed on the backend: they are never offered again,
    // also when their information arrives after the board.
    void CheckCompletedEvents(const std::vector<EventsBoard::EventBoardInfo>& events);
    // Forgets the edition and the attempts stored on the device (sign-out, another account).
    void ForgetPlayer();

    const std::optional<StarHuntEventInfo>& CurrentEventInfo() const { return _currentEventInfo; }
    StarHuntPersistence* Persistence() { return _persistence ? &*_persistence : nullptr; }
    const StarHuntPersistence* Persistence() const { return _persistence ? &*_persistence : nullptr; }

    int32_t GetStarsCollectedTotalForAttempt(int32_t attemptNumber) const;
    int32_t GetBestStarsCollectedScore() const;
    // The rank reached with `stars`; none on an empty ladder or without an edition.
    std::optional<StarHuntEventInfo::ScoreRanks> GetScoreRank(int32_t stars) const;
    // The rank of the last stored attempt, -1 when there is none.
    int32_t GetRankForLastAttempt() const;
    int32_t GetBlucksEarnedForAttempt(int32_t attemptNumber) const;
    int32_t RemainingAttempts() const;
    // The stars needed for the three progress stars of a run: the ladder entries 2, 4 and the
    // last; a shorter ladder reads its last entry instead of the missing ones, an empty one
    // has none.
    std::vector<int32_t> ProgressThresholds() const;
    // How many progress stars the stars of the last attempt lit (0 to 3).
    int32_t ProgressStarsForLastAttempt() const;
    // The stars of a full run: the edition's star count (none below 1).
    std::optional<int32_t> FullScore() const;

    void RegisterAttempt(int32_t stars);
    // Redeems the best attempt's prize; refused (false) without an edition, without any
    // attempt, or when this edition was already redeemed.
    bool RedeemCurrentEvent();
    bool IsRedeeming() const { return _redeeming; }

    // Shows a granted prize (the wallet's coin animation) and the popups of the event's end;
    // the scene builders fill these.
    std::function<void(int32_t prize)> _showCoinAnimation;
    std::function<void()> _showEventEndedPopup;

    void OnMessageReceived(const CoinAnimationEndedMessage& message) override;

private:
    void OnRedeemSuccess(const StarHuntRedeemResult& result);

    Backend _backend;
    std::optional<StarHuntEventInfo> _currentEventInfo;
    std::optional<StarHuntPersistence> _persistence;
    std::set<std::string> _redeemedEditions;
    bool _redeeming = false;
    bool _waitingForCoins = false;
};

}  // namespace vg
