#pragma once
// The assets shipped in the resources folder of the embedded data ("<embedded>/Resources"),
// addressed by their path inside it, with or without the extension. Each is decoded once and
// shared until nobody else holds it; the engine's memory clean-ups release it then.
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>

namespace vg {

class BuiltInResources {
public:
    static constexpr const char* FolderName = "Resources";

    // Nothing, with an error logged, for a path that is unsafe, missing, or of another kind.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadUntyped(std::type_index(typeid(T)), path));
    }

    static std::string FolderPath();
    static std::size_t UnloadUnusedAssets();
    static void UnloadAll();

private:
    static std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& path);
};

}  // namespace vg
