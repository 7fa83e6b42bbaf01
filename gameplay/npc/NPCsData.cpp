/*
 * Reads the NPC list of a map from JSON and registers that reader under the type name "NPCsData".
 */
#include "gameplay/npc/NPCsData.h"

#include <stdexcept>

#include "assets/AssetTypeRegistry.h"

namespace vg {

void from_json(const nlohmann::json& j, NPCsData& data) {
    // A missing "_npcs" key makes at() throw, whereas an empty array is a valid list with no NPCs.
    const auto& npcs = j.at("_npcs");
    if (!npcs.is_array()) throw std::runtime_error("\"_npcs\" must be an array");
    for (const auto& entry : npcs) {
        NPCsData::Npc npc;
        if (entry.is_string()) {
            npc._template = entry.get<std::string>();
        } else if (entry.is_object()) {
            npc._template = entry.at("_template").get<std::string>();
            // An absent position and an explicit null mean the same: _position stays empty. A
            // present one needs exactly three elements, so [12, 5] is refused.
            if (auto p = entry.find("_position"); p != entry.end() && !p->is_null()) {
                if (!p->is_array() || p->size() != 3)
                    throw std::runtime_error("\"_position\" must be an array of three numbers");
                npc._position =
                    engine::Vector3((*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>());
            }
            npc._yaw = entry.value("_yaw", 0.0f);
        } else {
            throw std::runtime_error("an NPC entry must be a template name or an object");
        }
        data._npcs.push_back(std::move(npc));
    }
}

void RegisterNpcAssetTypes() {
    AssetTypeRegistry::Register<NPCsData>("NPCsData",
                                          [](const nlohmann::json& j, NPCsData& d) { from_json(j, d); });
}

}  // namespace vg
