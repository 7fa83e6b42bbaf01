#pragma once
// Book-keeping of downloaded bundle files, named "<bundle name>_v<version>" without extension.
// Bundle names hold at least one "-"; an extension-less file without one is a legacy file.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vg {

class DownloadRequest;

class AssetBundleHelper {
public:
    // Bundle name to the version of its downloaded file in `folder` (the last listed wins).
    // Deletes legacy files on the way.
    static std::map<std::string, int> ProcessAvailableAssetBundlesFiles(const std::string& folder);
    // The file name to load, or empty; a stored file older than `version` is deleted.
    static std::string FindLatestDownloadedAssetBundle(const std::string& name, int version,
                                                       const std::map<std::string, int>& table,
                                                       const std::string& folder);
    static bool IsAssetBundleAvailable(const std::string& name);
    // Queues a download of host + file name (percent-encoded) to the downloaded bundles folder of
    // the manager's version, without a checksum test, on AssetRequestManager's download queue.
    // Success and error receive the seconds the download took, progress the fraction done.
    // Null (nothing queued) when there is no request manager or the name is not a plain file name.
    static std::shared_ptr<DownloadRequest> DownloadAssetBundle(const std::string& host,
                                                                const std::string& fileName,
                                                                std::function<void(float)> success,
                                                                std::function<void(float)> error,
                                                                std::function<void(float)> progress);
    // Where downloads are kept: the embedded folder may lie inside the installed package and is
    // read-only there, so they go under the persistent data folder.
    static std::string DownloadedAssetBundlesPath(const std::string& version);
};

}  // namespace vg
