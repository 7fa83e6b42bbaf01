#pragma once
// The star hunt as the game reads it: one edition's information with its score ladder, the
// events board (editions already redeemed on the backend) and the result of a redemption.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/events/IsoDate.h"

namespace vg {

struct StarHuntEventInfo {
    struct EventRewards {
        int32_t Free = 0;
        int32_t AdReward = 0;
    };
    struct ScoreRanks {
        int32_t Rank = 0;
        int32_t Threshold = 0;  // the stars needed for this rank
        EventRewards Rewards;
    };

    std::string EditionId;
    // Round-trip dates of the backend; none when the text is not one.
    std::optional<IsoDate::TimePoint> StartsAt, EndsAt, CreatedAt, UpdatedAt;
    bool Enabled = false;
    std::string MapId;  // the id of the event world's data
    std::string EventType;
    int32_t TimeInSeconds = 0;
    int32_t StarCount = 0;
    std::vector<ScoreRanks> Ranks;  // in the backend's order
};

struct EventsBoard {
    struct EventBoardInfo {
        std::string EventType, EditionId, Claim, PerformedAt;
    };
    std::string UserId;
    std::vector<EventBoardInfo> Events;
};

struct StarHuntRedeemResult {
    std::string UserId;
    int32_t PreviousBalance = 0;
    int32_t CurrentBalance = 0;
    int32_t Prize() const { return CurrentBalance - PreviousBalance; }
};

}  // namespace vg
