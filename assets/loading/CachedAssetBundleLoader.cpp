/*
 * Serves a bundle from the cache folder when the file for this name and hash loads, and downloads
 * it otherwise. Start tries memory, then disk, then the network. The base class polls the download
 * and calls OnDownloaded, which writes the file that a later Start can find.
 */
#include "assets/loading/CachedAssetBundleLoader.h"

#include <fmt/format.h>

#include "assets/PathSafety.h"
#include "engine/storage/FileUtil.h"

namespace vg {

CachedAssetBundleLoader::CachedAssetBundleLoader(std::string name, std::string assetBundleHash,
                                                 std::string url, std::string cacheFolder,
                                                 BundleFetcher fetcher)
    : DownloadingBundleLoader(std::move(name), std::move(url), std::move(fetcher)),
      _assetBundleHash(std::move(assetBundleHash)),
      _cacheFolder(std::move(cacheFolder)) {}

std::string CachedAssetBundleLoader::CachedFilePath() const {
    // Folder "cache", name "map-meadow" and hash "ab12" give "cache/map-meadow_ab12", so a changed
    // hash misses the old file.
    return _cacheFolder + "/" + _assetBundleName + "_" + _assetBundleHash;
}

void CachedAssetBundleLoader::Start() {
    if (_assetBundle) return;
    // Checked before either is used: the bare name ends the URL, the joined one becomes the file
    // name.
    if (!PathSafety::IsSafeFileName(_assetBundleName) ||
        !PathSafety::IsSafeFileName(_assetBundleName + "_" + _assetBundleHash)) {
        Fail(fmt::format("Invalid Bundle name: \"{}\"", _assetBundleName));
        return;
    }
    const std::string cached = CachedFilePath();
    if (engine::FileUtil::IsFile(cached)) {
        std::string reason;
        if (auto bundle = AssetBundle::LoadFromFile(cached, _assetBundleName, reason)) {
            _assetBundle = bundle;
            AddAssetBundleToCache(_assetBundleName, bundle);
            return;
        }
        // A damaged cache file is fetched again.
        engine::FileUtil::DeleteFile(cached);
    }
    StartDownload();
}

void CachedAssetBundleLoader::OnDownloaded(const std::vector<std::uint8_t>& body) {
    // A failed write goes unreported: the bundle is already in memory, and a later load without
    // the file downloads again.
    if (engine::FileUtil::CreateDirectories(_cacheFolder))
        engine::FileUtil::WriteAtomic(CachedFilePath(), body);
}

}  // namespace vg
