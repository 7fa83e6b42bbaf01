#include "economy/missions/MissionCoins.h"

#include "economy/player/PlayerDataManager.h"

namespace vg {

void MissionCoins::Grant(int32_t coins) {
    if (auto* player = PlayerDataManager::Instance()) player->GetWallet().ForceLocalCoinsEarnedValue(coins, true);
}

}  // namespace vg
