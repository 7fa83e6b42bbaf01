#pragma once
// The daily quest board window: one card per stored quest it can show, the time left until
// new quests, and collecting a finished quest's coins as they are or doubled after an ad.

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/WindowController.h"
#include "economy/missions/DailyQuest.h"
#include "economy/missions/ui/DailyQuestBoardIntent.h"
#include "economy/missions/ui/DailyQuestCardController.h"
#include "services/ads/AdPlacementConfig.h"

namespace vg {

class DailyQuestBoardUiController : public TypedWindowController<DailyQuestBoardIntent> {
public:
    engine::Button* _closeButton = nullptr;
    engine::Text* _timerText = nullptr;
    std::vector<std::shared_ptr<WorldSelectionConfig>> _worldConfigs;
    // The card template's name; cards are made under `_cardsParent`, one below the other.
    std::string _cardTemplate;
    engine::Entity* _cardsParent = nullptr;
    float _cardSpacing = 150;
    engine::Entity* _emptyCard = nullptr;
    engine::Text* _emptyCardText = nullptr;
    AdConfig _adPlacement;
    // Opens a quest's world; the builders install it.
    std::function<void(const WorldSelectionConfig&)> _travel;

    WindowId Id() const override { return WindowId::DailyQuestBoard; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void CloseWindow();

    void SetupQuestCards();
    void CollectPrize();
    const std::vector<DailyQuestCardController*>& Cards() const { return _cards; }
    // Seconds left of the countdown to new quests (negative once it ended).
    double CountdownLeft() const { return _countdownLeft; }

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void FreeChoice();
    void GoToVideoReward();
    void OnAdRewardReceived();
    void RedeemSuccessFree(int32_t amount);
    void RedeemSuccessAdReward(int32_t amount);
    void RedeemError(int status);
    void ShowCountdown();

    std::weak_ptr<bool> Alive() const { return _alive; }

    std::vector<DailyQuestCardController*> _cards;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    QuestRecord _currentClickedQuestData;
    int _preparedListener = 0;
    // One countdown per board: every rebuild restarts it.
    double _countdownLeft = -1;
    bool _counting = false;
};

}  // namespace vg
