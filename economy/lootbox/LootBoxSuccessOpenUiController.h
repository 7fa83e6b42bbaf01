#pragma once
// Shows the prize of every loot box the backend reports opened: coins and characters in the loot
// box pop-up, other items by refreshing the inventory.

#include <string>

#include "assets/ResourceAsset.h"
#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/core/Component.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class LootBoxSuccessOpenUiController : public engine::Component,
                                       public IMessageSubscriber<BrimbleCloudsLootBoxSuccessOpenMessage> {
public:
    static constexpr const char* LootBoxCoinPackTransactionSource = "loot_box_coin_pack";

    struct MapPrizeIcon {
        std::string mapId;
        ResourceAsset iconAsset;
    };

    void OnMessageReceived(const BrimbleCloudsLootBoxSuccessOpenMessage& message) override;
    static void LogLootBoxVirtualTransaction(const OpenedLootBox& openedLootBox);
    static void ProcessOpenedLootBox(const OpenedLootBox& openedLootBox);

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace vg
