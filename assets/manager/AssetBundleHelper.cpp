/*
 * Tracks and fetches bundle files on disk. ProcessAvailableAssetBundlesFiles scans a folder into a
 * table of versions, and FindLatestDownloadedAssetBundle uses that table to pick a file that is
 * new enough or delete one that is too old. DownloadAssetBundle does not touch the table: it
 * queues a request that the caller can follow through the returned pointer or the callbacks.
 */
#include "assets/manager/AssetBundleHelper.h"

#include <charconv>

#include <fmt/format.h>

#include "assets/AssetBundleCache.h"
#include "assets/PathSafety.h"
#include "assets/download/AssetRequestManager.h"
#include "assets/download/DownloadListener.h"
#include "assets/download/DownloadRequest.h"
#include "assets/download/FileHelper.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"

namespace vg {

std::map<std::string, int> AssetBundleHelper::ProcessAvailableAssetBundlesFiles(const std::string& folder) {
    std::map<std::string, int> table;
    for (const auto& file : engine::FileUtil::List(folder)) {
        // The try sits inside the loop, so a failure costs one file and the scan goes on.
        try {
            // Files with an extension are not bundles; they are passed over and left on disk.
            if (file.find('.') != std::string::npos) continue;
            const std::string path = folder + file;
            // This has to come before the legacy branch, so that a folder without a dash in its
            // name is not taken for a legacy file and deleted.
            if (!engine::FileUtil::IsFile(path)) continue;
            if (file.find('-') == std::string::npos) {
                if (!engine::FileUtil::DeleteFile(path))
                    engine::Log::Debug("Removing legacy assetBundle files.");
                continue;
            }
            // "ui-main_v12" splits into "ui-main" and "12". The first "_v" counts, so a bundle
            // name must not contain one itself.
            const auto split = file.find("_v");
            if (split == std::string::npos) continue;
            const std::string name = file.substr(0, split);
            const std::string rest = file.substr(split + 2);
            int version = 0;
            auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), version);
            // The whole rest must be a number: "12b", an empty rest or a value too big for int is
            // recorded as version 0 rather than skipped.
            if (ec != std::errc() || end != rest.data() + rest.size()) version = 0;
            table[name] = version;
        } catch (const std::exception& e) {
            engine::Log::Debug(std::string("[AssetBundleHelper] Cant resolve AssetBundleTable: ") + e.what());
        }
    }
    return table;
}

std::string AssetBundleHelper::FindLatestDownloadedAssetBundle(const std::string& name, int version,
                                                               const std::map<std::string, int>& table,
                                                               const std::string& folder) {
    auto it = table.find(name);
    if (it == table.end()) return {};
    engine::Log::Debug(fmt::format("Latest Downloaded {} if {} >= {}", name, it->second, version));
    const std::string fileName = fmt::format("{}_v{}", name, it->second);
    // The name comes from data: it must not reach outside the folder.
    if (!PathSafety::IsSafeFileName(fileName)) return {};
    // With version 3 wanted, a stored 5 is returned as it is, while a stored 2 falls through to
    // the delete.
    if (it->second >= version) return fileName;
    const std::string path = fmt::format("{}{}_v{}", folder, name, it->second);
    engine::FileUtil::DeleteFile(path);
    engine::Log::Debug("Removing obsolete assetBundle : " + path);
    return {};
}

bool AssetBundleHelper::IsAssetBundleAvailable(const std::string& name) {
    return AssetBundleCache::IsAssetBundleCached(name);
}

std::shared_ptr<DownloadRequest> AssetBundleHelper::DownloadAssetBundle(const std::string& host,
                                                                        const std::string& fileName,
                                                                        std::function<void(float)> success,
                                                                        std::function<void(float)> error,
                                                                        std::function<void(float)> progress) {
    AssetRequestManager* requests = AssetRequestManager::Instance();
    // Refused before any folder is created or request built.
    if (!requests || !PathSafety::IsSafeFileName(fileName)) {
        engine::Log::Warning("[AssetBundleHelper] Cannot download bundle: " + fileName);
        return nullptr;
    }
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    const std::string folder =
        DownloadedAssetBundlesPath(bundles ? bundles->AssetBundleVersion() : "Embedded");
    engine::FileUtil::CreateDirectories(folder);
    // Only the URL gets the encoded name; on disk the file keeps the plain name, which is the one
    // AssetBundleManager::LoadRoutine looks for.
    auto request =
        DownloadRequest::Create(folder + fileName, host + FileHelper::EncodeFileNameForUrl(fileName), 0);
    // Attached before the request is queued, so the callbacks are in place when it starts.
    request->AddListener(std::make_shared<DownloadListener>(nullptr, std::move(success), std::move(error),
                                                            std::move(progress)));
    requests->DownloadQueue().Add(request);
    return request;
}

std::string AssetBundleHelper::DownloadedAssetBundlesPath(const std::string& version) {
    return engine::DataFolders::PersistentDataPath() + "/DownloadedAssetBundles/" + version + "/";
}

}  // namespace vg
