/*
 * The whole load happens inside the first MoveNext, which already returns false, so a loop waiting
 * on it never goes round. Later calls do nothing. A failed load is logged and also counts as
 * finished, so callers recognise it by an empty Asset.
 */
#pragma once
// Takes one asset out of a bundle; asking it of no bundle raises InvalidAssetBundleException.

#include <memory>
#include <string>

#include "assets/AssetExceptions.h"
#include "assets/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace vg {

template <class T>
class AssetLoadRequest {
public:
    AssetLoadRequest(std::shared_ptr<AssetBundle> bundle, std::string assetName)
        : _assetName(std::move(assetName)), _bundle(std::move(bundle)) {
        // Tests the member and reports the member, since both parameters are already moved from.
        if (!_bundle) throw InvalidAssetBundleException(_assetName);
    }

    bool MoveNext() {
        if (_isDone) return false;
        std::string error;
        _asset = _bundle->LoadAsset<T>(_assetName, &error);
        if (!_asset) engine::Log::Error("[AssetLoadRequest] " + error);
        _isDone = true;
        return false;
    }
    bool IsLoadAssetAsyncFinished() const { return _isDone; }
    const std::shared_ptr<T>& Asset() const { return _asset; }

private:
    std::string _assetName;
    std::shared_ptr<AssetBundle> _bundle;
    bool _isDone = false;
    std::shared_ptr<T> _asset;
};

}  // namespace vg
