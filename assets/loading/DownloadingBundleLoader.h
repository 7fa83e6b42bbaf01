#pragma once
// What the remote loaders share: one download of base URL + name, polled once per frame, whose
// bytes must load as a bundle before it counts as loaded. What is done with the bytes after
// that (a cache file, a copy to persist) is each loader's own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/loading/AssetBundleLoader.h"
#include "assets/loading/BundleFetch.h"

namespace vg {

class DownloadingBundleLoader : public AssetBundleLoader {
public:
    bool IsDone() override;
    float GetProgress() override;
    std::string GetError() override;
    std::shared_ptr<AssetBundle> GetAssetBundle() override;
    void Cleanup() override { _downloadRequest.reset(); }

protected:
    DownloadingBundleLoader(std::string name, std::string url, BundleFetcher fetcher);

    // Starts the download, or records why it cannot start.
    void StartDownload();
    void Fail(std::string error) { _error = std::move(error); }
    // The bytes loaded as the bundle, which is already cached in memory.
    virtual void OnDownloaded(const std::vector<std::uint8_t>& body) = 0;

    std::string _url;

private:
    void Finish();

    BundleFetcher _fetcher;
    std::unique_ptr<BundleFetch> _downloadRequest;
    std::string _error;
    bool _finished = false;
};

}  // namespace vg
