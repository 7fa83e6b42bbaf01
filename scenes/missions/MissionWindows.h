#pragma once
// The missions' windows and places: the daily quest board ("DailyQuestBoard") and its card
// ("DailyQuestCard"), mission control beside the account manager, the quest and daily reward
// buttons of the world selection screen, and the quest panel over a world.

#include <memory>
#include <vector>

#include "app/navigation/WindowData.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class AccountManager;

class MissionWindows {
public:
    static constexpr const char* BoardTemplate = "DailyQuestBoard";
    static constexpr const char* CardTemplate = "DailyQuestCard";

    static void Register(engine::Runtime& runtime);
    // The navigation table's rows of these windows.
    static std::vector<WindowData> WindowRows();
    // Mission control for the whole run; the account manager redeems the sign-up gift through it.
    static void BuildMissionControl(AccountManager* accounts);
    // The quest button and the daily reward button of the world selection screen, under `parent`.
    static void PlaceMenuButtons(engine::Entity& parent);
    // The opened and closed quest panel over the world, under `hud`; the panel's object is the
    // in-game interface's quest widget.
    static engine::Entity& PlaceQuestPanel(engine::Entity& hud);
    // The worlds a quest can send the player to.
    static std::vector<std::shared_ptr<WorldSelectionConfig>> QuestWorlds();
};

}  // namespace vg
