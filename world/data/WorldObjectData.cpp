/*
 * Reads template names from JSON: a missing key or non-array throws, while a null entry becomes an
 * empty name.
 */
#include "world/data/WorldObjectData.h"

#include <stdexcept>

namespace vg {

void from_json(const nlohmann::json& j, WorldObjectData& data) {
    const auto& objects = j.at("_worldObjects");
    if (!objects.is_array()) throw std::runtime_error("\"_worldObjects\" must be an array");
    for (const auto& o : objects)
        data._worldObjects.push_back(o.is_null() ? std::string() : o.get<std::string>());
}

}  // namespace vg
