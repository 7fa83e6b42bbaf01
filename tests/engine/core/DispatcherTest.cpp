/*
 * Checks a queue that takes actions from any thread and runs them on the thread that calls
 * RunPending, which returns how many it ran. Separate tests cover order, actions posted during a
 * pass, exceptions and clearing.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Dispatcher.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

TEST(DispatcherTest, ActionsFromManyThreadsRunOnceEachInOrderPerThread) {
    Dispatcher dispatcher;
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);  // touched by the main thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // `t` and `i` are captured by value, because the action runs after the loop has moved
            // on.
            for (int i = 0; i < kEach; ++i) dispatcher.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    size_t ran = 0;
    // Drain while the producers are still posting, as the frame would.
    while (ran < static_cast<size_t>(kThreads * kEach)) ran += dispatcher.RunPending();
    for (auto& th : threads) th.join();
    // The loop ends once 4000 actions are counted; a further one here would mean something was
    // queued twice.
    EXPECT_EQ(dispatcher.RunPending(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST(DispatcherTest, ActionsPostedWhileRunningWaitForTheNextPass) {
    Dispatcher dispatcher;
    std::vector<std::string> order;
    dispatcher.Post([&] {
        order.push_back("first");
        dispatcher.Post([&] { order.push_back("posted while running"); });
    });
    dispatcher.Post([&] { order.push_back("second"); });
    // The pass runs just the two actions queued at its start, so an action that posts itself again
    // cannot keep it from ending.
    EXPECT_EQ(dispatcher.RunPending(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    dispatcher.RunPending();
    EXPECT_EQ(order.back(), "posted while running");
}

TEST(DispatcherTest, AFailingActionIsLoggedAndTheOthersStillRun) {
    coretest::LogCapture logs;
    Dispatcher dispatcher;
    int ran = 0;
    dispatcher.Post([&] { ++ran; });
    dispatcher.Post([] { throw std::runtime_error("callback failed"); });
    dispatcher.Post([&] { ++ran; });
    // The exception must not leave this call, or the third action would be lost and the test would
    // fail.
    dispatcher.RunPending();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(logs.Contains(LogType::Exception, "callback failed"));
}

TEST(DispatcherTest, ClearDropsWhatIsQueued) {
    Dispatcher dispatcher;
    int ran = 0;
    dispatcher.Post([&] { ++ran; });
    dispatcher.Clear();
    EXPECT_EQ(dispatcher.RunPending(), 0u);
    EXPECT_EQ(ran, 0);
}
