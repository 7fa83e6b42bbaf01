/*
 * Sends real HTTP requests to a loopback server and checks when their completion becomes visible
 * to the thread that steps the runtime. A transfer proceeds on its own, but its completion waits
 * on the main dispatcher until a runtime step runs it, so the tests keep stepping while they wait.
 * Listeners are added before the send, because one added after completion is not called. The final
 * test needs no server and checks the process-wide reachability override instead.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "tests/engine/net/LoopbackServer.h"

using engine::HttpError;
using engine::NetworkReachability;
using engine::Reachability;
using engine::WebRequest;
using testutil::Connection;
using testutil::LoopbackServer;
using testutil::ReceivedRequest;

namespace {

// The condition is tested after each step, so at least one frame runs even if it already holds.
// Each failed check sleeps 2 ms, so giving up takes at least 6000 * 2 ms = 12 s.
bool StepUntil(engine::Runtime& rt, const std::function<bool()>& done) {
    for (int i = 0; i < 6000; ++i) {
        rt.Step(1 / 60.f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

class WebRequestTest : public ::testing::Test {
protected:
    // Declared before the client, so the runtime is built first and destroyed last.
    engine::Runtime rt;
    engine::HttpClient client;
};

}  // namespace

TEST_F(WebRequestTest, CompletionEventRunsOnceOnTheMainThreadWithTheReply) {
    LoopbackServer server([](const ReceivedRequest& r, Connection& c) {
        // Echoing the body and the header lets one text comparison show that both reached the
        // server.
        c.Write(LoopbackServer::Reply(201, r.body + "|" + r.Header("X-Token")));
    });
    auto request = WebRequest::Post(server.Url("/login"), "{\"a\":1}", "application/json");
    request->SetRequestHeader("X-Token", "t1");
    std::vector<std::thread::id> calls;
    std::vector<std::string> order;
    request->AddCompletedListener([&](WebRequest& r) {
        calls.push_back(std::this_thread::get_id());
        order.push_back("first");
        EXPECT_TRUE(r.IsDone());
        EXPECT_EQ(r.ResponseCode(), 201);
    });
    int removed = request->AddCompletedListener([&](WebRequest&) { order.push_back("removed"); });
    request->AddCompletedListener([&](WebRequest&) { order.push_back("second"); });
    // Taking out the middle listener shows that the ones around it still run, in the order they
    // were added.
    request->RemoveCompletedListener(removed);
    EXPECT_FALSE(request->IsDone());
    request->Send(client);
    request->Send(client);  // a second send is ignored
    ASSERT_TRUE(StepUntil(rt, [&] { return request->IsDone(); }));
    // Comparing with a one-element list checks the number of calls and the calling thread at once.
    EXPECT_EQ(calls, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(request->Text(), "{\"a\":1}|t1");
    EXPECT_TRUE(request->Error().empty());
    EXPECT_EQ(server.Received().size(), 1u);

    bool late = false;
    request->AddCompletedListener([&](WebRequest&) { late = true; });
    // The extra frames give a wrongly queued call the chance to run before the flag is checked.
    for (int i = 0; i < 3; ++i) rt.Step(1 / 60.f);
    EXPECT_FALSE(late) << "a listener added after completion is not called";
}

TEST_F(WebRequestTest, DoneIsOnlySeenOnTheMainThreadAfterTheFrame) {
    LoopbackServer server(
        [](const ReceivedRequest&, Connection& c) { c.Write(LoopbackServer::Reply(200, "x")); });
    auto request = WebRequest::Get(server.Url("/"));
    request->Send(client);
    // Even once the transfer has ended, IsDone waits for the dispatcher pass, so whoever polls
    // it on the main thread sees the reply and the event together.
    // The transfer has ended once its completion waits on the main-thread dispatcher.
    auto& dispatcher = engine::Dispatcher::Main();
    // This loop must not step the runtime: a step would run the waiting completion, and the state
    // between transfer end and event could not be observed. It waits for 5000 sleeps of 2 ms,
    // about 10 s, at most.
    for (int i = 0; i < 5000 && dispatcher.PendingCount() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GT(dispatcher.PendingCount(), 0u) << "the transfer never ended";
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntil(rt, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->Text(), "x");
}

TEST_F(WebRequestTest, AbortCompletesWithACanceledReply) {
    // No reply is written, so the transfer is still open when the test aborts it. The sleep ends
    // early when the server stops, so teardown does not wait out the 20 s.
    LoopbackServer server([](const ReceivedRequest&, Connection& c) { c.Sleep(20000); });
    auto request = WebRequest::Get(server.Url("/slow"));
    int completed = 0;
    request->AddCompletedListener([&](WebRequest&) { ++completed; });
    request->Send(client);
    // Waiting until the server has recorded the request makes the abort hit a transfer under way,
    // not one that has yet to connect.
    ASSERT_TRUE(StepUntil(rt, [&] { return !server.Received().empty(); }));
    request->Abort();
    ASSERT_TRUE(StepUntil(rt, [&] { return request->IsDone(); }));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(request->Response().networkError);
    EXPECT_EQ(request->Response().errorKind, HttpError::Canceled);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, RequestDroppedByItsOwnerStillCompletesSafely) {
    LoopbackServer server(
        [](const ReceivedRequest&, Connection& c) { c.Write(LoopbackServer::Reply(200, "x")); });
    // Lives outside the block because the listener writes to it after the local request handle is
    // gone.
    bool completed = false;
    {
        auto request = WebRequest::Get(server.Url("/"));
        // The flag depends on the text, so a call without the reply would leave it false and the
        // wait would fail.
        request->AddCompletedListener([&](WebRequest& r) { completed = r.Text() == "x"; });
        request->Send(client);
    }
    EXPECT_TRUE(StepUntil(rt, [&] { return completed; }));
}

TEST(Reachability, DesktopIsReachableUnlessOverridden) {
    EXPECT_TRUE(Reachability::IsReachable());
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_FALSE(Reachability::IsReachable());
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Reachability::IsReachable());
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Clearing the override brings back the desktop default and keeps the setting from reaching
    // later tests in the process.
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
}
