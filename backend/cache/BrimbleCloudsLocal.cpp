/*
 * Keeps the cached record in step with the stored settings. Deserialize tries the stored text,
 * then the embedded default, then an empty record, so it has something to return even when both
 * texts are unreadable. Each Update method changes one part in memory and then writes the whole
 * record through SyncPlayerPrefs. Both texts are read by Parse through from_json, which has to
 * accept what to_json writes.
 */
#include "backend/cache/BrimbleCloudsLocal.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace vg {

namespace {

// A record read from text; empty when it is not a readable record.
std::optional<BrimbleCloudsLocal> Parse(const std::string& text) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    try {
        // get finds from_json by the type asked for; a member of the wrong type throws there and
        // becomes an empty result here.
        return json.get<BrimbleCloudsLocal>();
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string("[BrimbleCloudsLocal] Deserialize ") + e.what());
        return std::nullopt;
    }
}

// An empty list still leaves the optional filled, so "owns none" stays distinct from "nothing
// received yet".
void Replace(std::optional<std::vector<std::string>>& cached, const std::vector<std::string>& list) {
    if (!cached) cached.emplace();
    cached->assign(list.begin(), list.end());
}

}  // namespace

// The keys are the storage format: with one renamed, a record already on the device would read
// back with that part at its default.
void to_json(nlohmann::ordered_json& j, const BrimbleCloudsLocal& local) {
    j = nlohmann::ordered_json::object();
    j["Inventory"] = local.Inventory;
    j["ItemBoard"] = local.ItemBoard;
    j["CurrentCoinsBalance"] = local.CurrentCoinsBalance;
}

void from_json(const nlohmann::ordered_json& j, BrimbleCloudsLocal& local) {
    if (!j.is_object()) throw nlohmann::ordered_json::type_error::create(302, "the cache must be a JSON object", &j);
    // Starting from defaults keeps nothing of an earlier value: {"CurrentCoinsBalance": 7} gives 7
    // coins with a default inventory and board.
    local = BrimbleCloudsLocal{};
    if (j.contains("Inventory")) local.Inventory = j.at("Inventory").get<BrimbleCloudsUserInventory>();
    // value falls back only when the key is missing; a key with a value of the wrong type throws.
    local.ItemBoard = j.value("ItemBoard", GetItemBoardResponse{});
    local.CurrentCoinsBalance = j.value("CurrentCoinsBalance", 0);
}

BrimbleCloudsLocal BrimbleCloudsLocal::Deserialize(const std::string& embeddedBrimbleCloudLocal) {
    // A missing key falls through without a warning; only text that is present but unreadable is
    // logged.
    if (engine::Settings::HasKey(BrimbleCloudsLocalKey)) {
        if (auto stored = Parse(engine::Settings::GetString(BrimbleCloudsLocalKey))) return std::move(*stored);
        engine::Log::Warning("[BrimbleCloudsLocal] the stored cache is unreadable; using the default profile");
    }
    return GetClearedInstance(embeddedBrimbleCloudLocal);
}

// Only builds the record: the stored copy stays as it is until SyncPlayerPrefs is called.
BrimbleCloudsLocal BrimbleCloudsLocal::GetClearedInstance(const std::string& embeddedBrimbleCloudLocal) {
    if (auto embedded = Parse(embeddedBrimbleCloudLocal)) return std::move(*embedded);
    return BrimbleCloudsLocal{};
}

void BrimbleCloudsLocal::SyncPlayerPrefs() const {
    engine::Settings::SetString(BrimbleCloudsLocalKey, nlohmann::ordered_json(*this).dump());
    engine::Settings::Save();
}

void BrimbleCloudsLocal::UpdateCharacters(const std::vector<std::string>& list) {
    Replace(Inventory.Characters, list);
    SyncPlayerPrefs();
}

void BrimbleCloudsLocal::UpdateCharacterSkins(const std::vector<std::string>& list) {
    Replace(Inventory.CharacterSkins, list);
    SyncPlayerPrefs();
}

void BrimbleCloudsLocal::UpdateTools(const std::vector<std::string>& list) {
    Replace(Inventory.Tools, list);
    SyncPlayerPrefs();
}

void BrimbleCloudsLocal::UpdateMaps(const std::vector<std::string>& list) {
    Replace(Inventory.Maps, list);
    SyncPlayerPrefs();
}

void BrimbleCloudsLocal::UpdateBlocks(const std::vector<std::string>& list) {
    BrimbleCloudsUserInventory::SetNewBlocksFlag(true);
    Replace(Inventory.Blocks, list);
    SyncPlayerPrefs();
}

void BrimbleCloudsLocal::UpdateItemBoard(GetItemBoardResponse board) {
    ItemBoard = std::move(board);
    SyncPlayerPrefs();
}

// Writes even when the balance is unchanged, so comparing is left to the caller.
void BrimbleCloudsLocal::UpdateCoinsBalance(int32_t coins) {
    CurrentCoinsBalance = coins;
    SyncPlayerPrefs();
}

}  // namespace vg
