#pragma once
// The process-wide record of loaded bundles: a reference count per bundle and the asset paths
// each lists. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleRef.h"

namespace vg {

class AssetBundleCache {
public:
    static std::shared_ptr<AssetBundle> GetCachedAssetBundle(const std::string& name);
    static bool IsAssetBundleCached(const std::string& name);
    // A new name is stored with one reference. A name already cached keeps its bundle (assets
    // handed out from it stay the ones in use) and gains a reference instead.
    static void CacheAssetBundle(const std::string& name, std::shared_ptr<AssetBundle> bundle);
    // One more holder of a cached bundle; the new count, or 0 when the name is not cached.
    static int AddReference(const std::string& name);
    static int ReferenceCount(const std::string& name);
    static void AddAssetNames(const std::string& name, const std::shared_ptr<AssetBundle>& bundle);

    static bool AssetBundleHasAsset(const std::string& bundleName, const std::string& assetName);
    // The first bundle (in caching order) listing the file name; AssetNotFoundException otherwise.
    static std::string GetAssetBundleNameByAssetName(const std::string& assetName);

    // Drops one reference; the bundle and its decoded assets go with the last one.
    static void UnloadAssetBundle(const std::string& name);
    static void UnloadAll();
    // Releases every decoded asset that only its bundle holds, across the loaded bundles, until
    // none is left: a released record may have held the last use of another asset. Returns
    // how many were released.
    static std::size_t UnloadUnusedAssets();
    static std::vector<std::string> CachedNames();
};

}  // namespace vg
