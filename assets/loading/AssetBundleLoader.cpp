/*
 * Looks the bundle up in the cache on construction, so that derived loaders can skip their work
 * when it is already there.
 */
#include "assets/loading/AssetBundleLoader.h"

#include "assets/AssetBundleCache.h"

namespace vg {

// The lookup reads the member because name has already been moved from.
AssetBundleLoader::AssetBundleLoader(std::string name)
    : _assetBundleName(std::move(name)),
      _assetBundle(AssetBundleCache::GetCachedAssetBundle(_assetBundleName)) {}

void AssetBundleLoader::AddAssetBundleToCache(const std::string& name,
                                              const std::shared_ptr<AssetBundle>& bundle) {
    if (bundle) AssetBundleCache::CacheAssetBundle(name, bundle);
}

}  // namespace vg
