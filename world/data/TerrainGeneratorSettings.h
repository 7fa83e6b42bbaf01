#pragma once
// How a map without built-in world data is generated: the generator kind and the values its
// configured fields take ("_seed", heights, curves, block kinds). The world controller hands
// them to the scene's generator of that kind.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "vocabulary/BlockType.h"

namespace vg {

struct TerrainGeneratorSettings {
    std::string kind;  // "FlatLand", "Isle", "Plane", "SquareBlock"
    std::string _seed;
    int _dirtHeight = 0;
    int _waterHeight = 0;
    float _terrainHeight = 10;
    bool _createProps = true;
    // Curve keys (time, value) over [0, 1]; empty when the generator takes none.
    std::vector<engine::Vector2> _terrainCurve;
    std::vector<engine::Vector2> _terrainCurveZ;
    // Block kind fields by name ("_baseFloor", "_surface", ...); absent ones keep the generator's.
    std::map<std::string, BlockType> blocks;

    bool IsSet() const { return !kind.empty(); }
};

// Refuses an unknown kind, a seed shorter than the 8 characters the noise needs, curve keys
// outside [0, 1] or unknown block kinds.
void from_json(const nlohmann::json& j, TerrainGeneratorSettings& settings);

}  // namespace vg
