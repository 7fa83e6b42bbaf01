#pragma once
// The loot box button of the menus: its badge counts the closed boxes, its look is on while
// there is one, and a tap opens the next one.

#include "backend/manager/BrimbleCloudsMessages.h"
#include "economy/lootbox/DailyAndLootBoxUIController.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class LootBoxViewController : public engine::Component,
                              public IMessageSubscriber<BrimbleCloudsLootBoxProfileUpdatedMessage> {
public:
    engine::Ref<DailyAndLootBoxUIController> _controller;
    engine::Ref<engine::Entity> _badge;
    engine::Ref<engine::Text> _badgeText;
    engine::Ref<engine::Button> _button;

    void SetUp();
    void OnButtonClicked();
    // The profile reached the player data in the same pass: the badge follows a frame later.
    void OnMessageReceived(const BrimbleCloudsLootBoxProfileUpdatedMessage& message) override;

    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine SetUpNextFrame();
    void ShowStatus(bool on, int count);
};

}  // namespace vg
