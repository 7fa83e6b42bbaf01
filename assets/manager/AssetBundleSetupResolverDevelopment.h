#pragma once
// Development builds read the host and version from "AssetBundleSetupConfiguration.json" in
// the embedded data folder: {"host": "...", "version": "..."}. Construction fails (raises)
// when the file is missing or malformed, or the version is not a plain folder name.

#include <string>

#include "assets/manager/AssetBundleSetupResolverInterface.h"

namespace vg {

struct DevelopmentAssetBundleSetupConfiguration {
    std::string Host;
    std::string Version;
};

class AssetBundleSetupResolverDevelopment : public AssetBundleSetupResolverInterface {
public:
    static constexpr const char* kFileName = "AssetBundleSetupConfiguration.json";

    AssetBundleSetupResolverDevelopment();  // from the embedded data folder
    explicit AssetBundleSetupResolverDevelopment(const std::string& embeddedFolder);

    std::string GetAssetBundleHost() const override { return _host; }
    std::string GetAssetBundleVersion() const override { return _version; }

private:
    std::string _version;
    std::string _host;
};

}  // namespace vg
