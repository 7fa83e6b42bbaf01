#pragma once
// Fetches base URL + name once per bundle hash and keeps the bytes in a versioned cache folder
// ("<name>_<hash>"); a later load with the same hash reads the cached file instead.

#include "assets/loading/DownloadingBundleLoader.h"

namespace vg {

class CachedAssetBundleLoader : public DownloadingBundleLoader {
public:
    CachedAssetBundleLoader(std::string name, std::string assetBundleHash, std::string url,
                            std::string cacheFolder, BundleFetcher fetcher = WebBundleFetcher());

    void Start() override;

    std::string CachedFilePath() const;

private:
    void OnDownloaded(const std::vector<std::uint8_t>& body) override;

    std::string _assetBundleHash;
    std::string _cacheFolder;
};

}  // namespace vg
