#pragma once
// The extra scene objects of a map: the names of registered templates, one instance each.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg {

struct WorldObjectData {
    std::vector<std::string> _worldObjects;  // empty names are skipped

    const std::vector<std::string>& WorldObjects() const { return _worldObjects; }
};

void from_json(const nlohmann::json& j, WorldObjectData& data);

}  // namespace vg
