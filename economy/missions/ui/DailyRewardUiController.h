#pragma once
// The daily reward button: shows whether a reward waits or counts down to the next one, opens
// the reward pop-ups (by itself once per run, for the day's first reward, on world selection),
// redeems through the backend manager and credits the wallet.

#include <memory>
#include <string>

#include "economy/missions/DailyRewardMissionController.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdPlacementConfig.h"

namespace vg {

class DailyRewardUiController : public engine::Component {
public:
    static constexpr int DailyInterval = 4;
    static constexpr const char* FirstDailyBonus = "first_daily_bonus";
    static constexpr const char* RegularDailyBonus = "regular_daily_bonus";
    static constexpr const char* FirstDailyBonusAdReward = "first_daily_bonus_ad_reward";
    static constexpr const char* RegularDailyBonusAdReward = "regular_daily_bonus_ad_reward";
    static constexpr const char* AdButtonSelected = "AdButtonSelected";
    static constexpr const char* CommonButtonSelected = "CommonButtonSelected";
    static constexpr const char* WorldSelectorScene = "VoxelPlayerWorldSelector";

    // The availability presenter: "available" objects on, or "unavailable" ones.
    engine::Entity* _available = nullptr;
    engine::Entity* _unavailable = nullptr;
    engine::Button* _button = nullptr;
    engine::Text* _timerText = nullptr;
    engine::Entity* _badge = nullptr;
    AdConfig _adPlacement;

    void Setup();
    void OnDailyButtonPressed();
    bool CanShowDailyPopupAutomatically() const;

    bool IsFirstReward() const { return _isFirstReward; }
    bool IsRegularReward() const { return _regularDailyBonus; }
    bool CountingDown() const { return _countdownLeft >= 0; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Presenter(bool on);
    void Available(bool first);
    void FirstReward();
    void RegularReward();
    void FreeChoice(int32_t amount);
    void GoToVideoReward();
    void OnAdRewardReceived();
    void RedeemSuccessFree(int32_t amount);
    void RedeemSuccessAdReward();
    void RedeemError(int status, bool ad);
    engine::Routine ShowFirstDailyPopupWhenPossible();
    engine::Routine AskReview();

    DailyRewardMissionController* _missionController = nullptr;
    bool _isFirstReward = false, _regularDailyBonus = false, _showFirst = false, _dailyPopupAlreadyShown = false;
    std::string _currentTransactionSource;
    // Seconds left of the countdown to the next reward; negative when none runs.
    double _countdownLeft = -1;
    int _click = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
