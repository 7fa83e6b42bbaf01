#pragma once
// The score window at the end of a run (or on the world selection once every attempt is
// played): the attempts, the last run's grade, and the ways on: try again after an ad,
// collect the prize, or close.

#include <functional>

#include "app/navigation/WindowController.h"
#include "economy/events/StarHuntWindowIntents.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/interface/starhunt/windows/StarHuntEndScoreList.h"
#include "gameplay/interface/starhunt/windows/StarHuntGradeController.h"
#include "services/ads/AdPlacementConfig.h"

namespace vg {

class StarHuntEventController;

class StarHuntScoreWindowController : public TypedWindowController<StarHuntScoreWindowIntent> {
public:
    // Configured.
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::Button> _tryAgainButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _remainingRetriesText;
    engine::Ref<StarHuntGradeController> _grade;
    engine::Ref<StarHuntEndScoreList> _scoreList;
    AdConfig _rewardedAdPlacement;
    engine::Ref<engine::Entity> _fullScoreCheer;
    engine::Ref<engine::HorizontalLayoutGroup> _buttonsLayout;
    std::function<StarHuntEventController*()> _eventController;
    // Redeems the best attempt (the events control).
    std::function<void()> _redeem;

    WindowId Id() const override { return WindowId::StarHuntScoreWindow; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    bool IsFullScore() const { return _fullScore; }
    void OnTryAgain();
    void OnCollect();
    void OnClose();

private:
    // Reloads the event world for a new run; needs nothing of the window, which the ad may outlive.
    static void Retry();

    bool _fullScore = false;
};

}  // namespace vg
