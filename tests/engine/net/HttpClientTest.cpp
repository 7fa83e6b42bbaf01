/*
 * Runs HttpClient against a LoopbackServer inside the test process, so replies, stalls and broken
 * connections are produced on demand. Transfers proceed on worker threads, but continuations are
 * delivered only when the runtime steps a frame, which is why most tests go through Await. The
 * server handler decides the reply, and the list of received requests shows what really went over
 * the wire. The HTTPS tests add a certificate made once for the suite and a CA file setting that
 * is shared by the whole process.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "tests/engine/net/LoopbackServer.h"

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Task;
using testutil::Connection;
using testutil::LoopbackServer;
using testutil::ReceivedRequest;

namespace {

// Steps frames until the condition holds; bounded so a hang fails instead of blocking.
bool StepUntil(engine::Runtime& rt, const std::function<bool()>& done) {
    // With a 2 ms sleep per round this gives up after at least 12 seconds. The frame is stepped
    // before the condition is tested, so a condition that depends on a continuation can turn true
    // in the same round.
    for (int i = 0; i < 6000; ++i) {
        rt.Step(1 / 60.f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Waits for the task's continuation on the main thread and returns the reply it saw.
HttpResponse Await(engine::Runtime& rt, const Task<HttpResponse>& task) {
    // Shared, so a completion arriving after a failed wait touches nothing freed.
    auto got = std::make_shared<std::optional<HttpResponse>>();
    task.ContinueWith([got](const Task<HttpResponse>& t) { *got = t.Result(); });
    EXPECT_TRUE(StepUntil(rt, [&] { return got->has_value(); })) << "no completion";
    // After a failed wait this falls back to a default reply, so the caller's checks still run and
    // report instead of reading an empty optional.
    return got->value_or(HttpResponse{});
}

void ReplyWith(int status, std::string body, engine::HttpHeaders headers, Connection& c) {
    c.Write(LoopbackServer::Reply(status, body, headers));
}

class HttpClientTest : public ::testing::Test {
protected:
    // The CA file is set through a static call, not on one client, so without this reset a test's
    // setting would carry over into the next test.
    void TearDown() override { HttpClient::SetCaFile(""); }
    engine::Runtime rt;
    // Declared after the runtime and therefore destroyed before it, so the client ends its
    // transfers while the runtime still exists.
    HttpClient client;
};

}  // namespace

TEST_F(HttpClientTest, GetSendsHeadersAndReturnsStatusHeadersAndBody) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) {
        ReplyWith(200, "hello", {{"X-Reply", "yes"}, {"Content-Type", "text/plain"}}, c);
    });
    auto reply =
        Await(rt, client.Get(server.Url("/path/file.txt?q=1"), {{"X-Custom", "abc"}, {"Accept", "*/*"}}));
    EXPECT_FALSE(reply.networkError) << reply.error;
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "hello");
    EXPECT_EQ(reply.Header("x-reply"), "yes") << "header names compare without case";
    // The handler does not set this header; LoopbackServer::Reply adds it from the body size, 5
    // for "hello".
    EXPECT_EQ(reply.Header("Content-Length"), "5");
    EXPECT_FALSE(reply.HasHeader("X-Missing"));

    auto seen = server.Received();
    // Must be an ASSERT, since the lines below index the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/path/file.txt?q=1");
    EXPECT_EQ(seen[0].Header("X-Custom"), "abc");
    EXPECT_EQ(seen[0].Header("Range"), "") << "no range unless asked";
}

TEST_F(HttpClientTest, PostSendsTheRawBodyByteForByte) {
    LoopbackServer server([](const ReceivedRequest& r, Connection& c) {
        ReplyWith(200, r.body, {{"X-Echo-Type", r.Header("Content-Type")}}, c);
    });
    std::string body;
    // 7 shares no factor with 256, so each run of 256 bytes contains every byte value once. The
    // size also exceeds the server's 16384-byte read buffer, so the body has to be put together
    // from many reads.
    for (int i = 0; i < 300000; ++i) body.push_back(static_cast<char>(i * 7 % 256));  // zeros included
    auto reply = Await(rt, client.Post(server.Url("/echo"), body, "application/octet-stream"));
    ASSERT_FALSE(reply.networkError) << reply.error;
    EXPECT_EQ(reply.body.size(), body.size());
    // Compared as a bool, so a mismatch does not print 300000 raw bytes.
    EXPECT_TRUE(reply.body == body);
    EXPECT_EQ(reply.Header("X-Echo-Type"), "application/octet-stream");
    auto seen = server.Received();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    // The server sends no interim 100 reply, so a client that asked for one would hold back its
    // body until it gave up waiting.
    EXPECT_EQ(seen[0].Header("Expect"), "") << "no 100-continue round trip";

    auto empty = Await(rt, client.Post(server.Url("/echo"), "", "text/plain"));
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(server.Received().back().Header("Content-Length"), "0");
}

TEST_F(HttpClientTest, MethodsReachTheServerAsGiven) {
    LoopbackServer server([](const ReceivedRequest& r, Connection& c) {
        // A reply to HEAD carries no body by the rules of HTTP. The other methods get their name
        // and body echoed, so PUT with "data" returns "PUT:data".
        ReplyWith(200, r.method == "HEAD" ? "" : r.method + ":" + r.body, {}, c);
    });
    struct Case {
        const char* method;
        const char* body;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"GET", "", "GET:"}, {"PUT", "data", "PUT:data"}, {"DELETE", "", "DELETE:"}, {"HEAD", "", ""}};
    for (const auto& c : cases) {
        HttpRequest request;
        request.method = c.method;
        request.url = server.Url("/m");
        request.body = c.body;
        auto reply = Await(rt, client.Send(request));
        EXPECT_EQ(reply.status, 200) << c.method << ": " << reply.error;
        EXPECT_EQ(reply.body, c.expected) << c.method;
        EXPECT_EQ(server.Received().back().method, c.method);
    }
}

TEST_F(HttpClientTest, RangeStartAsksForTheRestOfTheFile) {
    LoopbackServer server([](const ReceivedRequest& r, Connection& c) {
        // The status depends on the header having arrived, so the 206 below already shows that the
        // range was sent.
        ReplyWith(r.Header("Range").empty() ? 200 : 206, "tail", {}, c);
    });
    HttpRequest request;
    request.url = server.Url("/big.bin");
    request.rangeStart = 1234;
    auto reply = Await(rt, client.Send(request));
    EXPECT_EQ(reply.status, 206);
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(server.Received().at(0).Header("Range"), "bytes=1234-");
}

TEST_F(HttpClientTest, StatusCodesAreRepliesNotNetworkErrors) {
    struct Case {
        int status;
        bool success;
        bool httpError;
    };
    // 304 is neither a success nor an HTTP error, so the two predicates are not opposites. 204 and
    // 304 have no body by definition, hence the empty body in the handler.
    const std::vector<Case> cases = {
        {204, true, false}, {404, false, true}, {500, false, true}, {304, false, false}};
    for (const auto& c : cases) {
        // A fresh server for each case, because the handler refers to the loop variable. The
        // server's destructor joins its thread at the end of the round, before that reference
        // could go stale.
        LoopbackServer server([&](const ReceivedRequest&, Connection& conn) {
            ReplyWith(c.status, c.status == 204 || c.status == 304 ? "" : "page", {}, conn);
        });
        auto reply = Await(rt, client.Get(server.Url("/x")));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_FALSE(reply.networkError) << c.status << ": " << reply.error;
        EXPECT_EQ(reply.IsSuccess(), c.success) << c.status;
        EXPECT_EQ(reply.IsHttpError(), c.httpError) << c.status;
        EXPECT_TRUE(reply.error.empty()) << c.status;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOnlyTheFinalHeadersKept) {
    LoopbackServer server([](const ReceivedRequest& r, Connection& c) {
        // The location is a bare path, so the client must resolve it against the same host and
        // port. Each reply closes its connection, so the second hop arrives as a separate request
        // and the server counts two.
        if (r.target == "/old")
            ReplyWith(302, "moved", {{"Location", "/new"}, {"X-Hop", "first"}}, c);
        else
            ReplyWith(200, "final", {{"X-Final", "1"}}, c);
    });
    auto reply = Await(rt, client.Get(server.Url("/old")));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "final");
    EXPECT_EQ(reply.Header("X-Final"), "1");
    EXPECT_FALSE(reply.HasHeader("X-Hop"));
    EXPECT_EQ(server.Received().size(), 2u);
}

TEST_F(HttpClientTest, ConnectionRefusedIsANetworkError) {
    auto reply = Await(rt, client.Get(fmt::format("http://127.0.0.1:{}/", testutil::ClosedPort())));
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.errorKind, HttpError::ConnectionFailed) << reply.error;
    EXPECT_FALSE(reply.error.empty());
    // No status line was ever received, so the status stays 0. The stalled body test shows the
    // contrast, where it is 200 despite the failure.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.IsSuccess());
}

TEST_F(HttpClientTest, ServerThatNeverAnswersHitsTheRequestTimeout) {
    // Far longer than the 300 ms limit, so only the timeout can end the wait. The sleep is cut
    // short when the server stops, so the test does not last 20 seconds.
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { c.Sleep(20000); });
    HttpRequest request;
    request.url = server.Url("/slow");
    request.timeoutMs = 300;
    auto reply = Await(rt, client.Send(request));
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.errorKind, HttpError::Timeout) << reply.error;
    EXPECT_EQ(reply.status, 0);
}

TEST_F(HttpClientTest, StalledBodyHitsTheReadTimeoutAndKeepsTheStatus) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) {
        // Written by hand because Reply would announce the true length. The head promises 100
        // bytes, 10 follow, and then the connection stays open but silent.
        c.Write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
        c.Sleep(20000);
    });
    HttpRequest request;
    request.url = server.Url("/stall");
    // The total limit is set well above the read limit, so a quick timeout can only come from the
    // 300 ms without data.
    request.timeoutMs = 10000;
    request.readTimeoutMs = 300;
    auto reply = Await(rt, client.Send(request));
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.errorKind, HttpError::Timeout) << reply.error;
    EXPECT_EQ(reply.status, 200) << "the server did answer";
    EXPECT_FALSE(reply.IsSuccess());
}

TEST_F(HttpClientTest, BodyShorterThanAnnouncedIsAFailure) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) {
        // The handler returns after 5 of the 100 bytes and the server then closes the connection.
        // The client sees an early end rather than silence, so the kind is Other and not Timeout.
        c.Write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
    });
    auto reply = Await(rt, client.Get(server.Url("/cut")));
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.errorKind, HttpError::Other) << reply.error;
    EXPECT_FALSE(reply.IsSuccess());
}

TEST_F(HttpClientTest, UnsafeOrInvalidRequestsAreRefusedBeforeSending) {
    // Would answer 200 to anything that got through. It is there so that the final check on the
    // received list can show that nothing was sent.
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { ReplyWith(200, "", {}, c); });
    struct Case {
        const char* name;
        std::function<void(HttpRequest&)> edit;
    };
    const std::vector<Case> cases = {
        {"header value with a line break",
         [](HttpRequest& r) {
             // Sent as it stands, the line break would end this header and turn the rest into a
             // second one.
             r.headers = {{"X-A", "1\r\nX-Injected: 2"}};
         }},
        {"header name with a space",
         [](HttpRequest& r) {
             r.headers = {{"Bad Name", "1"}};
         }},
        {"method with a space", [](HttpRequest& r) { r.method = "GET /evil"; }},
        {"file URL", [](HttpRequest& r) { r.url = "file:///etc/passwd"; }},
        {"empty URL", [](HttpRequest& r) { r.url = ""; }},
        {"URL with a line break", [&](HttpRequest& r) { r.url = server.Url("/a\r\nX: y"); }},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        // Every case starts from a valid request and changes one thing, so a refusal can be put
        // down to that change.
        request.url = server.Url("/");
        c.edit(request);
        auto reply = Await(rt, client.Send(request));
        EXPECT_TRUE(reply.networkError) << c.name;
        EXPECT_EQ(reply.errorKind, HttpError::InvalidRequest) << c.name << ": " << reply.error;
    }
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(HttpClientTest, CancelStopsATransferInFlight) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { c.Sleep(20000); });
    HttpRequest request;
    request.url = server.Url("/slow");
    auto task = client.Send(request);
    // Waits until the server has recorded the request, so the cancel reaches a transfer that is
    // under way and not one that has yet to start.
    ASSERT_TRUE(StepUntil(rt, [&] { return !server.Received().empty(); }));
    request.cancel.Cancel();  // the copy the client holds shares the flag
    auto reply = Await(rt, task);
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.errorKind, HttpError::Canceled) << reply.error;
}

TEST_F(HttpClientTest, DestroyingTheClientStopsAndJoinsItsTransfers) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { c.Sleep(20000); });
    // Lives outside the block so that it outlasts the client; optional because it gets its value
    // only inside.
    std::optional<Task<HttpResponse>> task;
    {
        HttpClient local;
        task = local.Send(HttpRequest{.url = server.Url("/slow")});
        ASSERT_TRUE(StepUntil(rt, [&] { return !server.Received().empty(); }));
        EXPECT_EQ(local.ActiveTransfers(), 1u);
    }
    // Checked before any further frame is stepped: completion has to come from the destructor
    // itself. The continuation is still delivered afterwards, through the runtime in Await.
    ASSERT_TRUE(task->IsCompleted()) << "the worker was joined before the client went away";
    auto reply = Await(rt, *task);
    EXPECT_EQ(reply.errorKind, HttpError::Canceled);
}

TEST_F(HttpClientTest, StreamedBodyGoesToTheReaderWithTheStatus) {
    std::string big(200000, 'z');
    LoopbackServer server([&](const ReceivedRequest&, Connection& c) { ReplyWith(200, big, {}, c); });
    HttpRequest request;
    request.url = server.Url("/file");
    std::string collected;  // written by the worker only, read after completion
    long seenStatus = 0;
    // Called on the worker thread, so it may touch the locals only because the test reads them
    // after Await has seen the completion. Returning true asks for more data.
    request.onData = [&](const HttpResponse& head, std::string_view piece) {
        seenStatus = head.status;
        collected.append(piece);
        return true;
    };
    auto reply = Await(rt, client.Send(request));
    EXPECT_FALSE(reply.networkError) << reply.error;
    // Pieces handed to the reader are not also gathered in the reply.
    EXPECT_TRUE(reply.body.empty());
    EXPECT_EQ(collected, big);
    EXPECT_EQ(seenStatus, 200);

    // Returning false ends the transfer, and it is reported with the same kind as an explicit
    // cancel.
    request.onData = [](const HttpResponse&, std::string_view) { return false; };
    auto stopped = Await(rt, client.Send(request));
    EXPECT_TRUE(stopped.networkError);
    EXPECT_EQ(stopped.errorKind, HttpError::Canceled);
}

TEST_F(HttpClientTest, OversizedBodyIsRefused) {
    LoopbackServer server(
        [](const ReceivedRequest&, Connection& c) { ReplyWith(200, std::string(5000, 'x'), {}, c); });
    HttpRequest request;
    request.url = server.Url("/");
    request.maxBodyBytes = 1000;
    auto reply = Await(rt, client.Send(request));
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.errorKind, HttpError::Other);
    // An upper bound and not an exact size: the reply may keep part of the body, but never more
    // than the limit of the 5000 bytes sent.
    EXPECT_LE(reply.body.size(), 1000u);
}

TEST_F(HttpClientTest, ContinuationRunsOnTheMainThreadOnlyWhenTheFrameRuns) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { ReplyWith(200, "ok", {}, c); });
    auto task = client.Get(server.Url("/"));
    bool ran = false;
    std::thread::id ranOn;
    task.ContinueWith([&](const Task<HttpResponse>&) {
        ran = true;
        ranOn = std::this_thread::get_id();
    });
    // Waits without stepping frames, for about 10 seconds at most. StepUntil would not do here,
    // because its frames would run the continuation that must be seen not to have run yet.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(ran) << "nothing runs before the dispatcher pass";
    rt.Step(1 / 60.f);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(task.Result().body, "ok");
}

TEST_F(HttpClientTest, ManyTransfersAtOnceAllComplete) {
    LoopbackServer server([](const ReceivedRequest& r, Connection& c) { ReplyWith(200, r.target, {}, c); });
    std::vector<Task<HttpResponse>> tasks;
    // The server handles one connection at a time, so the others wait in its listen queue, which
    // is asked to hold 16. Each target has its own number, so a reply given to the wrong task
    // would show.
    for (int i = 0; i < 8; ++i) tasks.push_back(client.Get(server.Url("/n" + std::to_string(i))));
    for (int i = 0; i < 8; ++i) {
        // Awaited in starting order, whatever order they finish in. This relies on a continuation
        // still running when it is added to a task that has already completed.
        auto reply = Await(rt, tasks[static_cast<size_t>(i)]);
        EXPECT_EQ(reply.body, "/n" + std::to_string(i)) << reply.error;
    }
}

// --- TLS: verification is always on ---

class HttpsTest : public HttpClientTest {
protected:
    // One key and certificate serve the whole suite. Servers receive a raw pointer to it, which
    // stays valid until the suite is torn down.
    static void SetUpTestSuite() {
        cert = std::make_unique<testutil::TestCertificate>(testutil::TestCertificate::Make());
    }
    static void TearDownTestSuite() { cert.reset(); }
    void TearDown() override {
        // The base class drops the CA setting first, so it never names a file that has already
        // been deleted.
        HttpClientTest::TearDown();
        if (!_caFile.empty()) std::filesystem::remove(_caFile);
    }
    std::string WriteCaFile() {
        // An unset or empty variable falls back to /tmp. The process id in the name keeps test
        // processes running side by side from overwriting each other's file.
        const char* root = std::getenv("VG_TEST_TMP");
        std::filesystem::path dir = std::filesystem::path(root && *root ? root : "/tmp") / "net";
        std::filesystem::create_directories(dir);
        auto path = dir / fmt::format("ca-{}.pem", ::getpid());
        // The temporary stream is closed at the end of this statement, so the content is fully
        // written before the path is handed out.
        std::ofstream(path) << cert->certPem;
        _caFile = path.string();
        return _caFile;
    }
    static inline std::unique_ptr<testutil::TestCertificate> cert;
    std::string _caFile;
};

TEST_F(HttpsTest, UnknownCertificateIsRefused) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { ReplyWith(200, "secret", {}, c); },
                          cert.get());
    auto reply = Await(rt, client.Get(server.Url("/")));
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.errorKind, HttpError::Tls) << reply.error;
    EXPECT_TRUE(reply.body.empty());
    // The handshake fails before the server reads a request, so there is nothing for it to record.
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(HttpsTest, ConfiguredCaFileIsTrustedAndTheHostStillChecked) {
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { ReplyWith(200, "secret", {}, c); },
                          cert.get());
    // The certificate is self-signed and marked as a CA, so it can act as its own root here.
    HttpClient::SetCaFile(WriteCaFile());
    auto reply = Await(rt, client.Get(server.Url("/")));
    EXPECT_FALSE(reply.networkError) << reply.error;
    EXPECT_EQ(reply.body, "secret");

    // Same server and certificate, but the name asked for is not the one it was made for.
    auto wrongHost = Await(rt, client.Get(fmt::format("https://localhost:{}/", server.Port())));
    EXPECT_TRUE(wrongHost.networkError);
    EXPECT_EQ(wrongHost.errorKind, HttpError::Tls) << wrongHost.error;

    HttpClient::SetCaFile("/nonexistent/ca.pem");
    auto badFile = Await(rt, client.Get(server.Url("/")));
    EXPECT_TRUE(badFile.networkError) << "a missing CA file must not mean no verification";
    EXPECT_EQ(badFile.errorKind, HttpError::Tls) << badFile.error;
}
