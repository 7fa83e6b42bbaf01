/*
 * Translates the backend's mission texts into the enums and structs the controllers use, and types
 * and filters back into text. Matching is exact and case-sensitive, and unrecognised text becomes
 * Unknown rather than an error. A board entry of an unfamiliar type thus still maps, and
 * MissionControl's switch then passes over it.
 */
#include "economy/missions/MissionMapper.h"

namespace vg {

MissionType MissionMapper::ParseType(std::string_view text) {
    if (text == "WELCOME") return MissionType::Welcome;
    if (text == "DAILY") return MissionType::Daily;
    if (text == "SIGN_UP") return MissionType::SignUp;
    if (text == "DAILY_QUEST") return MissionType::DailyQuest;
    return MissionType::Unknown;
}

std::string MissionMapper::FormatType(MissionType type) {
    switch (type) {
        case MissionType::Welcome: return "WELCOME";
        case MissionType::Daily: return "DAILY";
        case MissionType::SignUp: return "SIGN_UP";
        case MissionType::DailyQuest: return "DAILY_QUEST";
        default: return "unknown";
    }
}

// No text yields MissionStatus::None; MissionControl sets that itself when the board lacks a daily
// entry.
MissionStatus MissionMapper::ParseStatus(std::string_view text) {
    if (text == "COMPLETED") return MissionStatus::Completed;
    if (text == "REPEATING") return MissionStatus::Repeating;
    if (text == "PENDING") return MissionStatus::Pending;
    return MissionStatus::Unknown;
}

Filters MissionMapper::ParseFilter(std::string_view text) {
    if (text == "FREE") return Filters::Free;
    if (text == "AD_REWARD") return Filters::AdReward;
    return Filters::Unknown;
}

std::string MissionMapper::FormatFilter(Filters filter) {
    switch (filter) {
        case Filters::Free: return "FREE";
        case Filters::AdReward: return "AD_REWARD";
        default: return "unknown";
    }
}

Mission MissionMapper::MapTo(const BrimbleCloudsMissionStatus& status) const {
    Mission mission;
    mission.Type = ParseType(status.missionType);
    mission.Status = ParseStatus(status.status);
    mission.CompletionTimes = status.completionTimes;
    // An empty date becomes Earliest, which compares as long ago in the daily reward's
    // elapsed-time test.
    mission.LastCompletedAt = MissionDates::ParseOrEarliest(status.lastCompletedAt);
    // Stays empty for the one-time missions, and also when the date is empty or unreadable, since
    // Parse is used here without the Earliest fallback.
    if (mission.Type == MissionType::Daily || mission.Type == MissionType::DailyQuest)
        mission.NextAvailableAt = MissionDates::Parse(status.nextAvailableAt);
    if (mission.Type == MissionType::DailyQuest)
        for (const auto& quest : status.quests)
            mission.Quests.push_back(
                {MissionDates::ParseOrEarliest(quest.questDate), quest.questId, ParseStatus(quest.status)});
    return mission;
}

WelcomeConfig MissionMapper::MapWelcome(const GetWelcomeMissionConfigurationResponse& response) {
    WelcomeConfig config;
    for (const auto& item : response.itemRewards) config.Rewards.push_back({item.id, item.type});
    return config;
}

SignUpConfig MissionMapper::MapSignUp(const GetSignUpMissionConfigurationResponse& response) {
    // Filled by position, so the order must follow the fields of SignUpConfig and Reward.
    return {{response.itemReward.id, response.itemReward.type}, response.coinReward};
}

}  // namespace vg
