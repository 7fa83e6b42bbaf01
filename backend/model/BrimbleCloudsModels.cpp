// This file holds the JSON functions of every model its header declares.
#define VG_JSON_MODEL_DEFINITIONS
#include "backend/model/BrimbleCloudsModels.h"

#include "engine/storage/Settings.h"

namespace vg {

// Sets all five lists, even when they are empty, so HasLists() is true on the result. The reply's
// userId and mapPasses have no place in the record and are dropped.
BrimbleCloudsUserInventory BrimbleCloudsUserInventory::From(const GetUserItemsResponse& reply) {
    BrimbleCloudsUserInventory inventory;
    inventory.Characters = reply.characters;
    inventory.CharacterSkins = reply.characterSkins;
    inventory.Tools = reply.tools;
    inventory.Maps = reply.maps;
    inventory.Blocks = reply.blocks;
    return inventory;
}

bool BrimbleCloudsUserInventory::NewBlocksFlag() {
    return engine::Settings::GetInt(NewBlocksFlagPrefsKey, 0) == 1;
}

void BrimbleCloudsUserInventory::SetNewBlocksFlag(bool value) {
    engine::Settings::SetInt(NewBlocksFlagPrefsKey, value ? 1 : 0);
}

void to_json(nlohmann::ordered_json& j, const BrimbleCloudsUserInventory& inventory) {
    // An absent list is written as an empty array, so the difference does not survive storing:
    // read back, the list is present and HasLists() turns true.
    auto list = [](const std::optional<std::vector<std::string>>& l) {
        return l ? nlohmann::ordered_json(*l) : nlohmann::ordered_json::array();
    };
    j = nlohmann::ordered_json::object();
    j["Characters"] = list(inventory.Characters);
    j["CharacterSkins"] = list(inventory.CharacterSkins);
    j["Tools"] = list(inventory.Tools);
    j["Maps"] = list(inventory.Maps);
    j["Blocks"] = list(inventory.Blocks);
}

void from_json(const nlohmann::ordered_json& j, BrimbleCloudsUserInventory& inventory) {
    if (!j.is_object()) throw nlohmann::ordered_json::type_error::create(302, "an inventory must be a JSON object", &j);
    // A missing member gives an empty list. A member that is present but no array of strings, null
    // included, throws, and the lists assigned before it are then already replaced.
    auto list = [&j](const char* name) {
        return j.value(name, std::vector<std::string>());
    };
    inventory.Characters = list("Characters");
    inventory.CharacterSkins = list("CharacterSkins");
    inventory.Tools = list("Tools");
    inventory.Maps = list("Maps");
    inventory.Blocks = list("Blocks");
}

}  // namespace vg
