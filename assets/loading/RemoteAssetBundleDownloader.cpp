/*
 * Fetches a bundle over the network unless the memory cache already has it, without looking for an
 * earlier copy on disk. Start only begins the transfer; the base class polls it and calls
 * OnDownloaded once the bytes have loaded.
 */
#include "assets/loading/RemoteAssetBundleDownloader.h"

#include <fmt/format.h>

#include "assets/PathSafety.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace vg {

RemoteAssetBundleDownloader::RemoteAssetBundleDownloader(std::string name, std::string url,
                                                         std::string pathToPersist, BundleFetcher fetcher)
    : DownloadingBundleLoader(std::move(name), std::move(url), std::move(fetcher)),
      _pathToPersist(std::move(pathToPersist)) {}

void RemoteAssetBundleDownloader::Start() {
    if (_assetBundle) return;
    // The name is appended to the URL, so it is checked first. Failing here leaves no request,
    // which IsDone reports as done, with the reason in GetError.
    if (!PathSafety::IsSafeFileName(_assetBundleName)) {
        Fail(fmt::format("Invalid Bundle name: \"{}\"", _assetBundleName));
        return;
    }
    StartDownload();
}

// An empty path to persist turns the copy off.
void RemoteAssetBundleDownloader::OnDownloaded(const std::vector<std::uint8_t>& body) {
    // The copy on disk is a convenience: a failed write leaves the loaded bundle in place.
    if (!_pathToPersist.empty() && !engine::FileUtil::WriteAtomic(_pathToPersist, body))
        engine::Log::Warning(fmt::format("[AssetBundleLoader] Could not keep a copy of \"{}\" at \"{}\"",
                                         _assetBundleName, _pathToPersist));
}

}  // namespace vg
