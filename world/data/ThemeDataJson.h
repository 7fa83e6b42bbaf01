#pragma once
// Reading the theme records: a theme names its block list and four materials; the list holds
// one item per kind ("_type" by name or value), each with its configuration inline or by
// reference, and its icon sprite name.
//
//   {"$type": "BlockBase", "_name": "Stone", "_textureTopUV": [0.0625, 0], ...,
//    "_emissiveColor": [1, 0.8, 0.4, 1], "_indestructible": false}

#include <nlohmann/json.hpp>

#include "world/BlockBase.h"
#include "world/BlockBaseList.h"
#include "world/ThemeData.h"

namespace vg {

void from_json(const nlohmann::json& j, BlockBase& base);
void from_json(const nlohmann::json& j, BlockBaseList& list);
void from_json(const nlohmann::json& j, ThemeData& theme);

}  // namespace vg
