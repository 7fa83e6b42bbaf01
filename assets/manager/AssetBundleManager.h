#pragma once
// Loads bundles from the embedded read-only data folder ("<embedded>/EmbeddedAssetBundles/
// <version>/") into the reference-counted cache, as frame-stepped routines, and unloads them.

#include <functional>
#include <string>
#include <string_view>

#include "assets/manager/AssetBundleManagerHelper.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace vg {

class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
public:
    static constexpr std::string_view kTypeName = "TZGames.AssetBundleSystem.AssetBundleManager";

    bool _isDisabledBundles = false;  // configured; bundles are never disabled in this game
    // Configured: the asset server's base URL (ending in "/") that a bundle missing from the
    // embedded folder is downloaded from, into the downloaded bundles folder; empty: none.
    std::string _remoteHost;

    // The remote host every new manager starts with (the desktop game sets it from its
    // start-up environment); empty: none.
    static std::string& DefaultRemoteHost();

    bool IsDisabledBundles() const { return false; }
    const std::string& AssetBundleVersion() const { return _assetBundleVersion; }
    std::string EmbeddedAssetBundlesPath() const;

    // Loads the bundle once; a bundle already cached gains a reference instead, so every load
    // is matched by one UnloadBundle. A bundle that is not embedded comes from the downloaded
    // bundles folder, fetched from `_remoteHost` first when it is not there (the download needs
    // an AssetRequestManager). A bundle that cannot be read ends the routine with
    // AssetBundleNetworkException and is never cached; `finished` then does not run.
    engine::Routine LoadEmbeddedAssetBundle(std::string name, bool embedded = true,
                                            std::function<void(float)> progress = {},
                                            std::function<void()> finished = {});
    void UnloadBundle(const std::string& name);
    void UnloadAllAssetBundles();

    void OnCreate() override;
    void OnDestroy() override;

private:
    static engine::Routine LoadRoutine(AssetBundleManager* self, std::string name,
                                       std::function<void(float)> progress, std::function<void()> finished);

    std::string _assetBundleVersion;
    AssetBundleManagerHelper _helper;
};

}  // namespace vg
