#include <gtest/gtest.h>

#include "DownloadTestSupport.h"
#include "assets/AssetBundleCache.h"
#include "assets/AssetExceptions.h"
#include "assets/bundle/BundleWriter.h"
#include "assets/manager/AssetBundleHelper.h"
#include "assets/manager/AssetBundleManager.h"

using vg::AssetBundleCache;

namespace {

std::string PackedBundle(const std::string& assetPath) {
    vg::BundleWriter writer;
    EXPECT_TRUE(writer.AddText(assetPath, vg::AssetKind::Configuration, "{\"$type\": \"X\"}"));
    const auto bytes = writer.Build();
    return std::string(bytes.begin(), bytes.end());
}

class RemoteBundleTest : public dltest::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        AssetBundleCache::UnloadAll();
        engine::DataFolders::SetEmbeddedDataPath(tmp / "embedded");
        bundles = engine::Entity::Create("AssetBundleManager")->AddComponent<vg::AssetBundleManager>();
        bundles->_remoteHost = Url("bundles/");
    }
    void TearDown() override {
        AssetBundleCache::UnloadAll();
        ServerFixture::TearDown();
    }

    // The load's failure text, empty when it loaded.
    std::string Load(const std::string& name) {
        std::string failure;
        bool ended = false;
        auto body = [](vg::AssetBundleManager* m, std::string n, std::string* out,
                       bool* done) -> engine::Routine {
            try {
                auto load = m->LoadEmbeddedAssetBundle(n);
                co_await std::move(load);
            } catch (const vg::AssetBundleNetworkException& e) {
                *out = e.what();
            }
            *done = true;
        };
        bundles->StartRoutine(body(bundles, name, &failure, &ended));
        EXPECT_TRUE(StepUntil([&] { return ended; }));
        return failure;
    }
    std::string Downloaded(const std::string& name) const {
        return vg::AssetBundleHelper::DownloadedAssetBundlesPath(bundles->AssetBundleVersion()) + name;
    }

    vg::AssetBundleManager* bundles = nullptr;
};

}  // namespace

TEST_F(RemoteBundleTest, ABundleThatIsNotEmbeddedIsFetchedOnceAndLoaded) {
    Serve("bundles/theme-7-remote", PackedBundle("Remote.json"));
    EXPECT_EQ(Load("theme-7-remote"), "");
    EXPECT_TRUE(AssetBundleCache::AssetBundleHasAsset("theme-7-remote", "remote.json"));
    EXPECT_TRUE(engine::FileUtil::IsFile(Downloaded("theme-7-remote")));

    // Kept: a later load reads the downloaded file without asking the server again.
    AssetBundleCache::UnloadAll();
    EXPECT_EQ(Load("theme-7-remote"), "");
    EXPECT_EQ(server.RequestsFor("/bundles/theme-7-remote").size(), 1u);
}

TEST_F(RemoteBundleTest, ABundleTheServerCannotGiveFailsTheLoadAndLeavesNoFile) {
    std::string damaged = PackedBundle("Broken.json");
    damaged[damaged.size() - 2] ^= 1;
    Serve("bundles/theme-8-broken", damaged);
    struct Case {
        const char* name;
        std::string bundle;
        std::string failure;  // a part of the load's failure text
    };
    for (const auto& c : {Case{"not on the server", "theme-9-none", "Invalid Bundle: theme-9-none"},
                          Case{"damaged", "theme-8-broken", "fails its checksum"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(Load(c.bundle).find(c.failure), std::string::npos);
        EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached(c.bundle));
        EXPECT_FALSE(engine::FileUtil::Exists(Downloaded(c.bundle)));
    }
}
