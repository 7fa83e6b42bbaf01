#pragma once
// The NPCs of a map: the registered NPC templates to make, each optionally placed at a home
// position and turned to a heading for that map. In JSON:
//   {"$type": "NPCsData", "_npcs": [{"_template": "NpcVillager", "_position": [12, 5, 30], "_yaw": 90}]}
// A bare template name stands for an entry that keeps the template's own placement.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace vg {

struct NPCsData {
    struct Npc {
        std::string _template;
        std::optional<engine::Vector3> _position;
        float _yaw = 0;
    };
    std::vector<Npc> _npcs;
};

// Throws on a malformed list (the asset is then refused).
void from_json(const nlohmann::json& j, NPCsData& data);
// Registers "NPCsData" with the asset registry; safe to call again.
void RegisterNpcAssetTypes();

}  // namespace vg
