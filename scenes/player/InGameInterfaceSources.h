#pragma once
// Where the in-game panels read the player's data: the owned tools, the premium blocks, the
// wallet, the backend's last balance and the day's quests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/interface/ingame/UiController.h"
#include "vocabulary/ToolKind.h"

namespace vg {

struct InGameInterfaceSources {
    static std::vector<ToolKind> OwnedTools();
    static std::vector<std::string> PremiumBlocksList();
    static bool IsBlockOwned(const std::string& name);
    static void RegisterBlocksPurchased(const std::vector<std::string>& names);
    static int32_t BackendBalance();
    static int32_t WalletBalance();
    // Mission control's current daily quests, as the quest widget's rule reads them.
    static std::vector<UiController::QuestOfDay> CurrentQuests();
    // Runs `check` each time mission control's quests are prepared, until the returned stop runs.
    static std::function<void()> WatchQuests(std::function<void()> check);
};

}  // namespace vg
