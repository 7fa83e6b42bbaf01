#pragma once
// Downloads base URL + name with a plain GET, loads the bundle from the bytes and keeps a copy
// at the path to persist.

#include "assets/loading/AssetBundleLoader.h"
#include "assets/loading/BundleFetch.h"

namespace vg {

class RemoteAssetBundleDownloader : public AssetBundleLoader {
public:
    RemoteAssetBundleDownloader(std::string name, std::string url, std::string pathToPersist,
                                BundleFetcher fetcher = WebBundleFetcher());

    void Start() override;
    bool IsDone() override;
    float GetProgress() override;
    std::string GetError() override;
    std::shared_ptr<AssetBundle> GetAssetBundle() override;
    void Cleanup() override { _downloadRequest.reset(); }

private:
    void Finish();

    std::string _url;
    std::string _pathToPersist;
    BundleFetcher _fetcher;
    std::unique_ptr<BundleFetch> _downloadRequest;
    std::string _error;
    bool _finished = false;
};

}  // namespace vg
