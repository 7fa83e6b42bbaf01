/*
 * Reaches the wallet and the session token through their managers, granting nothing or answering
 * false while the manager is absent.
 */
#include "economy/missions/MissionCoins.h"

#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"

namespace vg {

void MissionCoins::Grant(int32_t coins) {
    if (auto* player = PlayerDataManager::Instance()) player->GetWallet().ForceLocalCoinsEarnedValue(coins, true);
}

bool MissionCoins::HasSession() {
    auto* manager = BrimbleCloudsManager::Instance();
    return manager && manager->Api() && !manager->Api()->Token().empty();
}

}  // namespace vg
