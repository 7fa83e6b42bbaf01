/*
 * Gives the asset registry a decoder for each built-in asset type, stored under the C++ type and a
 * name. Text and scene references are decoded from raw bytes, localisation data and bundle
 * information from JSON through from_json, and the media types add their own entries last.
 */
#include "assets/BuiltInAssetTypes.h"

#include <string>

#include "assets/AssetTypeRegistry.h"
#include "assets/SceneReferenceAsset.h"
#include "assets/TextAsset.h"
#include "assets/localization/LocalizationData.h"
#include "assets/manager/AssetBundlesConfiguration.h"
#include "assets/media/MediaAssetTypes.h"

namespace vg {

void RegisterBuiltInAssetTypes() {
    AssetTypeRegistry::RegisterBinary<TextAsset>("TextAsset", AssetKind::RawBytes,
                                                 [](std::span<const std::uint8_t> bytes, TextAsset& asset) {
                                                     asset.bytes.assign(bytes.begin(), bytes.end());
                                                 });
    AssetTypeRegistry::RegisterBinary<SceneReferenceAsset>(
        "SceneReference", AssetKind::SceneReference,
        [](std::span<const std::uint8_t> bytes, SceneReferenceAsset& asset) {
            std::string name(bytes.begin(), bytes.end());
            // Strips line ends and spaces from the end only: "Forest \r\n" becomes "Forest", while
            // leading spaces stay part of the name.
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' '))
                name.pop_back();
            // An empty file, or one of nothing but line ends and spaces, is refused here.
            if (name.empty()) throw std::runtime_error("the scene reference names no builder");
            asset.builderName = std::move(name);
        });
    AssetTypeRegistry::Register<LocalizationData>(
        "LocalizationData", [](const nlohmann::json& j, LocalizationData& data) { from_json(j, data); });
    AssetTypeRegistry::Register<AssetBundleInformation>(
        "AssetBundleInformation",
        [](const nlohmann::json& j, AssetBundleInformation& info) { from_json(j, info); });
    RegisterMediaAssetTypes();
}

}  // namespace vg
