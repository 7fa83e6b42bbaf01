/*
 * Drives a bundle loader one step per frame and turns its end into either a bundle or an
 * exception. The constructors start the loader at once; Run then calls MoveNext until it returns
 * false, and AssetBundle gives the loader's result.
 */
#include "assets/loading/AssetBundleLoadRequest.h"

#include "assets/AssetExceptions.h"
#include "assets/loading/FileAssetBundleLoader.h"
#include "engine/core/Exception.h"

namespace vg {

AssetBundleLoadRequest::AssetBundleLoadRequest(std::string name, std::string folder,
                                               std::function<void(float)> progress)
    : _assetBundleName(name),
      _downloader(std::make_unique<FileAssetBundleLoader>(std::move(name), std::move(folder))),
      _progressAction(std::move(progress)) {
    StartLoader();
}

AssetBundleLoadRequest::AssetBundleLoadRequest(std::string name, std::unique_ptr<AssetBundleLoader> loader,
                                               std::function<void(float)> progress)
    : _assetBundleName(std::move(name)),
      _downloader(std::move(loader)),
      _progressAction(std::move(progress)) {
    StartLoader();
}

void AssetBundleLoadRequest::StartLoader() {
    if (!_downloader) return;
    try {
        _downloader->Start();
    } catch (...) {
        // A loader that throws on start does not make the constructor throw: it is dropped, and
        // the first MoveNext reports the failure as "Invalid Bundle" with the bundle's name.
        engine::LogCurrentException("[AssetBundleLoadRequest]");
        _downloader.reset();
    }
}

std::shared_ptr<AssetBundle> AssetBundleLoadRequest::AssetBundle() const {
    return _downloader ? _downloader->GetAssetBundle() : nullptr;
}

bool AssetBundleLoadRequest::MoveNext() {
    if (_isDone) return false;
    if (!_downloader || _downloader->IsDone()) {
        // Error and result are read before Cleanup, so the verdict does not depend on what the
        // loader keeps after it.
        std::string error = _downloader ? _downloader->GetError() : std::string();
        const bool failed = !_downloader || !error.empty() || !_downloader->GetAssetBundle();
        if (_downloader) _downloader->Cleanup();
        // Set before the throw, so a further call returns false instead of cleaning up and
        // throwing again.
        _isDone = true;
        if (failed)
            throw AssetBundleNetworkException(!error.empty() ? error : "Invalid Bundle: " + _assetBundleName);
    }
    if (_progressAction) _progressAction(_downloader ? _downloader->GetProgress() : 1.f);
    return !_isDone;
}

// The by-value pointer keeps the request alive between frames.
engine::Routine AssetBundleLoadRequest::Run(std::shared_ptr<AssetBundleLoadRequest> request) {
    while (request->MoveNext()) co_await engine::NextFrame{};
}

}  // namespace vg
