#pragma once
// Fetches base URL + name once per bundle hash and keeps the bytes in a versioned cache folder
// ("<name>_<hash>"); a later load with the same hash reads the cached file instead.

#include "assets/loading/AssetBundleLoader.h"
#include "assets/loading/BundleFetch.h"

namespace vg {

class CachedAssetBundleLoader : public AssetBundleLoader {
public:
    CachedAssetBundleLoader(std::string name, std::string assetBundleHash, std::string url,
                            std::string cacheFolder, BundleFetcher fetcher = WebBundleFetcher());

    void Start() override;
    bool IsDone() override;
    float GetProgress() override;
    std::string GetError() override;
    std::shared_ptr<AssetBundle> GetAssetBundle() override;
    void Cleanup() override { _downloadRequest.reset(); }

    std::string CachedFilePath() const;

private:
    void Finish();

    std::string _url;
    std::string _assetBundleHash;
    std::string _cacheFolder;
    BundleFetcher _fetcher;
    std::unique_ptr<BundleFetch> _downloadRequest;
    std::string _error;
    bool _finished = false;
};

}  // namespace vg
