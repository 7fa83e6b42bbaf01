#pragma once
// Where bundles come from: the asset server's base URL and the bundle version.

#include <string>

namespace vg {

class AssetBundleSetupResolverInterface {
public:
    virtual ~AssetBundleSetupResolverInterface() = default;
    // Ends in "/".
    virtual std::string GetAssetBundleHost() const = 0;
    virtual std::string GetAssetBundleVersion() const = 0;
};

}  // namespace vg
