/*
 * Turns a JSON record into generator settings, checking the kind, seed, curves and block kinds on
 * the way. The first bad value throws, by which time earlier members are already stored, so
 * settings from a failed read are only partly filled.
 */
#include "world/data/TerrainGeneratorSettings.h"

#include <cstdint>
#include <stdexcept>

#include "assets/media/JsonValues.h"
#include "world/data/BlockTypeNames.h"

namespace vg {

namespace {

// A missing member and an empty array both give no keys. Equal times are accepted, since only a
// key earlier than its predecessor is refused: times 0, 0.5, 0.5, 1 pass, while 0, 0.6, 0.5 throw
// at the third key. The value part of a key is not limited.
std::vector<engine::Vector2> Curve(const nlohmann::json& j, const char* member) {
    std::vector<engine::Vector2> keys;
    auto it = j.find(member);
    if (it == j.end()) return keys;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + member + "\" must be an array of keys");
    for (const auto& key : *it) {
        auto k = Vector2FromJson(key);
        if (k.x < 0 || k.x > 1)
            throw std::runtime_error(std::string("\"") + member + "\" has a key outside 0..1");
        if (!keys.empty() && k.x < keys.back().x)
            throw std::runtime_error(std::string("\"") + member + "\" keys are not in time order");
        keys.push_back(k);
    }
    return keys;
}

}  // namespace

void from_json(const nlohmann::json& j, TerrainGeneratorSettings& s) {
    s.kind = j.at("kind").get<std::string>();
    if (s.kind != "FlatLand" && s.kind != "Isle" && s.kind != "Plane" && s.kind != "SquareBlock")
        throw std::runtime_error("unknown terrain generator \"" + s.kind + "\"");
    // A missing seed reads as empty, which the length check then refuses for every kind but Plane.
    s._seed = j.value("_seed", std::string());
    // Only the plane generator draws no noise.
    if (s.kind != "Plane" && s._seed.size() < 8)
        throw std::runtime_error("\"_seed\" must have at least 8 characters");
    s._dirtHeight = int(IntegerMember(j, "_dirtHeight", INT32_MIN, INT32_MAX, s._dirtHeight));
    s._waterHeight = int(IntegerMember(j, "_waterHeight", INT32_MIN, INT32_MAX, s._waterHeight));
    s._terrainHeight = j.value("_terrainHeight", s._terrainHeight);
    s._createProps = j.value("_createProps", s._createProps);
    s._terrainCurve = Curve(j, "_terrainCurve");
    s._terrainCurveZ = Curve(j, "_terrainCurveZ");
    // Field names are stored as given; only the kind name is checked.
    if (auto it = j.find("blocks"); it != j.end())
        for (const auto& [field, value] : it->items()) {
            auto type = BlockTypeNames::Parse(value.get<std::string>());
            if (!type)
                throw std::runtime_error("\"" + field + "\": unknown block kind \"" +
                                         value.get<std::string>() + "\"");
            s.blocks[field] = *type;
        }
}

}  // namespace vg
