/*
 * Joins two answers that may arrive in either order: the reward configuration and the mission's
 * status. Each arrival goes through BroadcastIfDailyIsPrepared, which sets the reward values and
 * calls the listener once both are present. After a reset, the next status finds no configuration
 * and fetches it again.
 */
#include "economy/missions/DailyRewardMissionController.h"

#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/missions/MissionCoins.h"

namespace vg {

DailyRewardMissionController::DailyRewardMissionController() { FetchDailyConfig(); }

void DailyRewardMissionController::FetchDailyConfig() {
    // Cleared even when there is no session below, so a later broadcast does not repeat the
    // attempt; another direct call has to.
    _needToFetchAgain = false;
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager || !MissionCoins::HasSession()) return;
    std::weak_ptr<bool> alive = _alive;
    manager->GetDailyMissionConfiguration([this, alive](const GetDailyMissionConfigurationResponse& r) {
        // The token expires with the controller, so a late answer returns before touching `this`.
        if (alive.expired()) return;
        Config = DailyRewardConfig{{r.firstOfTheDayOption.coinRewards.FREE, r.firstOfTheDayOption.coinRewards.AD_REWARD},
                                   {r.regularOption.coinRewards.FREE, r.regularOption.coinRewards.AD_REWARD}};
        BroadcastIfDailyIsPrepared();
    });
}

void DailyRewardMissionController::SetMission(std::optional<DailyRewardMission> mission) {
    _mission = std::move(mission);
    BroadcastIfDailyIsPrepared();
}

void DailyRewardMissionController::BroadcastIfDailyIsPrepared() {
    if (IsPrepared()) {
        ConfigureDailyState();
        if (_prepared) {
            // Calls a copy, since the callback may replace or remove the listener while it runs.
            auto callback = _prepared;
            callback();
        }
    } else if (_needToFetchAgain) {
        FetchDailyConfig();
    }
}

void DailyRewardMissionController::ConfigureDailyState() {
    RewardFiltersType = Filters::Free;
    if (!Config) return;
    FirstDailyValue = Config->FirstOfTheDayOption.Free;
    RegularDailyValue = Config->RegularOption.AdReward;
}

// Holds one listener: a second registration replaces the first.
void DailyRewardMissionController::AddDailyIsPreparedListener(std::function<void()> callback) {
    _prepared = std::move(callback);
    if (IsPrepared() && _prepared) {
        auto copy = _prepared;
        copy();
    }
}

void DailyRewardMissionController::ResetDailyInfo() {
    _mission.reset();
    Config.reset();
    _needToFetchAgain = true;
}

bool DailyRewardMissionController::IsFirstDailyOfTheDay(std::optional<int64_t> now) const {
    if (!_mission || _mission->Status == MissionStatus::None) return true;
    const int64_t t = now.value_or(MissionDates::Now());
    const int64_t last = _mission->LastCompletedAt;
    // Both tests must pass. After a reward at 23:00, 01:00 is a new day but only two hours later,
    // so false; 04:30 gives true.
    if (t - last < 5 * 3600) return false;
    return MissionDates::Day(t) != MissionDates::Day(last);
}

}  // namespace vg
