// The configuration records read from bundles: world, map, theme, block, material, sound,
// localisation and bundle records, with the built bundles loaded so references resolve.
// Seeds: content/**/*.json

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include <map>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "assets/AssetBundleCache.h"
#include "assets/AssetTypeRegistry.h"
#include "assets/BuiltInAssetTypes.h"
#include "assets/audio/AudioData.h"
#include "assets/bundle/AssetBundle.h"
#include "assets/bundle/BundleWriter.h"
#include "assets/localization/LocalizationData.h"
#include "assets/manager/AssetBundlesConfiguration.h"
#include "engine/render/Material.h"
#include "engine/storage/FileUtil.h"
#include "world/BlockBase.h"
#include "world/BlockBaseList.h"
#include "world/ThemeData.h"
#include "world/data/MapData.h"
#include "world/data/WorldData.h"
#include "world/data/WorldDataAssetTypes.h"
#include "world/data/WorldObjectData.h"

namespace {

// Every record type by the "$type" name its files carry.
std::map<std::string, std::type_index> g_types;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    vg::RegisterBuiltInAssetTypes();
    vg::RegisterWorldDataAssetTypes();
    for (std::type_index type :
         {std::type_index(typeid(vg::WorldData)), std::type_index(typeid(vg::MapData)),
          std::type_index(typeid(vg::ThemeData)), std::type_index(typeid(vg::BlockBase)),
          std::type_index(typeid(vg::BlockBaseList)), std::type_index(typeid(vg::WorldObjectData)),
          std::type_index(typeid(engine::Material)), std::type_index(typeid(vg::AudioDataList)),
          std::type_index(typeid(vg::LocalizationData)), std::type_index(typeid(vg::AssetBundleInformation))})
        if (const auto* info = vg::AssetTypeRegistry::Find(type)) g_types.emplace(info->kindName, type);
    // References in the records resolve against the game's own bundles.
    if (auto dir = fuzz::BundlesDir(); !dir.empty())
        for (const auto& name : engine::FileUtil::List(dir)) {
            std::string error;
            if (auto bundle = vg::AssetBundle::LoadFromFile(dir + "/" + name, name, error))
                vg::AssetBundleCache::CacheAssetBundle(name, bundle);
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Read as the type the record names, so each input goes the whole way through one reader.
    auto json = nlohmann::json::parse(text, nullptr, false);
    auto type = g_types.find(json.is_object() && json.contains("$type") && json["$type"].is_string()
                                 ? json["$type"].get<std::string>()
                                 : std::string());
    if (type == g_types.end()) return 0;
    vg::BundleWriter writer;
    writer.AddText("Record.json", vg::AssetKind::Configuration, text);
    std::string error;
    auto bundle = vg::AssetBundle::LoadFromMemory(writer.Build(), "fuzz", error);
    if (!bundle) __builtin_trap();
    bundle->LoadAsset(type->second, "Record.json", &error);
    return 0;
}
