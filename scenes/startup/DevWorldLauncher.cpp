/*
 * On start, a non-empty requested id launches a routine that waits for navigation to settle, looks
 * the world up in the worlds bundle and navigates to it. The lookup hands its result back through
 * a shared config, and an empty Data afterwards ends the launch. The id is read in OnStart, so it
 * has to be set before then.
 */
#include "scenes/startup/DevWorldLauncher.h"

#include <fmt/format.h>

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "assets/AssetBundleCache.h"
#include "assets/bundle/AssetBundle.h"
#include "assets/loading/Resources.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "world/data/WorldData.h"

namespace vg {
namespace {

constexpr const char* kTag = "[DevWorldLauncher] ";

}  // namespace

// Returns a reference to a function-local static, so callers set the id by assigning to the
// result.
std::string& DevWorldLauncher::RequestedWorldId() {
    static std::string id;
    return id;
}

void DevWorldLauncher::OnStart() {
    if (!RequestedWorldId().empty()) StartRoutine(Launch(RequestedWorldId()));
}

// Takes the id by value, so the coroutine keeps its own copy across the frames it waits.
engine::Routine DevWorldLauncher::Launch(std::string worldId) {
    NavigationManager* nav = NavigationManager::Instance();
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    if (!nav || !bundles) {
        engine::Log::Error(
            fmt::format("{}No navigation or bundle manager: world {} not opened", kTag, worldId));
        co_return;
    }
    while (nav->IsNavigating()) co_await engine::NextFrame{};
    auto config = std::make_shared<WorldSelectionConfig>();
    engine::Routine find = FindWorldConfig(worldId, config);
    co_await std::move(find);
    if (!config->Data) co_return;
    engine::Log::Debug(fmt::format("{}Opening world {}", kTag, worldId));
    nav->NavigateToNextView(
        std::make_shared<BrimvalePlayerSceneIntent>(config, nullptr, _showInterstitialOnLeaving, false), false, false);
}

engine::Routine DevWorldLauncher::FindWorldConfig(std::string worldId, std::shared_ptr<WorldSelectionConfig> config) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    if (!bundles || !config) co_return;
    engine::Routine load = bundles->LoadEmbeddedAssetBundle(WorldsBundle);
    co_await std::move(load);

    std::shared_ptr<WorldData> found;
    std::string assetName;
    auto bundle = AssetBundleCache::GetCachedAssetBundle(WorldsBundle);
    // A missing bundle gives an empty list, so control still reaches the unload and the error log
    // below.
    for (const std::string& name : bundle ? bundle->GetAllAssetNames() : std::vector<std::string>{}) {
        // World records are named "...World.json"; other assets are not read as one.
        if (name.size() < 10 || name.compare(name.size() - 10, 10, "World.json") != 0) continue;
        try {
            auto data = Resources::LoadFromAssetBundle<WorldData>(name, WorldsBundle);
            if (data && data->WorldId() == worldId) {
                found = data;
                assetName = name;
                break;
            }
        } catch (...) {
            // Not a world data record.
        }
    }
    // Runs whether or not a record matched; `found` holds its own reference to the record, which
    // is still read below.
    bundles->UnloadBundle(WorldsBundle);
    if (!found || !found->MapData().Info() || !found->ThemeData().Info()) {
        engine::Log::Error(fmt::format("{}No world with id \"{}\" in {}", kTag, worldId, WorldsBundle));
        co_return;
    }
    // Drops the extension: "CaveWorld.json" becomes "CaveWorld".
    config->LevelName = assetName.substr(0, assetName.rfind('.'));
    config->WorldData.WorldId = worldId;
    config->WorldData.MapData = *found->MapData().Info();
    config->WorldData.ThemeData = *found->ThemeData().Info();
    // Set only once the map and theme are known to exist, so callers can test Data alone.
    config->Data = found;
}

}  // namespace vg
