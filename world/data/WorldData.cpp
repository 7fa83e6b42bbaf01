/*
 * Reads a world record into WorldData, keeping map and theme as references without loading them
 * here. Only the id and size are mandatory; both are checked before the colours, spawn point and
 * lighting are read. A refusal is an exception that leaves the object partly written.
 */
#include "world/data/WorldData.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "assets/media/JsonValues.h"
#include "world/World.h"
#include "world/WorldSaveFileController.h"

namespace vg {

// The current values serve as fallbacks, so {"_blur": 3} on fresh data changes the blur alone and
// leaves bloom at 1 and fade at 0.2.
void from_json(const nlohmann::json& j, BloomData& bloom) {
    bloom._enabled = j.value("_enabled", bloom._enabled);
    bloom._bloom = j.value("_bloom", bloom._bloom);
    bloom._blur = j.value("_blur", bloom._blur);
    bloom._fade = j.value("_fade", bloom._fade);
}

void from_json(const nlohmann::json& j, WorldData& data) {
    if (auto it = j.find("mapData"); it != j.end()) from_json(*it, data.mapData);
    if (auto it = j.find("themeData"); it != j.end()) from_json(*it, data.themeData);
    data._worldId = j.at("_worldId").get<std::string>();
    // The id names the save file.
    if (!WorldSaveFileController::IsSafeId(data._worldId))
        throw std::runtime_error("\"_worldId\" \"" + data._worldId + "\" cannot name a save file");
    const auto& size = j.at("_size");
    if (!size.is_array() || size.size() != 3 || !size[0].is_number_integer() ||
        !size[1].is_number_integer() || !size[2].is_number_integer())
        throw std::runtime_error("\"_size\" must be an array of three integers");
    // The range check has to come before the narrowing: 4294967297 cast straight to int32_t would
    // wrap to 1 and pass as a valid chunk count.
    auto sizeOf = [&](size_t i) {
        return int32_t(IntegerFromJson(size[i], INT32_MIN, INT32_MAX, "\"_size\""));
    };
    data._size = Vector3i(sizeOf(0), sizeOf(1), sizeOf(2));
    // Sizes count chunks of 8 blocks, so the largest world, 24 x 8 x 24, measures 192 x 64 x 192
    // blocks.
    if (!World::IsValidChunkSize(data._size))
        throw std::runtime_error("\"_size\" is outside 1..24 x 1..8 x 1..24 chunks");
    if (auto it = j.find("_waterColor"); it != j.end()) data._waterColor = ColorFromJson(*it);
    if (auto it = j.find("_fogColor"); it != j.end()) data._fogColor = ColorFromJson(*it);
    if (auto it = j.find("_underwaterColorEffect"); it != j.end())
        data._underwaterColorEffect = ColorFromJson(*it);
    if (auto it = j.find("_spawnPosition"); it != j.end()) data._spawnPosition = Vector3FromJson(*it);
    if (auto it = j.find("_spawnOrientation"); it != j.end()) data._spawnOrientation = Vector3FromJson(*it);
    // Bounded to a byte before the cast, which would otherwise turn 300 into 44.
    data._ambientLight = uint8_t(IntegerMember(j, "_ambientLight", 0, 255, data._ambientLight));
    data._lightSpread = uint8_t(IntegerMember(j, "_lightSpread", 0, 255, data._lightSpread));
    data._lightningSystemVersion = int32_t(
        IntegerMember(j, "_lightningSystemVersion", INT32_MIN, INT32_MAX, data._lightningSystemVersion));
    if (auto it = j.find("_bloomData"); it != j.end()) from_json(*it, data._bloomData);
}

}  // namespace vg
