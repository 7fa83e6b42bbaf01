/*
 * Translates the backend's quest configuration into the game's own quest records and supplies the
 * text helpers used with them. Texts that are not recognised become None instead of failing, so
 * one odd quest does not stop the rest from being mapped.
 */
#include "economy/missions/DailyQuest.h"

#include <algorithm>
#include <cctype>

namespace vg {

std::string ActionTypeName(ActionTypeEnum type) {
    switch (type) {
        case ActionTypeEnum::Interact: return "Interact";
        case ActionTypeEnum::Build: return "Build";
        case ActionTypeEnum::Destroy: return "Destroy";
        default: return "None";
    }
}

std::string LowerCase(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which it does not allow.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The match is exact and in upper case: "BUILD" gives Build, but "Build" gives None, and a quest
// with None gets no control in DailyQuestController.
ActionTypeEnum DailyQuestConfigMapper::ParseAction(const std::string& text) {
    if (text == "INTERACT") return ActionTypeEnum::Interact;
    if (text == "BUILD") return ActionTypeEnum::Build;
    if (text == "DESTROY") return ActionTypeEnum::Destroy;
    return ActionTypeEnum::None;
}

ObjectTypeEnum DailyQuestConfigMapper::ParseObject(const std::string& text) {
    if (text == "NPC") return ObjectTypeEnum::Npc;
    if (text == "FURNITURE") return ObjectTypeEnum::Furniture;
    if (text == "BLOCK") return ObjectTypeEnum::Block;
    return ObjectTypeEnum::None;
}

DailyQuestConfig DailyQuestConfigMapper::MapTo(const GetDailyQuestConfigurationResponse& response) const {
    DailyQuestConfig config;
    for (const auto& q : response.quests) {
        DailyQuest quest;
        quest._date = q.date;
        quest._id = q.id;
        quest._mapId = q.map;
        // Filled by position, so the order must follow the struct: id, then object type. The
        // rewards below work the same way, free coins before the ad reward.
        quest._target = {q.targetObject.id, ParseObject(q.targetObject.objectType)};
        quest._actionType = ParseAction(q.actionType);
        quest._actionQuantity = q.actionQuantity;
        quest._characterId = q.character;
        quest._rewards = {q.coinRewards.FREE, q.coinRewards.AD_REWARD};
        config.DailyQuests.push_back(std::move(quest));
    }
    return config;
}

}  // namespace vg
