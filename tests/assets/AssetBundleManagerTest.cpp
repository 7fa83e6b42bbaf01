/*
 * Runs the embedded bundle loader on a real Runtime and checks what callers and the cache see
 * afterwards. A test starts a load routine on the manager and steps frames until it settles. It
 * then looks at the completion callback, the exception text and AssetBundleCache. That cache is
 * shared by the whole process, so the base fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestSupport.h"
#include "assets/AssetExceptions.h"
#include "assets/loading/Resources.h"
#include "assets/localization/LocalizationData.h"
#include "assets/manager/AssetBundleManager.h"
#include "assets/manager/AssetBundlesConfiguration.h"
#include "engine/core/Runtime.h"

using vg::AssetBundleCache;
using vg::AssetBundleManager;

namespace {

// Runs a load routine on a host and records how it ended.
struct LoadOutcome {
    // Set by the loader's completion callback alone, while `ended` is set when Await runs to its
    // end. A refused load therefore leaves finished false, ended true and a text in failure.
    bool finished = false;
    bool ended = false;
    std::string failure;
};

// Takes the routine by value so the coroutine owns it across suspensions, but only borrows
// outcome, which must outlive the load. Other exception types are not caught here: they leave
// ended false, which Load reports.
engine::Routine Await(engine::Routine load, LoadOutcome* outcome) {
    try {
        co_await std::move(load);
    } catch (const vg::AssetBundleNetworkException& e) {
        outcome->failure = e.what();
    }
    outcome->ended = true;
}

class AssetBundleManagerTest : public assettest::CacheFixture {
protected:
    void SetUp() override {
        // The base call empties the shared cache first, so references left by an earlier test
        // cannot count here.
        CacheFixture::SetUp();
        engine::DataFolders::SetEmbeddedDataPath(VG_EMBEDDED_DATA_DIR);
        manager = engine::Entity::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    }

    // Both the callback and Await write into the local outcome, so the load has to end within the
    // given number of frames. The ended check reports one that did not.
    LoadOutcome Load(const std::string& name, int frames = 3) {
        LoadOutcome outcome;
        manager->StartRoutine(Await(
            manager->LoadEmbeddedAssetBundle(name, true, {}, [&] { outcome.finished = true; }), &outcome));
        for (int i = 0; i < frames; ++i) rt.Step(1 / 60.f);
        EXPECT_TRUE(outcome.ended) << name;
        return outcome;
    }

    engine::Runtime rt;
    AssetBundleManager* manager = nullptr;
};

}  // namespace

TEST_F(AssetBundleManagerTest, ReadsTheEmbeddedVersionFolder) {
    EXPECT_EQ(manager->AssetBundleVersion(), "Embedded");
    EXPECT_EQ(manager->EmbeddedAssetBundlesPath(),
              std::string(VG_EMBEDDED_DATA_DIR) + "/EmbeddedAssetBundles/Embedded/");
    EXPECT_FALSE(manager->IsDisabledBundles());
    EXPECT_EQ(AssetBundleManager::Instance(), manager);
}

TEST_F(AssetBundleManagerTest, EveryBuiltBundleLoadsAndListsItsManifest) {
    for (const char* name :
         {"windows", "characters", "theme-0-common", "theme-greenhills", "localization-common"}) {
        auto outcome = Load(name);
        EXPECT_TRUE(outcome.finished) << name << ": " << outcome.failure;
        ASSERT_TRUE(AssetBundleCache::IsAssetBundleCached(name)) << name;
        auto manifest =
            vg::Resources::Load<vg::AssetBundleInformation>(std::string(name) + ".manifest.json", name);
        ASSERT_TRUE(manifest) << name;
        EXPECT_EQ(manifest->_assetBundleName, name);
    }
    // Asked for without a bundle name, while the bundles loaded by the loop are still cached.
    auto texts = vg::Resources::Load<vg::LocalizationData>("localization.json");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->SupportedLanguages(), (std::vector<std::string>{"en", "pt"}));
}

TEST_F(AssetBundleManagerTest, LoadingACachedBundleAddsAReferenceMatchedByUnload) {
    Load("windows");
    Load("windows");
    // Each load of a cached name adds one reference: 2 after two loads, 1 after the first unload,
    // and the bundle leaves the cache at 0.
    EXPECT_EQ(AssetBundleCache::ReferenceCount("windows"), 2);
    manager->UnloadBundle("windows");
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("windows"));
    manager->UnloadBundle("windows");
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("windows"));
}

TEST_F(AssetBundleManagerTest, AMissingBundleFailsTheCallerAndIsNotCached) {
    auto outcome = Load("theme-nowhere");
    EXPECT_EQ(outcome.failure, "Invalid Bundle: theme-nowhere");
    EXPECT_FALSE(outcome.finished);
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("theme-nowhere"));
}

TEST_F(AssetBundleManagerTest, DamagedOrEscapingBundlesAreRefused) {
    assettest::TempFolder embedded;
    const std::string folder = embedded / "EmbeddedAssetBundles/Embedded";
    std::filesystem::create_directories(folder);
    // The manager already exists at this point, so these cases also rely on it looking up the data
    // folder at load time.
    engine::DataFolders::SetEmbeddedDataPath(embedded.Path());
    auto good = assettest::PackBytes({{"a.json", vg::AssetKind::Configuration, "{\"$type\": \"X\"}"}});
    // Cutting three bytes makes the file shorter than its header states. Flipping one bit of the
    // last byte keeps the length right, so only a checksum can notice it.
    auto truncated = good;
    truncated.resize(good.size() - 3);
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(folder + "/theme-cut", truncated));
    auto flipped = good;
    flipped.back() ^= 0x20;
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(folder + "/theme-flipped", flipped));
    // A valid bundle two folders above the bundle folder: "../../outside-bundle" would load if the
    // name were simply joined to the path, so the refusal has to come from the name.
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(embedded / "outside-bundle", good));

    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : std::vector<Case>{{"theme-cut", "truncated"},
                                           {"theme-flipped", "fails its checksum"},
                                           {"../../outside-bundle", "Invalid Bundle"},
                                           {"/etc/hostname", "Invalid Bundle"}}) {
        auto outcome = Load(c.name);
        EXPECT_FALSE(outcome.finished) << c.name;
        EXPECT_NE(outcome.failure.find(c.reason), std::string::npos) << c.name << ": " << outcome.failure;
        EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached(c.name)) << c.name;
    }
    EXPECT_TRUE(AssetBundleCache::CachedNames().empty());
}

TEST_F(AssetBundleManagerTest, AFailedLoadInsideAnotherRoutineEndsOnlyThatRoutine) {
    // Without a catching caller the failure is logged as an exception, never taken for a load.
    assettest::LogCapture log;
    // Started directly, without Await, so nothing catches the exception and it reaches the
    // runtime, which must also drop the routine from its count.
    manager->StartRoutine(manager->LoadEmbeddedAssetBundle("theme-nowhere"));
    for (int i = 0; i < 3; ++i) rt.Step(1 / 60.f);
    EXPECT_TRUE(log.Has("Invalid Bundle: theme-nowhere"));
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("theme-nowhere"));
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}
