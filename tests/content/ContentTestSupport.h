/*
 * Gives each test an empty bundle cache and a bundle manager, and turns the manager's
 * frame-by-frame loading into a plain call. LoadBundle starts the load as a routine, steps the
 * runtime for up to five frames, and learns the outcome through local variables that the wrapping
 * routine fills in. The cache and data folder settings are static state shared between tests, so
 * they are reset around each one.
 */
#pragma once
// Loads the built bundles from the embedded data folder the way the game does, through the
// bundle manager, with the world records registered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetBundleCache.h"
#include "assets/AssetExceptions.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "gameplay/npc/NPCsData.h"
#include "world/data/WorldDataAssetTypes.h"

namespace contenttest {

inline std::string EmbeddedBundlesFolder() {
    return std::string(VG_EMBEDDED_DATA_DIR) + "/EmbeddedAssetBundles/Embedded";
}

inline std::vector<std::string> BuiltBundleNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(EmbeddedBundlesFolder()))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; sorting makes the load order repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ScratchDir(const std::string& name) {
    const char* root = std::getenv("VG_TEST_TMP");
    auto p = std::filesystem::path(root && *root ? root : "/tmp/vg-test-tmp") / "content" / name;
    std::filesystem::create_directories(p);
    return p.string();
}

class BundlesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        vg::RegisterWorldDataAssetTypes();
        vg::RegisterNpcAssetTypes();
        vg::AssetBundleCache::UnloadAll();
        engine::DataFolders::SetEmbeddedDataPath(VG_EMBEDDED_DATA_DIR);
        manager = engine::Entity::Create("AssetBundleManager")->AddComponent<vg::AssetBundleManager>();
    }
    void TearDown() override {
        vg::AssetBundleCache::UnloadAll();
        engine::DataFolders::ResetToDefaults();
    }

    // True when the bundle loaded from the embedded folder within a few frames.
    bool LoadBundle(const std::string& name) {
        bool finished = false, ended = false;
        std::string failure;
        manager->StartRoutine(Await(
            manager->LoadEmbeddedAssetBundle(name, true, {}, [&] { finished = true; }), &ended, &failure));
        for (int i = 0; i < 5 && !ended; ++i) rt.Step(1 / 60.f);
        EXPECT_TRUE(ended && finished) << name << ": " << failure;
        return finished && vg::AssetBundleCache::IsAssetBundleCached(name);
    }
    void LoadBundles(const std::vector<std::string>& names) {
        // Loads in list order, which decides the winner when two bundles hold the same name. The
        // ASSERT ends only this helper, not the calling test.
        for (const auto& n : names) ASSERT_TRUE(LoadBundle(n)) << n;
    }

    engine::Runtime rt;
    vg::AssetBundleManager* manager = nullptr;

private:
    // Takes the routine by value, so the coroutine keeps it alive while suspended. Exceptions
    // become text, and ended is set either way.
    static engine::Routine Await(engine::Routine load, bool* ended, std::string* failure) {
        try {
            co_await std::move(load);
        } catch (const std::exception& e) {
            *failure = e.what();
        }
        *ended = true;
    }
};

}  // namespace contenttest
