#pragma once

#include <memory>

#include "assets/manager/AssetBundleSetupResolverInterface.h"

namespace vg {

class AssetBundleSetupResolverFactory {
public:
    // Development builds (VG_DEVELOPMENT_BUILD) read their setup file; every other build uses
    // the production setup.
    static std::unique_ptr<AssetBundleSetupResolverInterface> CreateAssetBundleSetupResolver();
};

}  // namespace vg
