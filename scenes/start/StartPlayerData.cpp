/*
 * Fills the hook structures of the title screen, world selection and welcome with small functions
 * that read or change the player's data through the managers. Each manager is looked up when a
 * hook runs, so the hooks can be built early; with no manager, writes are skipped and yes-or-no
 * questions answer false.
 */
#include "scenes/start/StartPlayerData.h"


#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "vocabulary/Logger.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

namespace {

constexpr const char* kTag = "[StartPlayerData]";

// The welcome mission through the backend manager: type "WELCOME", the free reward; the
// inventory is fetched again so the gift shows.
void RedeemWelcomeMission() {
    BrimbleCloudsManager* backend = BrimbleCloudsManager::Instance();
    if (!backend) {
        Logger::Log(kTag, "No backend manager: the welcome mission is not redeemed");
        return;
    }
    // The reply is handled in the two callbacks, so this function returns without knowing the
    // outcome. A failure is only logged and the mission is not asked for again here.
    backend->GetMissionReward(
        [](const PostRedeemMissionRewardResponse&) {
            // Looks the manager up anew instead of capturing the pointer from above, as it may be
            // gone by the time the reply comes.
            if (BrimbleCloudsManager* manager = BrimbleCloudsManager::Instance()) manager->FetchRemoteInventory();
        },
        [](int status, const std::string&) {
            Logger::Log(kTag, "Welcome mission not redeemed: status " + std::to_string(status));
        },
        "WELCOME", "FREE", "", "");
}

}  // namespace

WorldSelectionPlayerData StartPlayerData::ForWorldSelection() {
    WorldSelectionPlayerData data;
    data.getEquippedCharacter = [] { return PlayerDataManager::EquippedCharacterOfPlayer(); };
    data.equipDefaultCharacter = [] {
        if (PlayerDataManager* player = PlayerDataManager::Instance()) player->EquipDefaultCharacter();
    };
    data.hasPassedWelcomeScreen = [] {
        PlayerDataManager* player = PlayerDataManager::Instance();
        // With no player manager the welcome screen counts as not passed.
        return player && player->HasPassedWelcomeScreen();
    };
    return data;
}

WelcomePlayerData StartPlayerData::ForWelcome() {
    WelcomePlayerData data;
    data.updateEquippedCharacter = [](const std::string& id) {
        if (PlayerDataManager* player = PlayerDataManager::Instance()) player->UpdateEquippedCharacter(id);
    };
    data.getEquippedCharacter = [] { return PlayerDataManager::EquippedCharacterOfPlayer(); };
    data.ownsCharacter = [](const std::string& id) {
        PlayerDataManager* player = PlayerDataManager::Instance();
        return player && player->GetInventory().IsItemOwned(id, InventoryController::InventoryItemType::Character);
    };
    // Takes the hook from a temporary structure. That is sound because the lambda captures
    // nothing, and it makes both screens use the same test.
    data.hasPassedWelcomeScreen = ForWorldSelection().hasPassedWelcomeScreen;
    data.setPlayerHasPassedWelcomeScreen = [] {
        if (PlayerDataManager* player = PlayerDataManager::Instance()) player->SetPlayerHasPassedWelcomeScreen();
    };
    data.redeemWelcomeMission = RedeemWelcomeMission;
    return data;
}

std::function<void()> StartPlayerData::FetchAllEvents() {
    // Nothing is fetched here; the caller receives the function and decides when to run it.
    return [] {
        if (BrimbleCloudsManager* backend = BrimbleCloudsManager::Instance()) backend->FetchEventsBoard();
    };
}

void StartPlayerData::InstallMapOwnership() {
    // Assigns the shared ownership test in WorldSelectionConfig, replacing the one set before.
    // Until a player manager exists, it reports each map as not owned.
    WorldSelectionConfig::MapOwned() = [](const std::string& id) {
        PlayerDataManager* player = PlayerDataManager::Instance();
        return player && player->GetInventory().IsItemOwned(id, InventoryController::InventoryItemType::Map);
    };
}

}  // namespace vg
