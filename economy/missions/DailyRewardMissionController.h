#pragma once
// The daily reward's state: the daily mission's status from the board, the reward amounts from
// the backend's configuration, and whether the next reward is the first of the (UTC) day.

#include <functional>
#include <memory>
#include <optional>

#include "economy/missions/Mission.h"

namespace vg {

struct DailyRewardConfig {
    struct Rewards {
        int32_t Free = 0;
        int32_t AdReward = 0;
    };
    Rewards FirstOfTheDayOption;
    Rewards RegularOption;
};

class DailyRewardMissionController {
public:
    static constexpr int DailyInterval = 4;  // hours between regular rewards

    DailyRewardMissionController();
    ~DailyRewardMissionController() { *_alive = false; }

    void FetchDailyConfig();
    void SetMission(std::optional<DailyRewardMission> mission);
    const std::optional<DailyRewardMission>& Mission() const { return _mission; }
    void BroadcastIfDailyIsPrepared();
    void ConfigureDailyState();
    void AddDailyIsPreparedListener(std::function<void()> callback);
    void RemoveListener() { _prepared = nullptr; }
    void ResetDailyInfo();
    // At `now` (UTC seconds; the game's clock when absent).
    bool IsFirstDailyOfTheDay(std::optional<int64_t> now = std::nullopt) const;
    bool IsPrepared() const { return Config && _mission; }

    int32_t FirstDailyValue = 0;
    int32_t RegularDailyValue = 0;
    Filters RewardFiltersType = Filters::Free;
    std::optional<DailyRewardConfig> Config;
    bool IsFirstDailyOfTheSession = true;

private:
    std::optional<DailyRewardMission> _mission;
    std::function<void()> _prepared;
    bool _needToFetchAgain = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
