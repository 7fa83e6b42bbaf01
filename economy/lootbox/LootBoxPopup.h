#pragma once
// The pop-up that shows an opened loot box's prize: the box opens at the first tap anywhere,
// and the button collects the prize (coins into the wallet, a character into its presentation).

#include <memory>
#include <vector>

#include "app/navigation/WindowController.h"
#include "app/navigation/WindowNavigationIntent.h"
#include "backend/model/BrimbleCloudsEnums.h"
#include "backend/model/BrimbleCloudsModels.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

class LootBoxPopupIntent : public WindowNavigationIntent {
public:
    LootBoxPopupIntent(BrimbleCloudsLootBoxPrize prize, LootBoxRewardType rewardType)
        : Prize(std::move(prize)), RewardType(rewardType) {}

    WindowId Id() const override { return WindowId::LootBoxPopup; }
    WindowType Type() const override { return WindowType::Modal; }

    BrimbleCloudsLootBoxPrize Prize;
    LootBoxRewardType RewardType;
};

class LootBoxPopupController : public TypedWindowController<LootBoxPopupIntent> {
public:
    enum class PopupState { Start, OpenLootBox, ClosePopup };

    engine::Ref<engine::Button> _confirmationButton;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _prizeImage;
    // [0] coins, [1] a character.
    std::vector<std::shared_ptr<engine::Sprite>> _prizeSprites;
    // Shown once the box is open (the prize and the button).
    engine::Ref<engine::Entity> _openedContent;

    WindowId Id() const override { return WindowId::LootBoxPopup; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    PopupState State() const { return _state; }

    static const char* StateName(PopupState state);

private:
    void ConfigureCoins(const BrimbleCloudsLootBoxPrize& prize);
    void ConfigureCharacter(const BrimbleCloudsLootBoxPrize& prize);
    void SetState(PopupState state);
    void SetPrizeSprite(std::size_t index);
    engine::Routine WaitForTap();

    PopupState _state = PopupState::Start;
};

}  // namespace vg
