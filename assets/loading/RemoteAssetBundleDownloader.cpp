#include "assets/loading/RemoteAssetBundleDownloader.h"

#include <fmt/format.h>

#include "assets/PathSafety.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace vg {

RemoteAssetBundleDownloader::RemoteAssetBundleDownloader(std::string name, std::string url,
                                                         std::string pathToPersist, BundleFetcher fetcher)
    : AssetBundleLoader(std::move(name)),
      _url(std::move(url)),
      _pathToPersist(std::move(pathToPersist)),
      _fetcher(std::move(fetcher)) {}

void RemoteAssetBundleDownloader::Start() {
    if (_assetBundle) return;
    if (!PathSafety::IsSafeFileName(_assetBundleName)) {
        _error = fmt::format("Invalid Bundle name: \"{}\"", _assetBundleName);
        return;
    }
    if (!_fetcher) {
        _error = "no HTTP client for bundle downloads";
        return;
    }
    _downloadRequest = _fetcher(_url + _assetBundleName);
}

void RemoteAssetBundleDownloader::Finish() {
    if (_finished || !_downloadRequest || !_downloadRequest->IsDone()) return;
    _finished = true;
    _error = _downloadRequest->Error();
    if (!_error.empty() || _assetBundle) return;
    auto body = _downloadRequest->Body();
    std::string reason;
    auto bundle = AssetBundle::LoadFromMemory(body, _assetBundleName, reason);
    if (!bundle) {
        // Reported, so that a damaged download is never taken for a loaded bundle.
        _error = fmt::format("downloaded bundle \"{}\" refused: {}", _assetBundleName, reason);
        return;
    }
    _assetBundle = bundle;
    AddAssetBundleToCache(_assetBundleName, bundle);
    // The copy on disk is a convenience: a failed write leaves the loaded bundle in place.
    if (!_pathToPersist.empty() && !engine::FileUtil::WriteAtomic(_pathToPersist, body))
        engine::Log::Warning(fmt::format("[AssetBundleLoader] Could not keep a copy of \"{}\" at \"{}\"",
                                         _assetBundleName, _pathToPersist));
}

bool RemoteAssetBundleDownloader::IsDone() {
    Finish();
    return !_downloadRequest || _downloadRequest->IsDone();
}

float RemoteAssetBundleDownloader::GetProgress() {
    return _downloadRequest ? _downloadRequest->Progress() : 1.f;
}

std::string RemoteAssetBundleDownloader::GetError() {
    Finish();
    return _error;
}

std::shared_ptr<AssetBundle> RemoteAssetBundleDownloader::GetAssetBundle() {
    Finish();
    return _assetBundle;
}

}  // namespace vg
