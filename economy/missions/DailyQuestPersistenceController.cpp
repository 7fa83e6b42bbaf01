/*
 * Keeps the quest records as one JSON text under a single settings key. The constructor loads the
 * list, callers change it through DataList(), and those changes reach the device only when Save
 * rewrites the whole text. Reading is lenient field by field: a missing or mistyped field takes a
 * fallback, and only a text that is not a JSON object is refused.
 */
#include "economy/missions/DailyQuestPersistenceController.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "vocabulary/Logger.h"

namespace vg {

using Json = nlohmann::ordered_json;

namespace {

// Falls back instead of throwing when the key is missing or holds another JSON kind. A stored "3"
// or 3.0 read as an integer gives the fallback, because neither is a JSON integer.
template <class T>
T Read(const Json& object, const char* key, T fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) return it->is_boolean() ? it->get<bool>() : fallback;
    else if constexpr (std::is_same_v<T, std::string>) return it->is_string() ? it->get<std::string>() : fallback;
    else return it->is_number_integer() ? it->get<T>() : fallback;
}

const Json& Object(const Json& object, const char* key) {
    static const Json empty = Json::object();
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : empty;
}

}  // namespace

DailyQuestPersistenceController::DailyQuestPersistenceController() {
    if (!engine::Settings::HasKey(Key)) return;
    if (!FromJson(engine::Settings::GetString(Key), _dataList)) {
        Logger::Log("DailyQuest", "[Daily Quest] the stored quest progress is unreadable; starting afresh");
        _dataList.clear();
    }
}

std::string DailyQuestPersistenceController::ToJson(const std::vector<QuestRecord>& list) {
    Json records = Json::array();
    for (const auto& record : list) {
        const DailyQuestPersistenceData& r = *record;
        const DailyQuest& q = r._questInfo;
        // FromJson looks up these same key names, so a name changed on one side only reads back as
        // its fallback. Enums are stored as their integers, so renumbering an enumerator changes
        // the meaning of progress already saved.
        records.push_back({{"_questInfo",
                            {{"_date", q._date},
                             {"_id", q._id},
                             {"_mapId", q._mapId},
                             {"_target", {{"_id", q._target._id}, {"_objectType", static_cast<int>(q._target._objectType)}}},
                             {"_actionType", static_cast<int>(q._actionType)},
                             {"_actionQuantity", q._actionQuantity},
                             {"_characterId", q._characterId},
                             {"_rewards", {{"_free", q._rewards._free}, {"_adReward", q._rewards._adReward}}}}},
                           {"_actionProgress", r._actionProgress},
                           {"_isAlreadyRedeemed", r._isAlreadyRedeemed},
                           {"_isCompleted", r._isCompleted}});
    }
    return Json{{"DataList", std::move(records)}}.dump();
}

bool DailyQuestPersistenceController::FromJson(const std::string& text, std::vector<QuestRecord>& out) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    // Cleared only after the root is accepted, so a false return leaves the caller's list as it
    // was.
    out.clear();
    const auto list = root.find("DataList");
    // An object without a DataList array counts as readable and empty, not as a failure.
    if (list == root.end() || !list->is_array()) return true;
    for (const auto& item : *list) {
        // One malformed element is dropped without losing the rest of the list.
        if (!item.is_object()) continue;
        DailyQuestPersistenceData r;
        const Json& q = Object(item, "_questInfo");
        r._questInfo._date = Read<std::string>(q, "_date", "");
        r._questInfo._id = Read<std::string>(q, "_id", "");
        r._questInfo._mapId = Read<std::string>(q, "_mapId", "");
        const Json& target = Object(q, "_target");
        r._questInfo._target._id = Read<std::string>(target, "_id", "");
        r._questInfo._target._objectType = static_cast<ObjectTypeEnum>(Read<int>(target, "_objectType", 0));
        r._questInfo._actionType = static_cast<ActionTypeEnum>(Read<int>(q, "_actionType", 0));
        r._questInfo._actionQuantity = Read<int32_t>(q, "_actionQuantity", 0);
        r._questInfo._characterId = Read<std::string>(q, "_characterId", "");
        const Json& rewards = Object(q, "_rewards");
        r._questInfo._rewards = {Read<int32_t>(rewards, "_free", 0), Read<int32_t>(rewards, "_adReward", 0)};
        r._actionProgress = Read<int32_t>(item, "_actionProgress", 0);
        r._isAlreadyRedeemed = Read<bool>(item, "_isAlreadyRedeemed", false);
        r._isCompleted = Read<bool>(item, "_isCompleted", false);
        out.push_back(std::make_shared<DailyQuestPersistenceData>(std::move(r)));
    }
    return true;
}

void DailyQuestPersistenceController::Save() {
    engine::Settings::SetString(Key, ToJson(_dataList));
    engine::Settings::Save();
}

// Deleting the key makes the next construction stop at its HasKey test and start empty.
void DailyQuestPersistenceController::Clean() {
    _dataList.clear();
    engine::Settings::DeleteKey(Key);
    engine::Settings::Save();
}

}  // namespace vg
