#pragma once
// A bundle load that a frame-stepped routine waits on, one step per frame. A load that ends
// without a bundle raises AssetBundleNetworkException from its step.

#include <functional>
#include <memory>
#include <string>

#include "assets/loading/AssetBundleLoader.h"
#include "engine/core/Routine.h"

namespace vg {

class AssetBundleLoadRequest {
public:
    // Loads folder + name from a file, started at once.
    AssetBundleLoadRequest(std::string name, std::string folder, std::function<void(float)> progress = {});
    // Any other loader, started at once.
    AssetBundleLoadRequest(std::string name, std::unique_ptr<AssetBundleLoader> loader,
                           std::function<void(float)> progress = {});

    // One step; true while not done.
    bool MoveNext();
    bool IsDone() const { return _isDone; }
    bool IsDownloadFinished() const { return !_downloader || _downloader->IsDone(); }
    std::shared_ptr<vg::AssetBundle> AssetBundle() const;

    // Steps the request once per frame until it is done; its failure ends the routine.
    static engine::Routine Run(std::shared_ptr<AssetBundleLoadRequest> request);

private:
    void StartLoader();

    bool _isDone = false;
    std::string _assetBundleName;
    std::unique_ptr<AssetBundleLoader> _downloader;
    std::function<void(float)> _progressAction;
};

}  // namespace vg
