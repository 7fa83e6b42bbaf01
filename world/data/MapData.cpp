/*
 * Fills a MapData from its JSON record, resolving the named assets first and then reading the NPC
 * reference, curvature and generator settings. Failures surface as exceptions, and members read
 * before the throw stay written.
 */
#include "world/data/MapData.h"

#include <stdexcept>

#include "assets/TextAsset.h"
#include "assets/media/ReferencedAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

namespace vg {

void from_json(const nlohmann::json& j, MapData& data) {
    if (auto world = LoadReferencedAsset<TextAsset>(j, "_serializedWorldAsset")) {
        // Shares the decoded asset: the bytes live as long as the map or a world holding them.
        data._serializedWorldAsset = std::shared_ptr<const std::vector<uint8_t>>(world, &world->bytes);
    }
    data._bgm = LoadReferencedAsset<engine::AudioClip>(j, "_bgm");
    data._skydomeMaterialAsset = LoadReferencedAsset<engine::Material>(j, "_skydomeMaterialAsset");
    data._worldObjectsAsset = LoadReferencedAsset<WorldObjectData>(j, "_worldObjectsAsset");
    if (auto it = j.find("_npcAsset"); it != j.end()) from_json(*it, data._npcAsset);
    // Without this member the curvature stays as it was, 0.004 in a fresh MapData.
    if (auto it = j.find("_worldCurvature"); it != j.end()) {
        if (!it->is_number()) throw std::runtime_error("\"_worldCurvature\" must be a number");
        data._worldCurvature = it->get<float>();
    }
    // When absent, the kind stays empty and IsSet() is false. The rethrow puts the member name in
    // front, so a short seed is reported under "_terrainGenerator".
    if (auto it = j.find("_terrainGenerator"); it != j.end()) {
        try {
            from_json(*it, data._terrainGenerator);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("\"_terrainGenerator\": ") + e.what());
        }
    }
}

}  // namespace vg
