#pragma once
// A reference to an asset of the resources folder by its path inside it. In JSON:
//   {"path": "Pictures/Logo"}

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/BuiltInResources.h"

namespace vg {

struct ResourceFolderAsset {
    std::string path;

    // The shared asset itself (no copy); nothing when it cannot be loaded as T.
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return BuiltInResources::Load<T>(path);
    }
};

void from_json(const nlohmann::json& j, ResourceFolderAsset& asset);

}  // namespace vg
