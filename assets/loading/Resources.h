#pragma once
// Typed assets taken out of the loaded bundles by name (the file name with its extension, any
// case). Synchronous look-ups give nothing and log when a named bundle lacks the asset; the
// one-argument Load raises AssetNotFoundException when no loaded bundle lists the name.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "assets/AssetBundleCache.h"
#include "assets/AssetExceptions.h"
#include "engine/core/Routine.h"

namespace vg {

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetName) {
        return LoadFromAssetBundle<T>(assetName, AssetBundleCache::GetAssetBundleNameByAssetName(assetName));
    }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetName, const std::string& bundleName) {
        if (AssetBundleCache::AssetBundleHasAsset(bundleName, assetName))
            return LoadFromAssetBundle<T>(assetName, bundleName);
        return Load<T>(assetName);
    }

    template <class T>
    static std::shared_ptr<T> LoadFromAssetBundle(const std::string& assetName,
                                                  const std::string& bundleName) {
        return std::static_pointer_cast<T>(LoadUntyped(std::type_index(typeid(T)), assetName, bundleName));
    }

    // Never raises for a missing asset: the completion then receives nothing.
    template <class T>
    static engine::Routine LoadAsync(std::string assetName,
                                     std::function<void(std::shared_ptr<T>)> completion,
                                     std::function<void(float)> progress = {}) {
        return LoadAsyncUntyped(
            std::type_index(typeid(T)), std::move(assetName),
            [completion = std::move(completion)](std::shared_ptr<void> asset) {
                if (completion) completion(std::static_pointer_cast<T>(asset));
            },
            std::move(progress));
    }

private:
    static std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& assetName,
                                             const std::string& bundleName);
    static engine::Routine LoadAsyncUntyped(std::type_index type, std::string assetName,
                                            std::function<void(std::shared_ptr<void>)> completion,
                                            std::function<void(float)> progress);
};

}  // namespace vg
