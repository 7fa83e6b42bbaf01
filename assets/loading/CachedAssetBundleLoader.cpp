#include "assets/loading/CachedAssetBundleLoader.h"

#include <fmt/format.h>

#include "assets/PathSafety.h"
#include "engine/storage/FileUtil.h"

namespace vg {

CachedAssetBundleLoader::CachedAssetBundleLoader(std::string name, std::string assetBundleHash,
                                                 std::string url, std::string cacheFolder,
                                                 BundleFetcher fetcher)
    : AssetBundleLoader(std::move(name)),
      _url(std::move(url)),
      _assetBundleHash(std::move(assetBundleHash)),
      _cacheFolder(std::move(cacheFolder)),
      _fetcher(std::move(fetcher)) {}

std::string CachedAssetBundleLoader::CachedFilePath() const {
    return _cacheFolder + "/" + _assetBundleName + "_" + _assetBundleHash;
}

void CachedAssetBundleLoader::Start() {
    if (_assetBundle) return;
    if (!PathSafety::IsSafeFileName(_assetBundleName) ||
        !PathSafety::IsSafeFileName(_assetBundleName + "_" + _assetBundleHash)) {
        _error = fmt::format("Invalid Bundle name: \"{}\"", _assetBundleName);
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
    if (!_fetcher) {
        _error = "no HTTP client for bundle downloads";
        return;
    }
    _downloadRequest = _fetcher(_url + _assetBundleName);
}

void CachedAssetBundleLoader::Finish() {
    if (_finished || !_downloadRequest || !_downloadRequest->IsDone()) return;
    _finished = true;
    _error = _downloadRequest->Error();
    if (!_error.empty() || _assetBundle) return;
    auto body = _downloadRequest->Body();
    std::string reason;
    auto bundle = AssetBundle::LoadFromMemory(body, _assetBundleName, reason);
    if (!bundle) {
        _error = fmt::format("downloaded bundle \"{}\" refused: {}", _assetBundleName, reason);
        return;
    }
    if (engine::FileUtil::CreateDirectories(_cacheFolder))
        engine::FileUtil::WriteAtomic(CachedFilePath(), body);
    _assetBundle = bundle;
    AddAssetBundleToCache(_assetBundleName, bundle);
}

bool CachedAssetBundleLoader::IsDone() {
    Finish();
    return !_downloadRequest || _downloadRequest->IsDone();
}

float CachedAssetBundleLoader::GetProgress() {
    return _downloadRequest ? _downloadRequest->Progress() : 1.f;
}

std::string CachedAssetBundleLoader::GetError() {
    Finish();
    return _error;
}

std::shared_ptr<AssetBundle> CachedAssetBundleLoader::GetAssetBundle() {
    Finish();
    return _assetBundle;
}

}  // namespace vg
