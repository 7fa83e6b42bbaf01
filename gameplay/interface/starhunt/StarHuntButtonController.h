#pragma once
// The star hunt's button on the world selection screen: shown while an edition runs and is not
// redeemed; it offers the next run, opens the score window once every attempt is played, or
// tells that the event is over.

#include <functional>
#include <memory>
#include <vector>

#include "economy/events/HideStarHuntButtonMessage.h"
#include "economy/events/StarHuntEventInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "vocabulary/WorldSelectionConfig.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/ChangeWorldSelectionInputStateMessage.h"

namespace vg {

class StarHuntEventController;

class StarHuntButtonController : public engine::Component,
                                 public IMessageSubscriber<HideStarHuntButtonMessage>,
                                 public IMessageSubscriber<ChangeWorldSelectionInputStateMessage> {
public:
    static constexpr float DissolveSeconds = 1.5f;

    // Configured.
    std::vector<std::shared_ptr<WorldSelectionConfig>> _worldConfigs;
    engine::Ref<engine::Button> _button;
    std::function<void()> _playDissolve;
    std::function<StarHuntEventController*()> _eventController;
    // Opens the start window and the score window (world selection trigger); the builder
    // fills them with the navigation.
    std::function<void(std::shared_ptr<WorldSelectionConfig>)> _openStartWindow;
    std::function<void()> _openScoreWindow;
    std::function<void()> _showEventEndedPopup;
    std::function<void()> _back;

    void OnCreate() override;
    void OnDestroy() override;

    void EnableEventButton(bool available, const StarHuntEventInfo* info);
    void OnEventButtonClicked();
    void ShowStarHuntEventEndAnimation();
    void OnMessageReceived(const HideStarHuntButtonMessage& message) override;
    void OnMessageReceived(const ChangeWorldSelectionInputStateMessage& message) override;

    const std::shared_ptr<WorldSelectionConfig>& CurrentConfig() const { return _currentConfig; }
    bool Shown() const;

private:
    engine::Routine Dissolve();

    std::shared_ptr<WorldSelectionConfig> _currentConfig;
};

}  // namespace vg
