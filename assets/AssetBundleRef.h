#pragma once
// A cached bundle with the number of holders that asked for it.

#include <memory>

#include "assets/bundle/AssetBundle.h"

namespace vg {

class AssetBundleRef {
public:
    explicit AssetBundleRef(std::shared_ptr<AssetBundle> bundle) : _assetBundle(std::move(bundle)) {}

    const std::shared_ptr<AssetBundle>& Bundle() const { return _assetBundle; }
    int ReferenceCount() const { return _referenceCount; }
    int AddReference() { return ++_referenceCount; }
    int RemoveReference() { return --_referenceCount; }
    bool ShouldUnload() const { return _referenceCount <= 0; }

private:
    std::shared_ptr<AssetBundle> _assetBundle;
    int _referenceCount = 1;
};

}  // namespace vg
