#pragma once
// The pictures the quest boards draw a quest's objective with, from the game's content: the tool
// panel's pictures for the actions, the common theme's block icons, the characters' store
// thumbnails and the world selection's world icons.

#include <memory>
#include <string>

#include "economy/missions/ui/DailyObjectsListConfig.h"

namespace vg {

struct QuestIcons {
    // The theme whose block icons the boards show (the quest worlds' theme).
    static constexpr const char* BlocksBundle = "theme-greenhills";
    static constexpr const char* BlocksList = "GreenHillsBlocks.json";

    // By action name: "interact", "build", "destroy".
    static std::shared_ptr<const DailyObjectsListConfig> Tools();
    // By block name, as the quests name their targets.
    static std::shared_ptr<const DailyObjectsListConfig> Blocks();
    // By character id.
    static std::shared_ptr<const DailyObjectsListConfig> Characters();
    // By world id.
    static std::shared_ptr<const DailyObjectsListConfig> Maps();
};

}  // namespace vg
