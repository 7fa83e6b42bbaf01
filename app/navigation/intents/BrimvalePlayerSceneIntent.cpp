/*
 * Lists the bundles for one world's scene at construction, then, when the scene is prepared,
 * deletes the save if asked and loads them.
 */
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"

namespace vg {

BrimvalePlayerSceneIntent::BrimvalePlayerSceneIntent(std::shared_ptr<vg::WorldSelectionConfig> worldConfig,
                                                     std::function<void()> onDisable,
                                                     bool showInterstitialOnDestroy, bool needDeleteSave,
                                                     ToolKind toolToTry)
    : WorldSelectionConfig(std::move(worldConfig)),
      WorldDisableAction(std::move(onDisable)),
      ShowInterstitialOnDestroy(showInterstitialOnDestroy),
      NeedDeleteSave(needDeleteSave),
      ToolToTry(toolToTry) {
    _shouldUnloadBundles = true;
    _assetBundleDependences = {"theme-0-common"};
    // Without a world only the common bundle is listed. It stays first because LoadBundles works
    // through the list in order.
    if (WorldSelectionConfig) {
        _assetBundleDependences.push_back(WorldSelectionConfig->WorldData.MapData.AssetBundleName());
        _assetBundleDependences.push_back(WorldSelectionConfig->WorldData.ThemeData.AssetBundleName());
    }
}

engine::Routine BrimvalePlayerSceneIntent::PrepareToLoadScene() {
    return Prepare(this);
}

// The routine keeps a plain pointer, so the intent must stay alive until it finishes.
engine::Routine BrimvalePlayerSceneIntent::Prepare(BrimvalePlayerSceneIntent* self) {
    if (self->NeedDeleteSave) {
        if (self->WorldSelectionConfig && DeleteLocalSave())
            DeleteLocalSave()(self->WorldSelectionConfig->WorldData.WorldId);
        // Cleared before loading, so preparing this intent again does not delete the save a second
        // time.
        self->NeedDeleteSave = false;
    }
    engine::Routine load = self->LoadBundles();
    co_await std::move(load);
}

}  // namespace vg
