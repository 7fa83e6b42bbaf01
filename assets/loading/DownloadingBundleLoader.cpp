/*
 * Runs one download and turns its bytes into a bundle when the finished transfer is first noticed.
 * IsDone, GetError and GetAssetBundle all go through Finish, so a caller may ask them in any
 * order; GetProgress only reads the transfer.
 */
#include "assets/loading/DownloadingBundleLoader.h"

#include <fmt/format.h>

namespace vg {

DownloadingBundleLoader::DownloadingBundleLoader(std::string name, std::string url, BundleFetcher fetcher)
    : AssetBundleLoader(std::move(name)), _url(std::move(url)), _fetcher(std::move(fetcher)) {}

void DownloadingBundleLoader::StartDownload() {
    if (!_fetcher) {
        _error = "no HTTP client for bundle downloads";
        return;
    }
    _downloadRequest = _fetcher(_url + _assetBundleName);
}

void DownloadingBundleLoader::Finish() {
    // The result is handled once, so later polls neither decode again nor overwrite the error.
    // After Cleanup there is no request, and the stored bundle and error stay as they are.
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
    // Only bytes that loaded get this far, so a refused body reaches neither the cache nor
    // OnDownloaded.
    _assetBundle = bundle;
    AddAssetBundleToCache(_assetBundleName, bundle);
    OnDownloaded(body);
}

bool DownloadingBundleLoader::IsDone() {
    Finish();
    // No request means nothing to wait for: a cached bundle, a start that failed, or Cleanup. It
    // also holds before Start, so call Start before polling.
    return !_downloadRequest || _downloadRequest->IsDone();
}

float DownloadingBundleLoader::GetProgress() {
    return _downloadRequest ? _downloadRequest->Progress() : 1.f;
}

std::string DownloadingBundleLoader::GetError() {
    Finish();
    return _error;
}

std::shared_ptr<AssetBundle> DownloadingBundleLoader::GetAssetBundle() {
    Finish();
    return _assetBundle;
}

}  // namespace vg
