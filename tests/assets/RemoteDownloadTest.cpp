/*
 * Downloads bundles over real HTTP from a local server and follows each request to its end: a good
 * bundle, one with a damaged byte, and one the server lacks. The helper drives a request by
 * alternating its MoveNext with frame steps and turns the outcome into a string, empty for
 * success. Bundles that arrive whole end up both in the cache and in a file, while a damaged one
 * leaves neither.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AssetTestSupport.h"
#include "PlainHttpServer.h"
#include "assets/AssetExceptions.h"
#include "assets/loading/AssetBundleLoadRequest.h"
#include "assets/loading/RemoteAssetBundleDownloader.h"
#include "engine/core/Runtime.h"

using vg::AssetBundleCache;

namespace {

class RemoteDownloadTest : public assettest::CacheFixture {
protected:
    // Steps frames until the request is done; the bound only keeps a broken transfer from hanging.
    std::string Run(vg::AssetBundleLoadRequest& request) {
        // Only network exceptions become text to compare. Another exception type leaves the helper
        // and fails the test.
        try {
            // The sleep gives the transfer real time, as simulated frames alone would pass too
            // fast. 2000 rounds of 5 ms allow about ten seconds.
            for (int i = 0; i < 2000 && request.MoveNext(); ++i) {
                rt.Step(1 / 60.f);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        } catch (const vg::AssetBundleNetworkException& e) {
            return e.what();
        }
        return request.IsDone() ? "" : "never finished";
    }

    engine::Runtime rt;
    assettest::TempFolder tmp;
};

}  // namespace

TEST_F(RemoteDownloadTest, ABundleIsDownloadedOverHttpLoadedAndKept) {
    auto bytes = assettest::PackBytes({{"Hero.json", vg::AssetKind::Configuration, "{\"$type\": \"X\"}"}});
    auto damaged = bytes;
    ASSERT_GT(damaged.size(), 2u);
    // Flips one bit near the end and leaves the length alone, so the damage shows in the content
    // and not in the size. The size check above keeps the index in range.
    damaged.at(damaged.size() - 2) ^= 1;
    assettest::PlainHttpServer server(
        {{"/bundles/characters", std::string(bytes.begin(), bytes.end())},
         {"/bundles/theme-broken", std::string(damaged.begin(), damaged.end())}});

    vg::AssetBundleLoadRequest ok("characters", std::make_unique<vg::RemoteAssetBundleDownloader>(
                                                    "characters", server.BaseUrl(), tmp / "characters_v1"));
    EXPECT_EQ(Run(ok), "");
    // Packed as "Hero.json" and found as "hero.json": the lookup does not depend on letter case.
    EXPECT_TRUE(AssetBundleCache::AssetBundleHasAsset("characters", "hero.json"));
    EXPECT_EQ(engine::FileUtil::ReadBytes(tmp / "characters_v1"), bytes);

    vg::AssetBundleLoadRequest broken(
        "theme-broken", std::make_unique<vg::RemoteAssetBundleDownloader>("theme-broken", server.BaseUrl(),
                                                                          tmp / "theme-broken_v1"));
    EXPECT_NE(Run(broken).find("fails its checksum"), std::string::npos);
    EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("theme-broken"));
    EXPECT_FALSE(engine::FileUtil::Exists(tmp / "theme-broken_v1"));

    vg::AssetBundleLoadRequest missing(
        "theme-none", std::make_unique<vg::RemoteAssetBundleDownloader>("theme-none", server.BaseUrl(),
                                                                        tmp / "theme-none_v1"));
    EXPECT_EQ(Run(missing), "HTTP status 404");
    // Each path appears once and in order, so neither the failed checksum nor the 404 led to a
    // second attempt.
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"/bundles/characters", "/bundles/theme-broken",
                                                            "/bundles/theme-none"}));
}
