#pragma once
// Names one asset inside one bundle.

#include <string>

namespace vg {

struct ResourceInfo {
    std::string _assetGuid;
    std::string _assetBundleName;
    std::string _assetName;  // the file name with its extension

    const std::string& AssetGuid() const { return _assetGuid; }
    const std::string& AssetBundleName() const { return _assetBundleName; }
    const std::string& AssetName() const { return _assetName; }
};

}  // namespace vg
