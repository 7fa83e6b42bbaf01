/*
 * Formats the messages of the two exceptions that take an asset name, so throwing code passes only
 * the name.
 */
#include "assets/AssetExceptions.h"

#include <fmt/format.h>

namespace vg {

AssetNotFoundException::AssetNotFoundException(const std::string& assetName)
    : engine::Exception(fmt::format("Asset \"{}\" not found!", assetName)) {}

InvalidAssetBundleException::InvalidAssetBundleException(const std::string& assetName)
    : engine::Exception(fmt::format("Invalid AssetBundle \"{}\" is null", assetName)) {}

}  // namespace vg
