#pragma once
// The player's mission board as the missions read it: one status per mission kind, and the
// configurations of the one-time missions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/missions/MissionDates.h"

namespace vg {

enum class MissionType : int32_t { Welcome = 0, Daily = 1, SignUp = 2, DailyQuest = 3, Unknown = 4 };
enum class MissionStatus : int32_t { None = 0, Completed = 1, Repeating = 2, Pending = 3, Unknown = 4 };
// The reward option a redemption claims.
enum class Filters : int32_t { Free = 0, AdReward = 1, Unknown = 4 };

// One mission kind's status. The daily reward and daily quest kinds also carry the time of
// their next reward, the daily quests the status of each redeemed quest.
struct Mission {
    struct Quest {
        int64_t _questDate = MissionDates::Earliest;
        std::string _questId;
        MissionStatus _status = MissionStatus::Unknown;
    };

    MissionType Type = MissionType::Unknown;
    MissionStatus Status = MissionStatus::Unknown;
    int32_t CompletionTimes = 0;
    // Seconds (UTC); an empty date reads as the earliest time.
    int64_t LastCompletedAt = MissionDates::Earliest;
    std::optional<int64_t> NextAvailableAt;
    std::vector<Quest> Quests;
};

using WelcomeMission = Mission;
using DailyRewardMission = Mission;
using SignUpMission = Mission;
using DailyQuestMission = Mission;

struct Reward {
    std::string Id;
    std::string Type;
};

struct WelcomeConfig {
    std::vector<Reward> Rewards;
};

struct SignUpConfig {
    Reward ItemReward;
    int32_t CoinReward = 0;
};

}  // namespace vg
