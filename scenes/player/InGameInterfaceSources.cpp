/*
 * Answers the in-game panels' questions by looking up the shared managers on each call and keeping
 * no state. A missing manager is a normal case and gives an empty, false or zero answer, so the
 * panels need no checks of their own.
 */
#include "scenes/player/InGameInterfaceSources.h"

#include <chrono>

#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/missions/MissionControl.h"
#include "economy/player/PlayerDataManager.h"

namespace vg {

// Without the player data (a scene opened without start-up) the panels offer what every
// player has.
std::vector<ToolKind> InGameInterfaceSources::OwnedTools() {
    auto* data = PlayerDataManager::Instance();
    return data ? data->GetInventory().GetOwnedTools() : std::vector<ToolKind>{};
}

std::vector<std::string> InGameInterfaceSources::PremiumBlocksList() {
    auto* data = PlayerDataManager::Instance();
    return data ? data->PremiumBlocksListController().PremiumBlocksList() : std::vector<std::string>{};
}

// Without player data no block counts as owned.
bool InGameInterfaceSources::IsBlockOwned(const std::string& name) {
    auto* data = PlayerDataManager::Instance();
    return data && data->GetInventory().IsItemOwned(name, InventoryController::InventoryItemType::Block);
}

void InGameInterfaceSources::RegisterBlocksPurchased(const std::vector<std::string>& names) {
    if (auto* data = PlayerDataManager::Instance()) data->PremiumBlocksListController().RegisterBlocksPurchased(names);
}

int32_t InGameInterfaceSources::BackendBalance() {
    auto* manager = BrimbleCloudsManager::Instance();
    return manager ? manager->GetLastUpdatedCoinsBalance() : 0;
}

// Falls back to the backend's balance: with no player data and a last balance of 250 it returns
// 250, and with neither manager 0.
int32_t InGameInterfaceSources::WalletBalance() {
    auto* data = PlayerDataManager::Instance();
    return data ? data->GetWallet().GetCoinsBalance() : BackendBalance();
}

// Null records are skipped. The record's date is taken as seconds since the Unix epoch, so 86400
// becomes 1970-01-02 00:00 UTC.
std::vector<UiController::QuestOfDay> InGameInterfaceSources::CurrentQuests() {
    std::vector<UiController::QuestOfDay> quests;
    auto* control = MissionControl::Quests();
    if (!control) return quests;
    for (const QuestRecord& record : control->GetCurrentQuestsAvailable())
        if (record)
            quests.push_back({record->_questInfo._mapId,
                              std::chrono::sys_seconds(std::chrono::seconds(record->_questInfo.Date())),
                              record->_isAlreadyRedeemed});
    return quests;
}

// Without mission control nothing is registered and the returned function is empty, so test it
// before calling; an empty std::function throws.
std::function<void()> InGameInterfaceSources::WatchQuests(std::function<void()> check) {
    auto* control = MissionControl::Quests();
    if (!control) return {};
    // Only this id is kept for the stop function, which looks mission control up afresh.
    const int id = control->AddDailyIsPreparedListener(std::move(check));
    // Mission control may be gone by the time the world closes.
    return [id] {
        if (auto* quests = MissionControl::Quests()) quests->RemoveIsPreparedListener(id);
    };
}

}  // namespace vg
