#pragma once
// Typed assets taken out of the loaded bundles by name (the file name with its extension, any
// case). Synchronous look-ups give nothing and log when a named bundle lacks the asset; the
// one-argument Load raises AssetNotFoundException when no loaded bundle lists the name.
// A component type is loaded through its template: the entry names a registered builder, and
// what comes back is a TemplateComponent<T> that makes copies of it.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "assets/AssetBundleCache.h"
#include "assets/AssetExceptions.h"
#include "assets/loading/TemplateComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vg {

class Resources {
public:
    // What a load of T gives: T itself, or for a component type its template.
    template <class T>
    using Loaded = std::conditional_t<std::is_base_of_v<engine::Component, T>, TemplateComponent<T>, T>;

    template <class T>
    static std::shared_ptr<Loaded<T>> Load(const std::string& assetName) {
        return LoadFromAssetBundle<T>(assetName, AssetBundleCache::GetAssetBundleNameByAssetName(assetName));
    }

    template <class T>
    static std::shared_ptr<Loaded<T>> Load(const std::string& assetName, const std::string& bundleName) {
        if (AssetBundleCache::AssetBundleHasAsset(bundleName, assetName))
            return LoadFromAssetBundle<T>(assetName, bundleName);
        return Load<T>(assetName);
    }

    template <class T>
    static std::shared_ptr<Loaded<T>> LoadFromAssetBundle(const std::string& assetName,
                                                          const std::string& bundleName) {
        if constexpr (std::is_base_of_v<engine::Component, T>)
            return MakeTemplate<T>(LoadTemplateName(assetName, bundleName));
        else
            return std::static_pointer_cast<T>(LoadUntyped(std::type_index(typeid(T)), assetName, bundleName));
    }

    // Never raises for a missing asset: the completion then receives nothing.
    template <class T>
    static engine::Routine LoadAsync(std::string assetName,
                                     std::function<void(std::shared_ptr<Loaded<T>>)> completion,
                                     std::function<void(float)> progress = {}) {
        if constexpr (std::is_base_of_v<engine::Component, T>)
            return LoadAsyncUntyped(
                TemplateType(), std::move(assetName),
                [completion = std::move(completion)](std::shared_ptr<void> asset) {
                    if (completion) completion(MakeTemplate<T>(TemplateNameOf(asset)));
                },
                std::move(progress));
        else
            return LoadAsyncUntyped(
                std::type_index(typeid(T)), std::move(assetName),
                [completion = std::move(completion)](std::shared_ptr<void> asset) {
                    if (completion) completion(std::static_pointer_cast<T>(asset));
                },
                std::move(progress));
    }

private:
    template <class T>
    static std::shared_ptr<TemplateComponent<T>> MakeTemplate(const std::string& builderName) {
        if (builderName.empty()) return nullptr;
        return std::make_shared<TemplateComponent<T>>(builderName);
    }
    // The builder a template entry names, when the running game has it; empty otherwise.
    static std::string LoadTemplateName(const std::string& assetName, const std::string& bundleName);
    static std::string TemplateNameOf(const std::shared_ptr<void>& sceneReference);
    static std::type_index TemplateType();
    static std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& assetName,
                                             const std::string& bundleName);
    static engine::Routine LoadAsyncUntyped(std::type_index type, std::string assetName,
                                            std::function<void(std::shared_ptr<void>)> completion,
                                            std::function<void(float)> progress);
};

}  // namespace vg
