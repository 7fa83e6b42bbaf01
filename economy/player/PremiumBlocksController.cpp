/*
 * Keeps the list of bought block ids and its JSON record in the settings in step: both methods
 * that change the list store it before returning. Load and ToJson must agree on the member name,
 * or a stored list would read back as empty.
 */
#include "economy/player/PremiumBlocksController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace vg {

PremiumBlocksController PremiumBlocksController::Load() {
    if (!engine::Settings::HasKey(PremiumBlocksControllerKey)) return {};
    // With exceptions switched off, broken text gives a discarded value, which is not an object
    // and so ends in the warning below.
    const auto json = nlohmann::json::parse(engine::Settings::GetString(PremiumBlocksControllerKey), nullptr, false);
    const auto member = json.is_object() ? json.find("_premiumBlocksList") : json.end();
    if (!json.is_object() || member == json.end() || !member->is_array()) {
        engine::Log::Warning("[PlayerDataManager] The stored premium blocks are not readable; the list starts empty");
        return {};
    }
    std::vector<std::string> blocks;
    for (const auto& entry : *member)
        if (entry.is_string()) blocks.push_back(entry.get<std::string>());
    return PremiumBlocksController(std::move(blocks));
}

// The first occurrence wins and new ids go in first: a, b, c stored and c, d, c bought give c, d,
// a, b.
void PremiumBlocksController::RegisterBlocksPurchased(const std::vector<std::string>& newBlocks) {
    std::vector<std::string> merged;
    for (const auto& id : newBlocks)
        if (std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
    for (const auto& id : _premiumBlocksList)
        if (std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
    _premiumBlocksList = std::move(merged);
    Store();
}

// Stores an empty record and keeps the key, so the next Load reads an empty list without a
// warning.
void PremiumBlocksController::ClearPremiumBlocks() {
    _premiumBlocksList.clear();
    Store();
}

std::string PremiumBlocksController::ToJson() const {
    return nlohmann::json{{"_premiumBlocksList", _premiumBlocksList}}.dump();
}

void PremiumBlocksController::Store() const {
    engine::Settings::SetString(PremiumBlocksControllerKey, ToJson());
    engine::Settings::Save();
}

}  // namespace vg
