#pragma once
// One day's quest as the backend publishes it, and the progress the device keeps for it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/model/BrimbleCloudsModels.h"
#include "economy/missions/MissionDates.h"

namespace vg {

enum class ActionTypeEnum : int32_t { None = 0, Interact = 1, Build = 2, Destroy = 3 };
enum class ObjectTypeEnum : int32_t { None = 0, Npc = 1, Furniture = 2, Block = 3 };

// "Interact", "Build", "Destroy" or "None" (the analytics texts).
std::string ActionTypeName(ActionTypeEnum type);
// Ids of quests, worlds, blocks and characters compare in lower case (ASCII).
std::string LowerCase(std::string text);

struct DailyQuest {
    struct CoinsReward {
        int32_t _free = 0;
        int32_t _adReward = 0;
    };
    struct TargetObject {
        std::string _id;
        ObjectTypeEnum _objectType = ObjectTypeEnum::None;
    };

    std::string _date;
    std::string _id;
    std::string _mapId;
    TargetObject _target;
    ActionTypeEnum _actionType = ActionTypeEnum::None;
    int32_t _actionQuantity = 0;
    std::string _characterId;
    CoinsReward _rewards;

    // The quest's day, read on every call; an unreadable date is the earliest time.
    int64_t Date() const { return MissionDates::ParseOrEarliest(_date); }
    bool operator==(const DailyQuest& other) const { return _id == other._id; }
};

struct DailyQuestConfig {
    std::vector<DailyQuest> DailyQuests;
};

struct DailyQuestPersistenceData {
    DailyQuest _questInfo;
    int32_t _actionProgress = 0;
    bool _isAlreadyRedeemed = false;
    bool _isCompleted = false;
};

// Records are shared: the quest controls count into the same record the list holds.
using QuestRecord = std::shared_ptr<DailyQuestPersistenceData>;

class DailyQuestConfigMapper {
public:
    static ActionTypeEnum ParseAction(const std::string& text);
    static ObjectTypeEnum ParseObject(const std::string& text);
    DailyQuestConfig MapTo(const GetDailyQuestConfigurationResponse& response) const;
};

}  // namespace vg
