#include "assets/manager/AssetBundleManager.h"

#include "assets/AssetBundleCache.h"
#include "assets/AssetExceptions.h"
#include "assets/PathSafety.h"
#include "assets/loading/AssetBundleLoadRequest.h"
#include "assets/loading/SafeRoutine.h"
#include "assets/manager/AssetBundleSetupResolverFactory.h"
#include "engine/storage/DataFolders.h"

namespace vg {

void AssetBundleManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    _assetBundleVersion =
        AssetBundleSetupResolverFactory::CreateAssetBundleSetupResolver()->GetAssetBundleVersion();
}

void AssetBundleManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

std::string AssetBundleManager::EmbeddedAssetBundlesPath() const {
    return engine::DataFolders::EmbeddedDataPath() + "/EmbeddedAssetBundles/" + _assetBundleVersion + "/";
}

engine::Routine AssetBundleManager::LoadEmbeddedAssetBundle(std::string name, bool /*embedded*/,
                                                            std::function<void(float)> progress,
                                                            std::function<void()> finished) {
    return LoadRoutine(this, std::move(name), std::move(progress), std::move(finished));
}

engine::Routine AssetBundleManager::LoadRoutine(AssetBundleManager* self, std::string name,
                                                std::function<void(float)> progress,
                                                std::function<void()> finished) {
    if (AssetBundleCache::IsAssetBundleCached(name)) {
        AssetBundleCache::AddReference(name);
    } else {
        if (!PathSafety::IsSafeFileName(name)) throw AssetBundleNetworkException("Invalid Bundle: " + name);
        auto request =
            std::make_shared<AssetBundleLoadRequest>(name, self->EmbeddedAssetBundlesPath(), progress);
        auto safe = SafeRoutine::Create(AssetBundleLoadRequest::Run(request));
        co_await safe->Start(*self);
        safe->CheckError();
    }
    if (finished) finished();
}

void AssetBundleManager::UnloadBundle(const std::string& name) {
    AssetBundleCache::UnloadAssetBundle(name);
}

void AssetBundleManager::UnloadAllAssetBundles() {
    AssetBundleCache::UnloadAll();
}

}  // namespace vg
