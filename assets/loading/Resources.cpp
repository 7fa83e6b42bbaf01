/*
 * Finds assets in cached bundles without their static type: the header's templates pass a
 * type_index and cast the void pointer back. Component types take one more step, where the entry
 * is loaded as a SceneReferenceAsset and its builderName is checked against the running game.
 * Failures come back as an empty pointer or name.
 */
#include "assets/loading/Resources.h"

#include <fmt/format.h>

#include "assets/SceneReferenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace vg {

namespace {

void LogNotInBundle(const std::string& assetName, const std::string& bundleName) {
    engine::Log::Error(fmt::format("{} Asset \"{}\" should be available in \"{}\" bundle.", "[Resources]",
                                   assetName, bundleName));
}

}  // namespace

std::type_index Resources::TemplateType() {
    return std::type_index(typeid(SceneReferenceAsset));
}

// The cast holds only for a pointer loaded with TemplateType, since a void pointer carries no type
// to check. An empty result makes MakeTemplate return nothing.
std::string Resources::TemplateNameOf(const std::shared_ptr<void>& sceneReference) {
    if (!sceneReference) return {};
    const std::string& name = static_cast<const SceneReferenceAsset*>(sceneReference.get())->builderName;
    engine::Runtime* runtime = engine::Runtime::Current();
    // Without a running game no builder can be confirmed, so the name is refused as well.
    if (!runtime || !runtime->HasTemplate(name)) {
        engine::Log::Error(fmt::format("{} No template \"{}\" to load.", "[Resources]", name));
        return {};
    }
    return name;
}

std::string Resources::LoadTemplateName(const std::string& assetName, const std::string& bundleName) {
    return TemplateNameOf(LoadUntyped(TemplateType(), assetName, bundleName));
}

std::shared_ptr<void> Resources::LoadUntyped(std::type_index type, const std::string& assetName,
                                             const std::string& bundleName) {
    // An empty bundle name gives nothing and logs nothing.
    if (bundleName.empty()) return nullptr;
    auto bundle = AssetBundleCache::GetCachedAssetBundle(bundleName);
    if (!bundle || !bundle->Contains(assetName)) {
        LogNotInBundle(assetName, bundleName);
        return nullptr;
    }
    std::string error;
    auto asset = bundle->LoadAsset(type, assetName, &error);
    if (!asset) engine::Log::Error("[Resources] " + error);
    return asset;
}

// The arguments are taken by value so that the coroutine frame owns them. With no co_await inside,
// the body runs to its end in one step.
engine::Routine Resources::LoadAsyncUntyped(std::type_index type, std::string assetName,
                                            std::function<void(std::shared_ptr<void>)> completion,
                                            std::function<void(float)> progress) {
    std::string bundleName;
    try {
        // The lookup throws for an asset no bundle lists; it is caught so that the completion
        // still runs.
        bundleName = AssetBundleCache::GetAssetBundleNameByAssetName(assetName);
    } catch (const AssetNotFoundException&) {
        engine::Log::Error(fmt::format("{} No Asset Bundle found for \"{}\".", "[Resources]", assetName));
        // Called without a check because LoadAsync wraps the caller's callback in a lambda that
        // tests it.
        completion(nullptr);
        co_return;
    }
    auto bundle = AssetBundleCache::GetCachedAssetBundle(bundleName);
    if (!bundle || !bundle->Contains(assetName)) {
        LogNotInBundle(assetName, bundleName);
        completion(nullptr);
        co_return;
    }
    // Decoding is quick and synchronous; the progress callback still sees the load finish.
    std::string error;
    auto asset = bundle->LoadAsset(type, assetName, &error);
    if (!asset) engine::Log::Error("[Resources] " + error);
    // Progress reaches 1 even when decoding failed, but is not called on the early exits above.
    if (progress) progress(1.f);
    completion(asset);
}

}  // namespace vg
