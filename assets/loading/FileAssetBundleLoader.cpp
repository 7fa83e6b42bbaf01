/*
 * All the work happens inside Start, which marks the loader done on each path, with or without a
 * bundle.
 */
#include "assets/loading/FileAssetBundleLoader.h"

#include <fmt/format.h>

#include "assets/PathSafety.h"
#include "engine/storage/FileUtil.h"

namespace vg {

// Folder and name are joined without a separator: "bundles/" and "map-meadow" give
// "bundles/map-meadow", so the folder must bring its own slash.
FileAssetBundleLoader::FileAssetBundleLoader(std::string name, std::string folder)
    : AssetBundleLoader(std::move(name)), _filePath(std::move(folder) + _assetBundleName) {}

void FileAssetBundleLoader::Start() {
    if (_assetBundle) {
        _isDone = true;
        return;
    }
    if (!PathSafety::IsSafeFileName(_assetBundleName)) {
        _error = fmt::format("Invalid Bundle name: \"{}\"", _assetBundleName);
    } else if (engine::FileUtil::Exists(_filePath)) {
        auto bundle = AssetBundle::LoadFromFile(_filePath, _assetBundleName, _error);
        if (bundle) {
            _assetBundle = bundle;
            AddAssetBundleToCache(_assetBundleName, bundle);
        }
    }
    _isDone = true;
}

}  // namespace vg
