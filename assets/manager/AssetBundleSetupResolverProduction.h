/*
 * Answers with two compile-time constants, so there is no file to read and no setup step that can
 * fail; `kHost` carries the trailing "/" that the interface requires.
 */
#pragma once

#include "assets/manager/AssetBundleSetupResolverInterface.h"

namespace vg {

class AssetBundleSetupResolverProduction : public AssetBundleSetupResolverInterface {
public:
    static constexpr const char* kHost = "https://assets.voxelgame.invalid/bundles/";
    static constexpr const char* kVersion = "Embedded";

    std::string GetAssetBundleHost() const override { return kHost; }
    std::string GetAssetBundleVersion() const override { return kVersion; }
};

}  // namespace vg
