#pragma once
// The device's progress on the daily quests, kept in stored settings as one JSON value.

#include <string>
#include <vector>

#include "economy/missions/DailyQuest.h"

namespace vg {

class DailyQuestPersistenceController {
public:
    static constexpr const char* Key = "com.orvane.tavimo.voxel_daily_quests";

    // Reads the stored value; an absent or unreadable one starts an empty list (an unreadable
    // one is logged and replaced on the next save).
    DailyQuestPersistenceController();

    std::vector<QuestRecord>& DataList() { return _dataList; }
    // Writes the value and flushes stored settings.
    void Save();
    // Empties the list, deletes the key, flushes.
    void Clean();

    static std::string ToJson(const std::vector<QuestRecord>& list);
    // False when `text` is not a JSON object.
    static bool FromJson(const std::string& text, std::vector<QuestRecord>& out);

private:
    std::vector<QuestRecord> _dataList;
};

}  // namespace vg
