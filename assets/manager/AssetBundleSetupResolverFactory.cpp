/*
 * Picks the setup resolver at compile time and hands its ownership to the caller. In a development
 * build the call itself can throw, because that resolver reads its file while being constructed.
 */
#include "assets/manager/AssetBundleSetupResolverFactory.h"

#include "assets/manager/AssetBundleSetupResolverDevelopment.h"
#include "assets/manager/AssetBundleSetupResolverProduction.h"

namespace vg {

std::unique_ptr<AssetBundleSetupResolverInterface>
AssetBundleSetupResolverFactory::CreateAssetBundleSetupResolver() {
#ifdef VG_DEVELOPMENT_BUILD
    return std::make_unique<AssetBundleSetupResolverDevelopment>();
#else
    return std::make_unique<AssetBundleSetupResolverProduction>();
#endif
}

}  // namespace vg
