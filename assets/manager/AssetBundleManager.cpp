/*
 * Finds a bundle by trying the cache, then the embedded folder, then the downloaded folder, which
 * is filled from the remote host when needed. LoadEmbeddedAssetBundle hands over to LoadRoutine, a
 * coroutine that waits for the download and then the load. OnCreate must have run first, since it
 * sets the version that both folder paths contain.
 */
#include "assets/manager/AssetBundleManager.h"

#include "assets/AssetBundleCache.h"
#include "assets/AssetExceptions.h"
#include "assets/PathSafety.h"
#include "assets/download/DownloadRequest.h"
#include "assets/loading/AssetBundleLoadRequest.h"
#include "assets/loading/SafeRoutine.h"
#include "assets/manager/AssetBundleHelper.h"
#include "assets/manager/AssetBundleSetupResolverFactory.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"

namespace vg {

void AssetBundleManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    _assetBundleVersion =
        AssetBundleSetupResolverFactory::CreateAssetBundleSetupResolver()->GetAssetBundleVersion();
    // A host configured on this instance wins over the shared default.
    if (_remoteHost.empty()) _remoteHost = DefaultRemoteHost();
}

std::string& AssetBundleManager::DefaultRemoteHost() {
    static std::string host;
    return host;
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

// The strings and callbacks are taken by value so that the coroutine keeps its own copies while
// suspended. The manager is a plain pointer used again after the download wait, so it must outlive
// the routine.
engine::Routine AssetBundleManager::LoadRoutine(AssetBundleManager* self, std::string name,
                                                std::function<void(float)> progress,
                                                std::function<void()> finished) {
    // A cached bundle needs no file work: it gains a reference, progress is not called, and
    // finished still runs.
    if (AssetBundleCache::IsAssetBundleCached(name)) {
        AssetBundleCache::AddReference(name);
    } else {
        // The name becomes part of a path and of a URL, so it is checked before either is built.
        if (!PathSafety::IsSafeFileName(name)) throw AssetBundleNetworkException("Invalid Bundle: " + name);
        std::string folder = self->EmbeddedAssetBundlesPath();
        bool downloaded = false;
        // The embedded copy wins over a downloaded one. Without a remote host the folder stays the
        // embedded one, and the load is tried there even if the file is missing.
        if (!engine::FileUtil::IsFile(folder + name) && !self->_remoteHost.empty()) {
            folder = AssetBundleHelper::DownloadedAssetBundlesPath(self->_assetBundleVersion);
            downloaded = true;
            if (!engine::FileUtil::IsFile(folder + name)) {
                auto download =
                    AssetBundleHelper::DownloadAssetBundle(self->_remoteHost, name, {}, {}, progress);
                auto wait = AssetRequest::WaitForCompletion(download);
                co_await std::move(wait);
            }
        }
        auto request = std::make_shared<AssetBundleLoadRequest>(name, folder, progress);
        // The safe routine holds a load error until CheckError, which leaves room to delete the
        // file in between.
        auto safe = SafeRoutine::Create(AssetBundleLoadRequest::Run(request));
        co_await safe->Start(*self);
        // A downloaded file that does not load would fail every later load too: it goes, and the
        // next load fetches it again.
        if (safe->HasError() && downloaded) engine::FileUtil::DeleteFile(folder + name);
        // Comes after the delete because an error ends the routine here, before finished can run.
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
