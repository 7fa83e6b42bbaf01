/*
 * Keeps one process-wide table of loaded bundles with their reference counts and, beside it, the
 * asset paths that each non-scene bundle lists. Caching a new name fills both; further holders
 * only raise the count, and the release that brings it to zero unloads the bundle and removes both
 * entries. Searches by asset name read the path lists alone.
 */
#include "assets/AssetBundleCache.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "assets/AssetExceptions.h"
#include "assets/CrashLog.h"
#include "engine/core/Log.h"
#include "engine/core/UnusedAssets.h"

namespace vg {

namespace {

struct CacheState {
    // The engine's memory clean-ups reach the decoded assets of the loaded bundles.
    CacheState() {
        // Runs once, when State() is first used; until then the engine has no unloader from this
        // cache.
        engine::UnusedAssets::AddUnloader([] { return AssetBundleCache::UnloadUnusedAssets(); });
    }

    std::map<std::string, AssetBundleRef> cachedAssetBundles;
    // Kept in the order the lists were stored: the first bundle listing a name wins.
    std::vector<std::pair<std::string, std::vector<std::string>>> assetNames;
};

CacheState& State() {
    static CacheState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter is needed because tolower is undefined for negative char values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Compares file names only, extension included: "Assets/UI/Icon.PNG" matches "icon.png". The
// caller must pass lowerName already in lower case, and a name containing a folder, such as
// "ui/icon.png", never matches.
bool ListsFileName(const std::vector<std::string>& paths, const std::string& lowerName) {
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
        auto slash = path.find_last_of("/\\");
        return Lower(slash == std::string::npos ? path : path.substr(slash + 1)) == lowerName;
    });
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundleCache::GetCachedAssetBundle(const std::string& name) {
    auto& cached = State().cachedAssetBundles;
    auto it = cached.find(name);
    // Looking a bundle up adds no reference. The returned pointer keeps the object alive, but the
    // bundle is still unloaded when its last counted holder releases it.
    return it == cached.end() ? nullptr : it->second.Bundle();
}

bool AssetBundleCache::IsAssetBundleCached(const std::string& name) {
    return State().cachedAssetBundles.count(name) > 0;
}

void AssetBundleCache::CacheAssetBundle(const std::string& name, std::shared_ptr<AssetBundle> bundle) {
    if (!bundle) return;
    auto& cached = State().cachedAssetBundles;
    if (auto it = cached.find(name); it != cached.end()) {
        it->second.AddReference();
        return;
    }
    // The pointer is copied rather than moved, because the next call still reads the bundle.
    cached.emplace(name, AssetBundleRef(bundle));
    AddAssetNames(name, bundle);
    CrashLog::Write("BundleLoad", name + " Success: true");
}

int AssetBundleCache::AddReference(const std::string& name) {
    auto& cached = State().cachedAssetBundles;
    auto it = cached.find(name);
    return it == cached.end() ? 0 : it->second.AddReference();
}

int AssetBundleCache::ReferenceCount(const std::string& name) {
    auto& cached = State().cachedAssetBundles;
    auto it = cached.find(name);
    // Zero can only mean that the name is not cached, since an entry is erased as soon as its
    // count reaches zero.
    return it == cached.end() ? 0 : it->second.ReferenceCount();
}

// Scene bundles get no list, so searches by asset name do not find them. Storing a name again
// replaces its paths in place, which keeps its position and therefore its priority in the search.
void AssetBundleCache::AddAssetNames(const std::string& name, const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle || bundle->IsSceneBundle()) return;
    auto& lists = State().assetNames;
    auto it = std::find_if(lists.begin(), lists.end(), [&](const auto& p) { return p.first == name; });
    if (it != lists.end())
        it->second = bundle->GetAllAssetNames();
    else
        lists.emplace_back(name, bundle->GetAllAssetNames());
}

bool AssetBundleCache::AssetBundleHasAsset(const std::string& bundleName, const std::string& assetName) {
    const auto& lists = State().assetNames;
    auto it = std::find_if(lists.begin(), lists.end(), [&](const auto& p) { return p.first == bundleName; });
    return it != lists.end() && ListsFileName(it->second, Lower(assetName));
}

std::string AssetBundleCache::GetAssetBundleNameByAssetName(const std::string& assetName) {
    const auto& lists = State().assetNames;
    const std::string wanted = Lower(assetName);
    for (const auto& [bundleName, paths] : lists)
        if (ListsFileName(paths, wanted)) return bundleName;
    // Before throwing, the log receives the number of lists and the size of each, to show what was
    // searched.
    CrashLog::Write("Bundles",
                    fmt::format("AssetNames.Count: {} Looking for asset: {}", lists.size(), assetName));
    for (const auto& [bundleName, paths] : lists)
        CrashLog::Write("Bundles", fmt::format("AssetBundle: {} Count: {}", bundleName, paths.size()));
    throw AssetNotFoundException(assetName);
}

void AssetBundleCache::UnloadAssetBundle(const std::string& name) {
    auto& state = State();
    auto it = state.cachedAssetBundles.find(name);
    if (it == state.cachedAssetBundles.end()) return;
    // With two holders the first call lowers the count to 1 and stops here; the second reaches 0
    // and goes on to unload.
    if (it->second.RemoveReference() > 0) return;
    if (it->second.Bundle()) it->second.Bundle()->Unload();
    state.cachedAssetBundles.erase(it);
    auto& lists = state.assetNames;
    lists.erase(std::remove_if(lists.begin(), lists.end(), [&](const auto& p) { return p.first == name; }),
                lists.end());
}

// Walks a copy of the names, because unloading erases entries from the map itself. A bundle with
// three references takes three turns of the inner loop.
void AssetBundleCache::UnloadAll() {
    // Every holder's reference goes: this is the full reset.
    for (const auto& name : CachedNames()) {
        while (IsAssetBundleCached(name)) UnloadAssetBundle(name);
    }
}

std::size_t AssetBundleCache::UnloadUnusedAssets() {
    std::size_t total = 0;
    // Passes repeat until one releases nothing: if they release 3, 1 and 0 assets, the result is
    // 4.
    for (;;) {
        std::size_t released = 0;
        for (const auto& [name, ref] : State().cachedAssetBundles)
            if (ref.Bundle()) released += ref.Bundle()->UnloadUnusedAssets();
        if (released == 0) return total;
        total += released;
    }
}

std::vector<std::string> AssetBundleCache::CachedNames() {
    std::vector<std::string> names;
    for (const auto& [name, ref] : State().cachedAssetBundles) names.push_back(name);
    return names;
}

}  // namespace vg
