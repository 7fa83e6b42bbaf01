#pragma once
// Turns a bundle name into a loaded bundle from one source. A bundle already in the cache is
// reused and Start then does nothing.

#include <memory>
#include <string>

#include "assets/bundle/AssetBundle.h"

namespace vg {

class AssetBundleLoader {
public:
    explicit AssetBundleLoader(std::string name);
    virtual ~AssetBundleLoader() = default;

    virtual void Start() = 0;
    virtual bool IsDone() = 0;
    virtual float GetProgress() = 0;
    // Empty means no error.
    virtual std::string GetError() = 0;
    virtual std::shared_ptr<AssetBundle> GetAssetBundle() = 0;
    virtual void Cleanup() = 0;

    const std::string& AssetBundleName() const { return _assetBundleName; }

protected:
    static void AddAssetBundleToCache(const std::string& name, const std::shared_ptr<AssetBundle>& bundle);

    std::string _assetBundleName;
    std::shared_ptr<AssetBundle> _assetBundle;
};

}  // namespace vg
