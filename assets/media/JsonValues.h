#pragma once
// Reading the small value types of configuration records: colours and vectors are JSON arrays
// of numbers ([r, g, b] or [r, g, b, a]; [x, y] or [x, y, z]). Each throws with the reason.

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace vg {

engine::Vector4 ColorFromJson(const nlohmann::json& j);
engine::Vector2 Vector2FromJson(const nlohmann::json& j);
engine::Vector3 Vector3FromJson(const nlohmann::json& j);

}  // namespace vg
