#pragma once
// Downloads base URL + name with a plain GET, loads the bundle from the bytes and keeps a copy
// at the path to persist.

#include "assets/loading/DownloadingBundleLoader.h"

namespace vg {

class RemoteAssetBundleDownloader : public DownloadingBundleLoader {
public:
    RemoteAssetBundleDownloader(std::string name, std::string url, std::string pathToPersist,
                                BundleFetcher fetcher = WebBundleFetcher());

    void Start() override;

private:
    void OnDownloaded(const std::vector<std::uint8_t>& body) override;

    std::string _pathToPersist;
};

}  // namespace vg
