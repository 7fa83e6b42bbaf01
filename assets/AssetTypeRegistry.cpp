/*
 * Holds one table from C++ type to decoding rules, filled with the built-in kinds on first use,
 * and turns a bundle entry's bytes into an object by those rules. Malformed or mismatched content
 * is reported by exception.
 */
#include "assets/AssetTypeRegistry.h"

#include <fmt/format.h>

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
    // Registering a type again replaces its earlier entry.
    Types()[type] = std::move(info);
}

const AssetTypeRegistry::TypeInfo* AssetTypeRegistry::Find(std::type_index type) {
    auto& types = Types();
    auto it = types.find(type);
    return it == types.end() ? nullptr : &it->second;
}

bool AssetTypeRegistry::IsRegistered(const std::string& kindName) {
    // The table is keyed by type, so finding a kind by name means scanning it.
    for (const auto& [type, info] : Types())
        if (info.kindName == kindName) return true;
    return false;
}

std::shared_ptr<void> AssetTypeRegistry::Decode(const TypeInfo& info, const std::string& path,
                                                std::span<const std::uint8_t> bytes) {
    // Binary kinds skip the JSON checks, and a decoder that takes the path wins over one that does
    // not.
    if (info.kind != AssetKind::Configuration)
        return info.fromNamedBytes ? info.fromNamedBytes(path, bytes) : info.fromBytes(bytes);
    auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
    if (!json.is_object()) throw std::runtime_error("the top level is not a JSON object");
    auto typeName = json.find("$type");
    if (typeName == json.end() || !typeName->is_string())
        throw std::runtime_error("the \"$type\" member is missing");
    // Stops a record of one kind from being read as another, even if its members would happen to
    // fit.
    if (typeName->get<std::string>() != info.kindName)
        throw std::runtime_error(
            fmt::format("the asset is a \"{}\", not a \"{}\"", typeName->get<std::string>(), info.kindName));
    return info.fromJson(json);
}

}  // namespace vg
