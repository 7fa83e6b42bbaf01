#include "scenes/start/StartPlayerData.h"

#include <algorithm>

#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/PlayerDataManager.h"
#include "engine/storage/Settings.h"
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
    backend->GetMissionReward(
        [](const PostRedeemMissionRewardResponse&) {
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
    data.getEquippedCharacter = [] { return PlayerDataManager::GetEquippedCharacter(); };
    data.equipDefaultCharacter = [] {};
    data.hasPassedWelcomeScreen = [] { return engine::Settings::GetInt("PlayerDataManager_HasPassedWelcomeScreen") == 1; };
    return data;
}

WelcomePlayerData StartPlayerData::ForWelcome() {
    WelcomePlayerData data;
    data.updateEquippedCharacter = [](const std::string&) {};
    data.getEquippedCharacter = [] { return PlayerDataManager::GetEquippedCharacter(); };
    data.ownsCharacter = [](const std::string&) { return false; };
    data.hasPassedWelcomeScreen = [] { return engine::Settings::GetInt("PlayerDataManager_HasPassedWelcomeScreen") == 1; };
    data.setPlayerHasPassedWelcomeScreen = [] {
        engine::Settings::SetInt("PlayerDataManager_HasPassedWelcomeScreen", 1);
        engine::Settings::Save();
    };
    data.redeemWelcomeMission = RedeemWelcomeMission;
    return data;
}

std::function<void()> StartPlayerData::FetchAllEvents() {
    return [] {
        if (BrimbleCloudsManager* backend = BrimbleCloudsManager::Instance()) backend->FetchEventsBoard();
    };
}

void StartPlayerData::InstallMapOwnership() {
    WorldSelectionConfig::MapOwned() = [](const std::string& id) {
        BrimbleCloudsManager* backend = BrimbleCloudsManager::Instance();
        if (!backend) return false;
        const auto& maps = backend->GetLastUpdatedInventory().Maps;
        return maps && std::find(maps->begin(), maps->end(), id) != maps->end();
    };
}

}  // namespace vg
