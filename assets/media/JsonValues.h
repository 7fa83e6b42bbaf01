#pragma once
// Reading the small value types of configuration records: colours and vectors are JSON arrays
// of numbers ([r, g, b] or [r, g, b, a]; [x, y] or [x, y, z]). Each throws with the reason.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace vg {

engine::Vector4 ColorFromJson(const nlohmann::json& j);
engine::Vector2 Vector2FromJson(const nlohmann::json& j);
engine::Vector3 Vector3FromJson(const nlohmann::json& j);

// An integer in min..max; anything else (a fraction, a text, a number past the range) is
// refused with `what` in the reason, never narrowed to a value that fits.
std::int64_t IntegerFromJson(const nlohmann::json& j, std::int64_t min, std::int64_t max,
                             const std::string& what);
// The member `key` read so, or `fallback` when the member is absent.
std::int64_t IntegerMember(const nlohmann::json& j, const char* key, std::int64_t min, std::int64_t max,
                           std::int64_t fallback);

}  // namespace vg
