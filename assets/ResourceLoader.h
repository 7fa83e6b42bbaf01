#pragma once
// Copies of assets of the resources folder, for callers that change what they load.

#include <memory>
#include <string>
#include <type_traits>

#include "assets/BuiltInResources.h"

namespace vg {

class ResourceLoader {
public:
    // A copy of its own, which the shared asset never sees change; nothing when the asset
    // cannot be loaded as T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        static_assert(std::is_copy_constructible_v<T>, "a loaded asset is returned as a copy");
        std::shared_ptr<T> shared = BuiltInResources::Load<T>(path);
        return shared ? std::make_shared<T>(*shared) : nullptr;
    }
};

}  // namespace vg
