/*
 * Keeps the configurations in one list shared by the whole program, created on first use and
 * searched from front to back by id.
 */
#include "gameplay/character/CharacterCatalogue.h"

namespace vg {

namespace {
std::vector<std::shared_ptr<const CharacterConfigData>>& Entries() {
    static std::vector<std::shared_ptr<const CharacterConfigData>> entries;
    return entries;
}
}  // namespace

void CharacterCatalogue::Register(std::shared_ptr<const CharacterConfigData> config) {
    if (!config) return;
    for (auto& e : Entries())
        if (e->CharacterId() == config->CharacterId()) {
            // Registering a known id again replaces the entry in its place, so the order stays and
            // ids remain unique.
            e = std::move(config);
            return;
        }
    Entries().push_back(std::move(config));
}

void CharacterCatalogue::Clear() {
    Entries().clear();
}

std::shared_ptr<const CharacterConfigData> CharacterCatalogue::RetrieveConfigById(const std::string& id) {
    for (auto& e : Entries())
        if (e->CharacterId() == id) return e;
    return nullptr;
}

const std::vector<std::shared_ptr<const CharacterConfigData>>&
CharacterCatalogue::GetAllCharacterConfigurations() {
    // This is the live list: a later Register or Clear changes what the caller holds.
    return Entries();
}

}  // namespace vg
