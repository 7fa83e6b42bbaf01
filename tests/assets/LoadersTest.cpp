/*
 * Drives the bundle, asset and scene load requests step by step and checks results, cache
 * contents, progress and failures. Files come from a temporary folder, and downloads from a fake
 * server whose readiness, body and error the test sets. A request wraps a loader: MoveNext returns
 * true while work remains and false once it is finished, and a failed bundle load is thrown from
 * it. Successful bundle loads end up in the shared AssetBundleCache, so a test that needs a second
 * real load has to unload the bundle first.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/AssetExceptions.h"
#include "assets/TextAsset.h"
#include "assets/loading/AssetBundleLoadRequest.h"
#include "assets/loading/AssetLoadRequest.h"
#include "assets/loading/CachedAssetBundleLoader.h"
#include "assets/loading/FileAssetBundleLoader.h"
#include "assets/loading/RemoteAssetBundleDownloader.h"
#include "assets/loading/SafeRoutine.h"
#include "assets/loading/SceneLoadRequest.h"
#include "engine/core/Runtime.h"

using vg::AssetBundleCache;
using vg::AssetKind;

namespace {

// A download answered from memory once the test says so.
struct FakeServer {
    std::vector<std::uint8_t> body;
    std::string error;
    // While this is false a fetch reports not done, a quarter of the progress and no error, even
    // if an error is already set.
    bool ready = true;
    std::vector<std::string> urls;

    // The returned function and the fetches it makes keep a plain pointer to this server, so the
    // server has to outlive the loaders using it.
    vg::BundleFetcher Fetcher() {
        return [this](const std::string& url) -> std::unique_ptr<vg::BundleFetch> {
            // Recorded when a fetch begins, so the size of the list tells how many downloads were
            // started.
            urls.push_back(url);
            return std::make_unique<Fetch>(this);
        };
    }

    // Reads the server's fields at each call instead of copying them, so a test can change ready
    // while a request is under way.
    struct Fetch : vg::BundleFetch {
        explicit Fetch(FakeServer* s) : server(s) {}
        FakeServer* server;
        bool IsDone() const override { return server->ready; }
        float Progress() const override { return server->ready ? 1.f : 0.25f; }
        std::string Error() const override { return server->ready ? server->error : std::string(); }
        std::vector<std::uint8_t> Body() const override { return server->body; }
    };
};

// The record inside is not decoded by these tests; they need a valid bundle that lists a
// Hero.json.
std::vector<std::uint8_t> CharactersBundle() {
    return assettest::PackBytes({{"Hero.json", AssetKind::Configuration, "{\"$type\": \"X\"}"}});
}

class LoadersTest : public assettest::CacheFixture {
protected:
    assettest::TempFolder tmp;
};

}  // namespace

TEST_F(LoadersTest, AFileLoaderForACachedNameIsDoneAtOnceAndReadsNoFile) {
    auto cached = assettest::MakeBundle("characters", {{"Hero.json", AssetKind::Configuration, "{}"}});
    AssetBundleCache::CacheAssetBundle("characters", cached);
    // The folder does not exist, so a loader that went to the disk could not return the cached
    // bundle.
    vg::FileAssetBundleLoader loader("characters", tmp.Path() + "/no-such-folder/");
    loader.Start();
    EXPECT_TRUE(loader.IsDone());
    EXPECT_EQ(loader.GetAssetBundle(), cached);
    // The count is still 1 after the loader has answered from the cache.
    EXPECT_EQ(AssetBundleCache::ReferenceCount("characters"), 1);
}

TEST_F(LoadersTest, AMissingFileRaisesInTheFirstStepBeforeAnyProgress) {
    std::vector<float> progress;
    vg::AssetBundleLoadRequest request("characters", tmp.Path() + "/",
                                       [&](float p) { progress.push_back(p); });
    try {
        // Construction succeeds even though the file is missing; the failure comes out of the
        // first step. ADD_FAILURE is reached when nothing is thrown.
        request.MoveNext();
        ADD_FAILURE() << "no exception";
    } catch (const vg::AssetBundleNetworkException& e) {
        EXPECT_STREQ(e.what(), "Invalid Bundle: characters");
    }
    EXPECT_TRUE(progress.empty());
    // A failed request counts as finished: a further MoveNext returns false and does not throw
    // again.
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.MoveNext());
}

TEST_F(LoadersTest, APresentFileLoadsCachesAndReportsFullProgress) {
    // The file is named exactly like the bundle, without an extension.
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(tmp / "characters", CharactersBundle()));
    std::vector<float> progress;
    vg::AssetBundleLoadRequest request("characters", tmp.Path() + "/",
                                       [&](float p) { progress.push_back(p); });
    // One step is enough for a local file, so the progress callback runs once, with 1.
    EXPECT_FALSE(request.MoveNext());
    EXPECT_EQ(progress, std::vector<float>{1.f});
    ASSERT_TRUE(request.AssetBundle());
    // Asset names are matched without regard to letter case: the bundle lists "Hero.json".
    EXPECT_TRUE(AssetBundleCache::AssetBundleHasAsset("characters", "hero.json"));
}

TEST_F(LoadersTest, SafeRoutineKeepsTheFailureForTheWaitingRoutine) {
    engine::Runtime rt;
    auto* host = engine::Entity::Create("host")->AddComponent<engine::Component>();
    // No bundle file is written in this test, so the request is bound to fail.
    auto request = std::make_shared<vg::AssetBundleLoadRequest>("characters", tmp.Path() + "/");
    auto safe = vg::SafeRoutine::Create(vg::AssetBundleLoadRequest::Run(request));
    bool resumed = false;
    // The lambda captures nothing on purpose. A coroutine copies its parameters into its frame,
    // while captures stay in the lambda object, which is gone at the end of this statement, before
    // the routine has finished.
    host->StartRoutine(
        [](std::shared_ptr<vg::SafeRoutine> s, engine::Component* h, bool* r) -> engine::Routine {
            // The await returns normally although the wrapped request threw. The failure stays in
            // the SafeRoutine until CheckError throws it again with its original type.
            co_await s->Start(*h);
            *r = true;
        }(safe, host, &resumed));
    rt.Step(1 / 60.f);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(safe->HasError());
    EXPECT_THROW(safe->CheckError(), vg::AssetBundleNetworkException);
}

TEST_F(LoadersTest, RemoteDownloadLoadsCachesAndKeepsACopy) {
    FakeServer server;
    server.body = CharactersBundle();
    // Holds the download open so that the first MoveNext finds it unfinished and returns true.
    server.ready = false;
    auto request = vg::AssetBundleLoadRequest(
        "characters", std::make_unique<vg::RemoteAssetBundleDownloader>(
                          "characters", "http://127.0.0.1:1/b/", tmp / "characters_v2", server.Fetcher()));
    EXPECT_TRUE(request.MoveNext());  // still downloading
    server.ready = true;
    EXPECT_FALSE(request.MoveNext());
    EXPECT_EQ(server.urls, std::vector<std::string>{"http://127.0.0.1:1/b/characters"});
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("characters"));
    // The copy holds the downloaded bytes unchanged, under the path given to the downloader and
    // not the bundle name.
    EXPECT_EQ(engine::FileUtil::ReadBytes(tmp / "characters_v2"), server.body);
}

TEST_F(LoadersTest, RemoteFailuresAreReportedNeverLoaded) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> body;
        std::string error;
        const char* reason;
    };
    auto damaged = CharactersBundle();
    // Half of a valid bundle arrives without a transfer error, so the refusal has to come from
    // reading the bundle itself.
    damaged.resize(damaged.size() / 2);
    const std::vector<Case> cases = {{"http error", {}, "HTTP status 404", "HTTP status 404"},
                                     {"damaged body", damaged, "", "refused"},
                                     {"empty body", {}, "", "refused"}};
    for (const auto& c : cases) {
        FakeServer server;
        server.body = c.body;
        // An empty error stands for a transfer that succeeded; the last two cases then depend on
        // the body being refused.
        server.error = c.error;
        vg::AssetBundleLoadRequest request(
            "characters", std::make_unique<vg::RemoteAssetBundleDownloader>("characters", "http://h/",
                                                                            tmp / "copy", server.Fetcher()));
        try {
            request.MoveNext();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const vg::AssetBundleNetworkException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("characters")) << c.name;
        // A refused body must not be written either, or a later run could pick up the bad copy
        // from disk.
        EXPECT_FALSE(engine::FileUtil::Exists(tmp / "copy")) << c.name;
    }
}

TEST_F(LoadersTest, RemoteLoadersRefuseNamesThatLeaveTheFolder) {
    FakeServer server;
    vg::RemoteAssetBundleDownloader loader("../characters", "http://h/", tmp / "copy", server.Fetcher());
    // The name is checked before the fetcher is called, hence no recorded URL. Used without a
    // request, the loader reports the problem through GetError and does not throw.
    loader.Start();
    EXPECT_TRUE(loader.IsDone());
    EXPECT_NE(loader.GetError().find("Invalid Bundle name"), std::string::npos);
    EXPECT_TRUE(server.urls.empty());
}

TEST_F(LoadersTest, TheVersionedCacheFetchesOncePerHash) {
    FakeServer server;
    server.body = CharactersBundle();
    const std::string cacheFolder = tmp / "cache";
    {
        vg::AssetBundleLoadRequest first(
            "characters", std::make_unique<vg::CachedAssetBundleLoader>("characters", "0a1b", "http://h/",
                                                                        cacheFolder, server.Fetcher()));
        EXPECT_FALSE(first.MoveNext());
    }
    // The hash is part of the file name, so bundles of different versions lie side by side in the
    // cache folder.
    EXPECT_TRUE(engine::FileUtil::IsFile(cacheFolder + "/characters_0a1b"));
    // Takes the bundle out of memory, so that the second request has to use the file written by
    // the first.
    AssetBundleCache::UnloadAssetBundle("characters");

    vg::AssetBundleLoadRequest second(
        "characters", std::make_unique<vg::CachedAssetBundleLoader>("characters", "0a1b", "http://h/",
                                                                    cacheFolder, server.Fetcher()));
    EXPECT_FALSE(second.MoveNext());
    // Still the one URL from the first request: the same name and hash were served from the cache
    // folder.
    EXPECT_EQ(server.urls.size(), 1u);
    EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("characters"));

    // A new hash downloads again.
    AssetBundleCache::UnloadAssetBundle("characters");
    vg::AssetBundleLoadRequest third(
        "characters", std::make_unique<vg::CachedAssetBundleLoader>("characters", "ffff", "http://h/",
                                                                    cacheFolder, server.Fetcher()));
    EXPECT_FALSE(third.MoveNext());
    EXPECT_EQ(server.urls.size(), 2u);
}

TEST_F(LoadersTest, AssetAndSceneRequestsFinishOrRefuse) {
    // A null bundle is refused by the constructor, before any step, and the message quotes the
    // asset name because there is no bundle to name.
    try {
        vg::AssetLoadRequest<vg::TextAsset> request(nullptr, "Hero.json");
        ADD_FAILURE() << "no exception";
    } catch (const vg::InvalidAssetBundleException& e) {
        EXPECT_STREQ(e.what(), "Invalid AssetBundle \"Hero.json\" is null");
    }
    vg::AssetLoadRequest<vg::TextAsset> notes(
        assettest::MakeBundle("characters", {{"notes.bytes", AssetKind::RawBytes, "hi"}}), "NOTES.bytes");
    EXPECT_FALSE(notes.MoveNext());
    ASSERT_TRUE(notes.Asset());
    EXPECT_EQ(notes.Asset()->Text(), "hi");

    engine::Runtime rt;
    bool built = false;
    // The callback stands in for the scene's content; the flag shows that a single step of the
    // request built it.
    rt.RegisterScene("GameStartScene", [&](engine::Scene&) { built = true; });
    vg::SceneLoadRequest scene("GameStartScene", true);
    EXPECT_FALSE(scene.MoveNext());
    EXPECT_TRUE(built);
    EXPECT_TRUE(scene.IsLoadSceneAsyncFinished());
}
