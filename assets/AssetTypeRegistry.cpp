#include "assets/AssetTypeRegistry.h"

#include "assets/BuiltInAssetTypes.h"

namespace vg {

std::map<std::type_index, AssetTypeRegistry::TypeInfo>& AssetTypeRegistry::Types() {
    static std::map<std::type_index, TypeInfo> types;
    // The built-in kinds register through Add, which comes back here; the flag is set first.
    static bool builtInsAdded = false;
    if (!builtInsAdded) {
        builtInsAdded = true;
        RegisterBuiltInAssetTypes();
    }
    return types;
}

void AssetTypeRegistry::Add(std::type_index type, TypeInfo info) {
    Types()[type] = std::move(info);
}

const AssetTypeRegistry::TypeInfo* AssetTypeRegistry::Find(std::type_index type) {
    auto& types = Types();
    auto it = types.find(type);
    return it == types.end() ? nullptr : &it->second;
}

bool AssetTypeRegistry::IsRegistered(const std::string& kindName) {
    for (const auto& [type, info] : Types())
        if (info.kindName == kindName) return true;
    return false;
}

}  // namespace vg
