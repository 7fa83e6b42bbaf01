#pragma once
// What a quest asks and pays, as a card and the in-world panel show it: pictures of the action,
// the target and the world, the character (with its plus sign, only for a quest that names
// one), and the free prize as "X<coins>" with its shadow copy.

#include <array>
#include <memory>
#include <string>

#include "economy/missions/DailyQuest.h"
#include "economy/missions/ui/DailyObjectsListConfig.h"
#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

struct QuestObjectiveView {
    // 0 character, 1 action, 2 target, 3 world.
    std::array<engine::Image*, 4> icons{};
    engine::Entity* plusSign = nullptr;
    engine::Text* prize = nullptr;
    engine::Text* prizeShadow = nullptr;
    // The pictures of the actions (by lower-cased action name), the blocks and the characters.
    std::shared_ptr<const DailyObjectsListConfig> tools, blocks, characters;

    // `targetKey` is the target's key in the blocks list; `world` the world's picture.
    void Show(const DailyQuest& quest, const std::string& targetKey, std::shared_ptr<engine::Sprite> world) const;
};

}  // namespace vg
