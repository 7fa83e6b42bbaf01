/*
 * Setup fills the title, picture and button from the intent's prize, enters the Start state and
 * launches a routine that waits for a tap. SetState is the one place where the stored state, the
 * animator trigger and the visibility of the opened content change, so the three stay in step. The
 * button's handler closes the pop-up and navigates back before it deals with the prize.
 */
#include "economy/lootbox/LootBoxPopup.h"

#include "app/navigation/NavigationManager.h"
#include "economy/products/LocalizedText.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/products/CharacterDatabase.h"
#include "economy/purchase/CharacterPresentationWindow.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace vg {

namespace {

void Back() {
    if (auto* navigation = NavigationManager::Instance()) navigation->Back();
}

}  // namespace

// These texts are also the animator's trigger names in SetState, so changing one here means
// changing the trigger in the animator too.
const char* LootBoxPopupController::StateName(PopupState state) {
    switch (state) {
        case PopupState::Start:
            return "Start";
        case PopupState::OpenLootBox:
            return "OpenLootBox";
        case PopupState::ClosePopup:
            return "ClosePopup";
    }
    return "Start";
}

// Any reward type other than Item is shown as coins. The state is set before the routine starts,
// so the opened content is hidden while the tap is awaited.
void LootBoxPopupController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    TypedWindowController::Setup(std::move(intent));
    auto typed = Intent();
    if (typed->RewardType == LootBoxRewardType::Item)
        ConfigureCharacter(typed->Prize);
    else
        ConfigureCoins(typed->Prize);
    SetState(PopupState::Start);
    StartRoutine(WaitForTap(), "WaitForTap");
}

// An index past the end leaves the picture as it was: with a single sprite, index 1 for a
// character changes nothing.
void LootBoxPopupController::SetPrizeSprite(std::size_t index) {
    if (auto* image = _prizeImage.Get(); image && index < _prizeSprites.size()) image->sprite = _prizeSprites[index];
}

void LootBoxPopupController::ConfigureCoins(const BrimbleCloudsLootBoxPrize& prize) {
    const std::string description = LocalizedText("LootBoxPopupDescriptionCoinsKey", prize.coinAmount);
    if (auto* title = _title.Get()) title->text = LocalizedText("LootBoxPopupTitleKey") + " " + description;
    SetPrizeSprite(0);
    // Copied by value because the handler runs long after this call and must not depend on the
    // prize reference.
    const int32_t amount = prize.coinAmount;
    if (auto* button = _confirmationButton.Get()) {
        // Clearing first keeps a repeated Setup from stacking handlers, which would make one press
        // collect twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, amount] {
            SetState(PopupState::ClosePopup);
            Back();
            if (auto* player = PlayerDataManager::Instance()) player->GetWallet().ForceLocalCoinsEarnedValue(amount, true);
            if (auto* backend = BrimbleCloudsManager::Instance()) backend->FetchRemoteCoinsBalance();
        });
    }
}

void LootBoxPopupController::ConfigureCharacter(const BrimbleCloudsLootBoxPrize& prize) {
    if (auto* title = _title.Get())
        title->text = LocalizedText("LootBoxPopupTitleKey") + " " + LocalizedText("LootBoxPopupDescriptionSkinKey");
    SetPrizeSprite(1);
    const std::string characterId = prize.itemId;
    if (auto* button = _confirmationButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, characterId] {
            // A character without a configuration still closes the pop-up; only the presentation
            // is skipped.
            const auto config = CharacterDatabase::Find(characterId);
            SetState(PopupState::ClosePopup);
            Back();
            if (!config) {
                engine::Log::Warning("[LootBoxPopupController] The prize character " + characterId +
                                     " has no configuration to present");
                return;
            }
            if (auto* navigation = NavigationManager::Instance())
                navigation->NavigateToNextView(
                    std::make_shared<CharacterPresentationWindowIntent>(config->GetModelTemplate(), config->CanFly(),
                                                                        LocalizedText("DailyPopupCollectButtonKey"), [] {}),
                    false, false);
        });
    }
}

void LootBoxPopupController::SetState(PopupState state) {
    _state = state;
    if (auto* animator = _animator.Get()) animator->SetTrigger(StateName(state));
    if (auto* opened = _openedContent.Get()) opened->SetActive(state != PopupState::Start);
}

engine::Routine LootBoxPopupController::WaitForTap() {
    while (true) {
        // Waiting a frame before the first check keeps the press that led to this pop-up from also
        // opening the box.
        co_await engine::NextFrame{};
        // Only the frame in which the first finger lands counts, so a finger already held down
        // does not open the box.
        const bool touched = engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
        if (touched || engine::Input::GetMouseButtonDown(0)) break;
    }
    SetState(PopupState::OpenLootBox);
}

}  // namespace vg
