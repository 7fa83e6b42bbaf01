#pragma once
// A map: its built-in world data (world file bytes, or none when the world is generated), its
// music, sky dome, extra scene objects and NPCs. The assets it names are loaded with it.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ResourceAsset.h"
#include "world/data/TerrainGeneratorSettings.h"
#include "world/data/WorldObjectData.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace vg {

class MapData {
public:
    std::shared_ptr<const std::vector<uint8_t>> _serializedWorldAsset;
    std::shared_ptr<engine::AudioClip> _bgm;
    std::shared_ptr<engine::Material> _skydomeMaterialAsset;
    std::shared_ptr<WorldObjectData> _worldObjectsAsset;
    // The NPC data is read by the NPC factory when the world opens.
    ResourceAsset _npcAsset;
    float _worldCurvature = 0.004f;
    // For maps without built-in world data: how their world is generated.
    TerrainGeneratorSettings _terrainGenerator;

    const std::shared_ptr<const std::vector<uint8_t>>& SerializedWorld() const {
        return _serializedWorldAsset;
    }
    const std::shared_ptr<engine::AudioClip>& BGM() const { return _bgm; }
    const std::shared_ptr<engine::Material>& SkydomeMaterial() const { return _skydomeMaterialAsset; }
    const std::shared_ptr<WorldObjectData>& WorldObjects() const { return _worldObjectsAsset; }
    const ResourceAsset& NPCs() const { return _npcAsset; }
    bool HasWorldObjects() const { return _worldObjectsAsset != nullptr; }
    bool HasNPCs() const { return !_npcAsset.IsEmpty(); }
    float WorldCurvature() const { return _worldCurvature; }
    const TerrainGeneratorSettings& TerrainGenerator() const { return _terrainGenerator; }
};

// The referenced assets must be in loaded bundles; one that is not refuses the map.
void from_json(const nlohmann::json& j, MapData& data);

}  // namespace vg
