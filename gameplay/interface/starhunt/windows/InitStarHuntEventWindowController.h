#pragma once
// The start window of a star hunt run: the first run starts at once, every later one after a
// rewarded ad.

#include <functional>

#include "app/navigation/WindowController.h"
#include "economy/events/StarHuntWindowIntents.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdPlacementConfig.h"

namespace vg {

class StarHuntEventController;

class InitStarHuntEventWindowController : public TypedWindowController<InitStarHuntEventWindowIntent> {
public:
    // Configured.
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Text> _remainingRetriesText;
    engine::Ref<engine::Entity> _videoIcon;
    AdConfig _rewardedAdPlacement;
    std::function<StarHuntEventController*()> _eventController;

    WindowId Id() const override { return WindowId::InitStarHuntEventWindow; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void OpenEvent();
};

}  // namespace vg
