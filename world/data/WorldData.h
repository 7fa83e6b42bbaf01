#pragma once
// A world's identity, size, colours, spawn point and lighting, with the references to its map
// and theme (loaded when the world opens).

#include <cstdint>
#include <string>

#include "assets/ResourceAsset.h"
#include "engine/math/Math.h"
#include "vocabulary/Vector3i.h"

namespace vg {

struct BloomData {
    bool _enabled = false;
    float _bloom = 1;
    float _blur = 2;
    float _fade = 0.2f;

    bool Enabled() const { return _enabled; }
    float Bloom() const { return _bloom; }
    float Blur() const { return _blur; }
    float Fade() const { return _fade; }
};

class WorldData {
public:
    ResourceAsset mapData;    // a MapData
    ResourceAsset themeData;  // a ThemeData
    std::string _worldId;
    Vector3i _size{0, 0, 0};  // in chunks of 8 blocks
    engine::Vector4 _waterColor{0, 0, 0, 0};
    engine::Vector4 _fogColor{0, 0.682f, 1, 1};
    engine::Vector4 _underwaterColorEffect{0, 0.5f, 1, 0.5f};
    engine::Vector3 _spawnPosition{0};
    engine::Vector3 _spawnOrientation{0};
    uint8_t _ambientLight = 255;
    uint8_t _lightSpread = 5;
    int32_t _lightningSystemVersion = 0;
    BloomData _bloomData;

    const std::string& WorldId() const { return _worldId; }
    const Vector3i& Size() const { return _size; }
    engine::Vector4 WaterColor() const { return _waterColor; }
    engine::Vector4 FogColor() const { return _fogColor; }
    engine::Vector4 UnderwaterColor() const { return _underwaterColorEffect; }
    engine::Vector3 SpawnPosition() const { return _spawnPosition; }
    engine::Vector3 SpawnOrientation() const { return _spawnOrientation; }
    uint8_t AmbientLight() const { return _ambientLight; }
    uint8_t LightSpread() const { return _lightSpread; }
    int32_t LightningSystemVersion() const { return _lightningSystemVersion; }
    const BloomData& Bloom() const { return _bloomData; }
    const ResourceAsset& MapData() const { return mapData; }
    const ResourceAsset& ThemeData() const { return themeData; }
};

// Members left out keep their initial values; a size outside the world's capacity, an unsafe
// id or a value out of range refuses the record.
void from_json(const nlohmann::json& j, BloomData& bloom);
void from_json(const nlohmann::json& j, WorldData& data);

}  // namespace vg
