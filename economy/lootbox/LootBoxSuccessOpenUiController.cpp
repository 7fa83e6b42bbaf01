/*
 * Listens for opened loot boxes between OnStart and OnDestroy and passes each one through two
 * independent steps: an analytics event for coin packs, then the choice of what to show. Both
 * steps parse the reward type from the prize's text themselves, so neither relies on the other
 * having run. Coin packs go straight to the pop-up, while items end in an inventory refresh, with
 * a pop-up before it for characters that can be drawn.
 */
#include "economy/lootbox/LootBoxSuccessOpenUiController.h"

#include "app/navigation/NavigationManager.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/lootbox/LootBoxPopup.h"
#include "economy/products/CharacterDatabase.h"
#include "engine/core/Log.h"
#include "services/events/LibraryEvents.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

void FetchInventory() {
    if (auto* backend = BrimbleCloudsManager::Instance()) backend->FetchRemoteInventory();
}

void OpenPopup(const BrimbleCloudsLootBoxPrize& prize, LootBoxRewardType type) {
    if (auto* navigation = NavigationManager::Instance())
        navigation->NavigateToNextView(std::make_shared<LootBoxPopupIntent>(prize, type), false, false);
}

}  // namespace

void LootBoxSuccessOpenUiController::OnStart() {
    MessageBroadcaster::Instance().Subscribe<BrimbleCloudsLootBoxSuccessOpenMessage>(this);
}

// Mirrors OnStart: the bus was given this object's address, so the subscription has to end before
// the component goes away.
void LootBoxSuccessOpenUiController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsLootBoxSuccessOpenMessage>(this);
}

void LootBoxSuccessOpenUiController::OnMessageReceived(const BrimbleCloudsLootBoxSuccessOpenMessage& message) {
    LogLootBoxVirtualTransaction(message.Opened);
    ProcessOpenedLootBox(message.Opened);
}

void LootBoxSuccessOpenUiController::LogLootBoxVirtualTransaction(const OpenedLootBox& openedLootBox) {
    const auto& prize = openedLootBox.selectedPrize;
    // Only coins are a currency transaction; items and unknown rewards send no event.
    if (BrimbleCloudsEnums::ParseLootBoxRewardString(prize.type) != LootBoxRewardType::CoinPack) return;
    VirtualTransactionParameters parameters;
    parameters.Value = static_cast<float>(prize.coinAmount);
    parameters.CurrencyName = CurrencyTypeText(CurrencyType::BLUCKS);
    parameters.TransactionSource = LootBoxCoinPackTransactionSource;
    parameters.TransactionSourceType = TransactionSourceTypeText(TransactionSourceType::LOOTBOX);
    VirtualTransactionEvent(parameters).Send();
}

void LootBoxSuccessOpenUiController::ProcessOpenedLootBox(const OpenedLootBox& openedLootBox) {
    const auto& prize = openedLootBox.selectedPrize;
    // Only Item leaves the switch and reaches the code below. A coin pack returns without an
    // inventory request, and an unknown reward shows nothing.
    switch (BrimbleCloudsEnums::ParseLootBoxRewardString(prize.type)) {
        case LootBoxRewardType::CoinPack:
            OpenPopup(prize, LootBoxRewardType::CoinPack);
            return;
        case LootBoxRewardType::Item:
            break;
        case LootBoxRewardType::Unknown:
            return;
    }
    if (BrimbleCloudsEnums::ParseItemType(prize.itemType) == ItemType::Character) {
        // A character the game cannot draw is granted all the same, only not presented.
        if (CharacterDatabase::Find(prize.itemId))
            OpenPopup(prize, LootBoxRewardType::Item);
        else
            engine::Log::Warning("[LootBoxSuccessOpenUiController] The prize character " + prize.itemId +
                                 " is not in the character database; no pop-up");
    }
    // Reached for each Item prize, character or not, with or without a pop-up, so the granted item
    // shows up in the inventory data.
    FetchInventory();
}

}  // namespace vg
