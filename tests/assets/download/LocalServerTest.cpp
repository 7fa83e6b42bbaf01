#include <gtest/gtest.h>

#include "DownloadTestSupport.h"
#include "engine/net/HttpClient.h"

using namespace std::chrono_literals;

namespace {

class LocalServerTest : public dltest::ServerFixture {
protected:
    engine::HttpResponse Get(const std::string& path, engine::HttpHeaders headers = {},
                             std::optional<std::uint64_t> rangeStart = {}, int timeoutMs = 5000) {
        engine::HttpRequest request;
        request.url = server.BaseUrl() + path;
        request.headers = std::move(headers);
        request.rangeStart = rangeStart;
        request.timeoutMs = timeoutMs;
        request.readTimeoutMs = timeoutMs;
        return engine::HttpClient::Perform(request);
    }
};

}  // namespace

TEST_F(LocalServerTest, PicksAFreePortAndRecordsEveryRequest) {
    EXPECT_GT(server.Port(), 0);
    vg::LocalServer second;
    vg::AssetFileRoutes::Mount(second, Served());
    ASSERT_TRUE(second.Start(0));
    EXPECT_NE(second.Port(), server.Port());

    Serve("bundles/theme-0-common_v1", "abc");
    EXPECT_EQ(Get("/bundles/theme-0-common_v1").status, 200);
    EXPECT_EQ(Get("/bundles/none").status, 404);
    EXPECT_EQ(Get("/bundles/theme-0-common_v1", {}, 1).status, 206);
    const auto records = server.Requests();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].path, "/bundles/theme-0-common_v1");
    EXPECT_EQ(records[0].status, 200);
    EXPECT_EQ(records[1].status, 404);
    EXPECT_EQ(records[2].Header("Range"), "bytes=1-");
    EXPECT_TRUE(second.Requests().empty());
}

TEST_F(LocalServerTest, RoutesPlugInBesideTheFileRoutesAndFaultsApplyToThemToo) {
    vg::LocalServer api;
    api.Route("POST", "/api/echo/(\\w+)", [](const vg::ServerRequest& r) {
        vg::ServerResponse response;
        response.contentType = "text/plain";
        response.body = r.matches.at(1) + ":" + r.body;
        return response;
    });
    ASSERT_TRUE(api.Start(0));
    engine::HttpRequest post;
    post.method = "POST";
    post.url = api.BaseUrl() + "/api/echo/coins";
    post.body = "12";
    EXPECT_EQ(engine::HttpClient::Perform(post).body, "coins:12");
    post.method = "GET";
    post.body.clear();
    EXPECT_EQ(engine::HttpClient::Perform(post).status, 405);

    api.AddFault("/api/echo/coins", {.status = 503});
    post.method = "POST";
    EXPECT_EQ(engine::HttpClient::Perform(post).status, 503);
    EXPECT_EQ(engine::HttpClient::Perform(post).status, 200) << "a fault applies as often as it was told";

    api.AddFault("/api/echo/coins", {.status = 500, .times = 2});
    api.AddFault("/api/echo/coins", {.status = 429, .times = -1});
    std::vector<long> statuses;
    for (int i = 0; i < 4; ++i) statuses.push_back(engine::HttpClient::Perform(post).status);
    EXPECT_EQ(statuses, (std::vector<long>{500, 500, 429, 429})) << "faults of a path apply in order";
    api.ClearFaults();
    EXPECT_EQ(engine::HttpClient::Perform(post).status, 200);
}

TEST_F(LocalServerTest, FileRoutesAnswerRangesAndValidators) {
    const std::string body = dltest::Content(5000);
    Serve("textures/sky.png", body);
    const std::string etag = vg::AssetFileRoutes::ETagOf(body);

    auto whole = Get("/textures/sky.png");
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, body);
    EXPECT_EQ(whole.Header("Content-Length"), "5000");
    EXPECT_EQ(whole.Header("ETag"), etag);
    EXPECT_EQ(whole.Header("Content-Type"), "image/png");

    struct Case {
        const char* name;
        engine::HttpHeaders headers;
        std::optional<std::uint64_t> from;
        long status;
        std::string body;
        std::string contentRange;
    };
    const std::vector<Case> cases = {
        {"open range", {}, 1000, 206, body.substr(1000), "bytes 1000-4999/5000"},
        {"closed range", {{"Range", "bytes=10-19"}}, {}, 206, body.substr(10, 10), "bytes 10-19/5000"},
        {"matching If-Range", {{"If-Range", etag}}, 4000, 206, body.substr(4000), "bytes 4000-4999/5000"},
        {"stale If-Range", {{"If-Range", "\"other\""}}, 4000, 200, body, ""},
        {"past the end", {}, 5000, 416, "", "bytes */5000"},
        {"several ranges", {{"Range", "bytes=0-1,5-6"}}, {}, 200, body, ""},
    };
    for (const auto& c : cases) {
        auto r = Get("/textures/sky.png", c.headers, c.from);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, c.body) << c.name;
        EXPECT_EQ(r.Header("Content-Range"), c.contentRange) << c.name;
    }

    for (const char* path : {"/../secret", "/textures/../../x", "/%2e%2e/x"})
        EXPECT_EQ(Get(path).status, 404) << path;
}

TEST_F(LocalServerTest, InjectedFaultsShapeTheAnswer) {
    const std::string body = dltest::Content(20000);
    const std::string changed = dltest::Content(20000, 7);
    Serve("html5_games/Race.zip", body);
    struct Case {
        const char* name;
        vg::ServerFault fault;
        std::optional<std::uint64_t> from;
        long status;
        bool networkError;
        std::string body;  // checked when there is no error
        std::string contentLength;
    };
    const Case cases[] = {
        {"cut mid-body", {.cutAfterBytes = 7000}, {}, 200, true, "", ""},
        {"wrong length", {.extraLength = 100}, {}, 200, true, "", ""},
        {"no length", {.noContentLength = true}, {}, 200, false, body, ""},
        {"no length, cut", {.cutAfterBytes = 5000, .noContentLength = true}, {}, 200, true, "", ""},
        {"200 to a range", {.ignoreRange = true}, 100, 200, false, body, "20000"},
        {"changed file", {.body = changed}, {}, 200, false, changed, "20000"},
        {"forced status", {.status = 500}, {}, 500, false, "", "0"},
        {"forced 2xx", {.status = 204}, {}, 204, false, "", "0"},
        {"delay", {.delay = 50ms}, {}, 200, false, body, "20000"},
        {"pieces", {.pieceBytes = 3000, .pieceDelay = 5ms}, {}, 200, false, body, "20000"},
    };
    for (const auto& c : cases) {
        server.AddFault("/html5_games/Race.zip", c.fault);
        auto r = Get("/html5_games/Race.zip", {}, c.from);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.networkError, c.networkError) << c.name << ": " << r.error;
        if (!c.networkError) {
            EXPECT_EQ(r.body, c.body) << c.name;
            EXPECT_EQ(r.Header("Content-Length"), c.contentLength) << c.name;
        }
        // The fault was used up: the next request is served plainly.
        EXPECT_EQ(Get("/html5_games/Race.zip").body, body) << c.name;
    }
}

TEST_F(LocalServerTest, AHangEndsOnTheClientsTimeOutAndStopWakesIt) {
    Serve("bundles/slow", "x");
    server.AddFault("/bundles/slow", {.hang = true});
    auto r = Get("/bundles/slow", {}, {}, 200);
    EXPECT_EQ(r.errorKind, engine::HttpError::Timeout);

    server.AddFault("/bundles/slow", {.hangAfterBytes = 0});
    r = Get("/bundles/slow", {}, {}, 200);
    EXPECT_EQ(r.errorKind, engine::HttpError::Timeout);
    // Both stalled answers are still waiting; stopping must not wait for their limit.
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
}
