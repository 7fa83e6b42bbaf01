/*
 * Loads the bundles a scene depends on, one after another, before the scene itself is loaded, and
 * unloads them in the same order if the intent allows it.
 */
#include "app/navigation/SceneNavigationIntent.h"

#include "app/navigation/SceneBundles.h"
#include "engine/core/Log.h"

namespace vg {

namespace {

// The names are copied in: the intent may be replaced while its bundles load.
engine::Routine LoadInOrder(std::vector<std::string> names) {
    for (const std::string& name : names) {
        const auto& load = SceneBundles::Installed().load;
        // With no loader installed the loop just runs through, and the scene load goes on without
        // bundles.
        if (!load) continue;
        engine::Routine one = load(name);
        co_await std::move(one);
    }
}

}  // namespace

engine::Routine SceneNavigationIntent::PrepareToLoadScene() {
    return LoadBundles();
}

engine::Routine SceneNavigationIntent::LoadBundles() {
    return LoadInOrder(_assetBundleDependences);
}

void SceneNavigationIntent::UnloadBundles() {
    // Needs both the flag and at least one name.
    if (!_shouldUnloadBundles || _assetBundleDependences.empty()) return;
    for (const std::string& name : _assetBundleDependences) {
        if (SceneBundles::Installed().unload) SceneBundles::Installed().unload(name);
        engine::Log::Debug("<color=yellow>[NavigationManager]</color> Bundle Unloaded: " + name);
    }
}

}  // namespace vg
