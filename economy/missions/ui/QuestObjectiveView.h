#pragma once
// What a quest asks and pays, as a card and the in-world panel show it: labels for the action,
// the target and the world, the character (with its plus sign, only for a quest that names
// one), and the free prize as "X<coins>" with its shadow copy.

#include <array>
#include <string>

#include "economy/missions/DailyQuest.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"

namespace vg {

struct QuestObjectiveView {
    // 0 character, 1 action, 2 target, 3 world.
    std::array<engine::Text*, 4> icons{};
    engine::Entity* plusSign = nullptr;
    engine::Text* prize = nullptr;
    engine::Text* prizeShadow = nullptr;

    void Show(const DailyQuest& quest, const std::string& world) const {
        auto set = [](engine::Text* text, const std::string& value) {
            if (text) text->text = value;
        };
        set(icons[1], LowerCase(ActionTypeName(quest._actionType)));
        set(icons[2], LowerCase(quest._target._id));
        set(icons[3], world);
        const bool character = !quest._characterId.empty();
        if (icons[0]) {
            icons[0]->text = quest._characterId;
            icons[0]->GetEntity().SetActive(character);
        }
        if (plusSign) plusSign->SetActive(character);
        const std::string coins = "X" + std::to_string(quest._rewards._free);
        set(prize, coins);
        set(prizeShadow, coins);
    }
};

}  // namespace vg
