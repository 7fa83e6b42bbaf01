/*
 * Looks characters up by scanning the configured list from the front, with no index beside it to
 * keep in step.
 */
#include "economy/products/CharacterDatabase.h"

namespace vg {

std::shared_ptr<const CharacterConfigData> CharacterDatabase::RetrieveConfigById(const std::string& id) const {
    // The first match ends the search even if its configuration is null, so a later duplicate that
    // has one is not reached.
    for (const auto& entry : _characterConfigsList)
        if (entry._id == id) return entry._characterConfig;
    return nullptr;
}

std::vector<std::string> CharacterDatabase::GetAllIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : _characterConfigsList) ids.push_back(entry._id);
    return ids;
}

std::shared_ptr<const CharacterConfigData> CharacterDatabase::Find(const std::string& id) {
    auto* database = Instance();
    return database ? database->RetrieveConfigById(id) : nullptr;
}

}  // namespace vg
