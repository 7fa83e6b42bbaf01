/*
 * Checks how the asset bundle cache counts holders, finds assets by file name and reports a
 * missing one. The tests build small bundles in memory, hand them to the cache and watch what
 * lookups and unloads return. The cache is reached through static calls, so its contents are
 * shared state. Several tests reuse one bundle name and leave it cached at their end, so each
 * relies on starting with an empty cache.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/AssetBundleCache.h"
#include "assets/AssetExceptions.h"
#include "assets/CrashLog.h"
#include "assets/TextAsset.h"

using assettest::MakeBundle;
using vg::AssetBundleCache;
using vg::AssetKind;

namespace {

class AssetBundleCacheTest : public assettest::CacheFixture {
protected:
    // Each call builds a new bundle, so two calls give equal contents but different objects. The
    // two assets lie in different folders and are of different kinds.
    std::shared_ptr<vg::AssetBundle> Forest() {
        return MakeBundle("theme-0-common", {{"assets/maps/forest.asset", AssetKind::Configuration, "{}"},
                                             {"assets/raw/notes.bytes", AssetKind::RawBytes, "hello"}});
    }
};

}  // namespace

TEST_F(AssetBundleCacheTest, CachingThenOneUnloadRemovesTheBundleAndItsPathList) {
    AssetBundleCache::CacheAssetBundle("theme-0-common", Forest());
    ASSERT_TRUE(AssetBundleCache::IsAssetBundleCached("theme-0-common"));
    // The asset is stored as assets/maps/forest.asset, but the lookup takes the file name alone.
    EXPECT_TRUE(AssetBundleCache::AssetBundleHasAsset("theme-0-common", "forest.asset"));

    AssetBundleCache::UnloadAssetBundle("theme-0-common");
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("theme-0-common"));
    // The path list has to go together with the bundle, or a name lookup would still point to a
    // bundle that is no longer there.
    EXPECT_FALSE(AssetBundleCache::AssetBundleHasAsset("theme-0-common", "forest.asset"));
    EXPECT_THROW(AssetBundleCache::GetAssetBundleNameByAssetName("forest.asset"), vg::AssetNotFoundException);

    AssetBundleCache::UnloadAssetBundle("theme-0-common");  // not cached: ignored
    AssetBundleCache::UnloadAssetBundle("never-loaded");
    EXPECT_TRUE(AssetBundleCache::CachedNames().empty());
}

TEST_F(AssetBundleCacheTest, EveryHolderKeepsTheBundleUntilTheLastUnload) {
    // The test keeps its own pointer, so it can compare identity and ask about unloading after the
    // cache has let go.
    auto first = Forest();
    AssetBundleCache::CacheAssetBundle("theme-0-common", first);
    // A second caching of the same name is one more holder; the first bundle stays in use.
    AssetBundleCache::CacheAssetBundle("theme-0-common", Forest());
    // Two cachings plus this call make three holders. Two unloads bring the count to 1 with the
    // bundle still usable, and the third brings it to 0 and unloads it.
    EXPECT_EQ(AssetBundleCache::AddReference("theme-0-common"), 3);
    EXPECT_EQ(AssetBundleCache::GetCachedAssetBundle("theme-0-common"), first);

    AssetBundleCache::UnloadAssetBundle("theme-0-common");
    AssetBundleCache::UnloadAssetBundle("theme-0-common");
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("theme-0-common"));
    EXPECT_EQ(AssetBundleCache::ReferenceCount("theme-0-common"), 1);
    EXPECT_FALSE(first->IsUnloaded());

    AssetBundleCache::UnloadAssetBundle("theme-0-common");
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("theme-0-common"));
    EXPECT_TRUE(first->IsUnloaded());
    // Zero tells the caller that no holder was added, because the name is not cached.
    EXPECT_EQ(AssetBundleCache::AddReference("theme-0-common"), 0);
}

TEST_F(AssetBundleCacheTest, AssetsOutliveTheirUnloadedBundle) {
    auto bundle = Forest();
    AssetBundleCache::CacheAssetBundle("theme-0-common", bundle);
    auto notes = bundle->LoadAsset<vg::TextAsset>("notes.bytes");
    ASSERT_TRUE(notes);
    AssetBundleCache::UnloadAssetBundle("theme-0-common");
    // With the cache's hold and the test's own pointer both gone, the text has to come from the
    // asset itself.
    bundle.reset();
    EXPECT_EQ(notes->Text(), "hello");
}

TEST_F(AssetBundleCacheTest, NamesMatchTheFileNameWithExtensionInAnyCase) {
    AssetBundleCache::CacheAssetBundle("theme-0-common", Forest());
    struct Case {
        const char* asset;
        bool found;
    };
    // The whole file name has to match, extension included and case ignored. A partial path fails
    // even though the stored path ends with it.
    for (const Case& c : std::vector<Case>{{"Forest.asset", true},
                                           {"FOREST.ASSET", true},
                                           {"forest", false},
                                           {"maps/forest.asset", false},
                                           {"forest.json", false}})
        EXPECT_EQ(AssetBundleCache::AssetBundleHasAsset("theme-0-common", c.asset), c.found) << c.asset;
    EXPECT_EQ(AssetBundleCache::GetAssetBundleNameByAssetName("Forest.asset"), "theme-0-common");
}

// Both bundles hold shared.json, under different folders and in different case. theme-b is cached
// first but sorts after theme-a, so the answer shows that caching order decides, not the alphabet.
TEST_F(AssetBundleCacheTest, TheBundleStoredFirstWins) {
    AssetBundleCache::CacheAssetBundle(
        "theme-b", MakeBundle("theme-b", {{"x/Shared.json", AssetKind::Configuration, "{}"}}));
    AssetBundleCache::CacheAssetBundle(
        "theme-a", MakeBundle("theme-a", {{"y/shared.json", AssetKind::Configuration, "{}"}}));
    EXPECT_EQ(AssetBundleCache::GetAssetBundleNameByAssetName("shared.json"), "theme-b");
    // Unloading the winner hands the name to the next bundle that has it.
    AssetBundleCache::UnloadAssetBundle("theme-b");
    EXPECT_EQ(AssetBundleCache::GetAssetBundleNameByAssetName("shared.json"), "theme-a");
}

TEST_F(AssetBundleCacheTest, SceneBundlesAreCachedWithoutAPathList) {
    AssetBundleCache::CacheAssetBundle(
        "scenes-player",
        MakeBundle("scenes-player", {{"Player.scene", AssetKind::SceneReference, "BrimvalePlayer"}}));
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("scenes-player"));
    // The file name does match what the bundle holds, so the false result comes from the missing
    // path list.
    EXPECT_FALSE(AssetBundleCache::AssetBundleHasAsset("scenes-player", "Player.scene"));
}

TEST_F(AssetBundleCacheTest, AMissingAssetWritesDiagnosticsThenRaises) {
    std::vector<std::pair<std::string, std::string>> lines;
    // Set before the bundle is cached, so that the load message is captured as the first line. The
    // sink holds a reference to the local vector and is therefore replaced before the test ends.
    vg::CrashLog::SetSink([&](const std::string& tag, const std::string& m) { lines.emplace_back(tag, m); });
    AssetBundleCache::CacheAssetBundle("theme-0-common", Forest());
    try {
        AssetBundleCache::GetAssetBundleNameByAssetName("Desert.asset");
        // Reached when the call returns normally. A plain try block is used so that the
        // exception's text can be compared as well.
        ADD_FAILURE() << "no exception";
    } catch (const vg::AssetNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Asset \"Desert.asset\" not found!");
    }
    vg::CrashLog::SetSink({});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"BundleLoad", "theme-0-common Success: true"}));
    // The 1 here is the number of cached bundles with a path list, while the 2 in the last line
    // counts the assets in that bundle, forest.asset and notes.bytes.
    EXPECT_EQ(lines[1].second, "AssetNames.Count: 1 Looking for asset: Desert.asset");
    EXPECT_EQ(lines[2],
              (std::pair<std::string, std::string>{"Bundles", "AssetBundle: theme-0-common Count: 2"}));
}

TEST_F(AssetBundleCacheTest, UnloadAllReleasesEveryHolder) {
    AssetBundleCache::CacheAssetBundle("theme-0-common", Forest());
    // This bundle now has two holders, so a single ordinary unload would leave it cached.
    AssetBundleCache::AddReference("theme-0-common");
    AssetBundleCache::CacheAssetBundle("windows",
                                       MakeBundle("windows", {{"w.json", AssetKind::Configuration, "{}"}}));
    AssetBundleCache::UnloadAll();
    EXPECT_TRUE(AssetBundleCache::CachedNames().empty());
}
