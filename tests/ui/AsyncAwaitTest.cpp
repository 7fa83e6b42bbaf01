/*
 * Tests how coroutines wait for tasks and web requests. There are two kinds of coroutine here:
 * routines, which a component starts and the runtime advances once per frame, and async methods
 * returning a Task, which resume inside the completion call. The task tests start a routine on the
 * fixture's host, complete the task from outside and read the outcome from a shared record. The
 * request tests drive a fake request by hand, either through a coroutine or by calling the awaiter
 * directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "ui/async/AsyncAwaitTaskExtensions.h"
#include "ui/async/WebRequestAwaiter.h"

namespace {

using vg::AsyncAwaitTaskExtensions;

// Exists because a routine is started on a component.
struct Host : engine::Component {};

struct WaitRecord {
    int steps = 0;  // steps of the waiting routine that ran before the wait ended
    bool finished = false;
    bool sawCanceled = false;
    std::string caught;
};

// Counts its own steps by waiting through a child that polls the task.
engine::Routine Waiter(engine::Task<int> task, WaitRecord* record) {
    // A faulted task throws from this wait, so the lines below are skipped and `finished` stays
    // false.
    co_await AsyncAwaitTaskExtensions::AsIEnumerator(task);
    // The runtime is new for a test, so the frame count at the end of the wait is the number of
    // frames it took: 0 for a task that was already complete.
    record->steps = static_cast<int>(engine::Time::FrameCount());
    record->sawCanceled = task.IsCanceled();
    record->finished = true;
}

// The wait sits inside the try block, so the failure is caught in the routine, which then runs on
// to its end.
engine::Routine CatchingWaiter(engine::Task<int> task, WaitRecord* record) {
    try {
        co_await AsyncAwaitTaskExtensions::AsIEnumerator(task);
    } catch (const std::runtime_error& e) {
        record->caught = e.what();
    }
    record->finished = true;
}

class AsyncAwaitTest : public ::testing::Test {
protected:
    void Step() { rt.Step(1 / 60.0f); }
    // Declared before `host` because members are initialised in this order and the entity needs a
    // running runtime.
    engine::Runtime rt;
    Host* host = engine::Entity::Create("Host")->AddComponent<Host>();
    WaitRecord record;
};

TEST_F(AsyncAwaitTest, TaskCompletingAfterThreeFramesYieldsThreeTimesThenEnds) {
    engine::TaskCompletionSource<int> source;
    // Yields in the start step and frames 1 and 2; the task completes during frame 2.
    engine::RoutineHandle handle = host->StartRoutine(Waiter(source.GetTask(), &record));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(record.finished);
        Step();
    }
    // Completing the task does not resume the routine; it notices at its next poll, in the third
    // step.
    source.SetResult(42);
    EXPECT_FALSE(record.finished);
    Step();
    EXPECT_TRUE(record.finished);
    EXPECT_EQ(record.steps, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AsyncAwaitTest, CompletedTaskEndsTheWaitInItsFirstStep) {
    host->StartRoutine(Waiter(engine::Task<int>::FromResult(1), &record));
    // No frame has run: StartRoutine itself carries the routine up to its first real wait, and
    // here there is none.
    EXPECT_TRUE(record.finished);
    EXPECT_EQ(record.steps, 0);
}

TEST_F(AsyncAwaitTest, FaultedTaskRaisesItsFailureInTheWaitingRoutine) {
    std::vector<std::string> exceptions;
    int hook = engine::Log::AddHook([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Exception) exceptions.push_back(m);
    });
    engine::TaskCompletionSource<int> source;
    engine::RoutineHandle handle = host->StartRoutine(Waiter(source.GetTask(), &record));
    Step();
    source.SetException(std::make_exception_ptr(std::runtime_error("backend down")));
    Step();
    engine::Log::RemoveHook(hook);
    // The failure leaves the routine uncaught, which ends it and logs the message once as an
    // exception.
    EXPECT_FALSE(record.finished) << "the routine stops at the wait";
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(exceptions, (std::vector<std::string>{"backend down"}));
}

TEST_F(AsyncAwaitTest, WaitingRoutineCanCatchTheTaskFailure) {
    host->StartRoutine(CatchingWaiter(
        engine::Task<int>::FromException(std::make_exception_ptr(std::runtime_error("refused"))), &record));
    EXPECT_TRUE(record.finished);
    EXPECT_EQ(record.caught, "refused");
}

TEST_F(AsyncAwaitTest, CancelledTaskEndsTheWaitNormallyAndReadsAsCancelled) {
    engine::TaskCompletionSource<int> source;
    host->StartRoutine(Waiter(source.GetTask(), &record));
    // Unlike a failure, a cancellation does not throw, so the routine goes on and can ask the task
    // about it.
    source.SetCanceled();
    Step();
    EXPECT_TRUE(record.finished);
    EXPECT_TRUE(record.sawCanceled);
}

TEST_F(AsyncAwaitTest, TaskCompletedOnAnotherThread) {
    engine::TaskCompletionSource<int> source;
    host->StartRoutine(Waiter(source.GetTask(), &record));
    // The thread works on its own copy of the source, which completes the same task. Joining
    // before the step makes sure that the poll sees the result.
    std::thread worker([source]() mutable { source.SetResult(7); });
    worker.join();
    Step();
    EXPECT_TRUE(record.finished);
}

// A web request operation as the network layer offers it: done flag and completion event.
struct FakeRequest {
    bool done = false;
    std::vector<std::function<void()>> completed;
    bool IsDone() const { return done; }
    void OnCompleted(std::function<void()> handler) { completed.push_back(std::move(handler)); }
    void Finish() {
        // Set before the handlers run, so a coroutine resumed by one finds the request done.
        done = true;
        for (auto& h : completed) h();
    }
};

// The coroutine keeps a reference and a pointer, so the request and `stage` must outlive it. Stage
// 1 means it reached the wait, 2 that it got past it.
engine::Task<int> SendAsync(FakeRequest& request, int* stage) {
    *stage = 1;
    co_await vg::WebRequestAwaiterExtension::GetAwaiter(request);
    *stage = 2;
    co_return 200;
}

TEST(WebRequestAwaiter, AsyncMethodResumesWhenTheRequestCompletes) {
    engine::Runtime rt;
    FakeRequest request;
    int stage = 0;
    engine::Task<int> task = SendAsync(request, &stage);
    EXPECT_EQ(stage, 1);
    EXPECT_FALSE(task.IsCompleted());
    // Resumes the method within this call, with no frame step.
    request.Finish();
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(task.Result(), 200);
}

TEST(WebRequestAwaiter, RequestDoneBeforeAwaitingContinuesAtOnce) {
    engine::Runtime rt;
    FakeRequest request;
    // Set directly, without calling handlers, as for a request that ended earlier.
    request.done = true;
    int stage = 0;
    engine::Task<int> task = SendAsync(request, &stage);
    EXPECT_EQ(stage, 2);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(WebRequestAwaiter, CompletionBeforeAContinuationCallsNothing) {
    FakeRequest request;
    auto awaiter = vg::WebRequestAwaiterExtension::GetAwaiter(request);
    EXPECT_FALSE(awaiter.IsCompleted());
    request.Finish();
    EXPECT_TRUE(awaiter.IsCompleted());
    int calls = 0;
    // A continuation handed over after the end is not run, so a caller has to ask IsCompleted
    // first.
    awaiter.OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(WebRequestAwaiter, LaterContinuationReplacesTheEarlierOne) {
    FakeRequest request;
    auto awaiter = vg::WebRequestAwaiterExtension::GetAwaiter(request);
    std::vector<std::string> calls;
    awaiter.OnCompleted([&] { calls.push_back("first"); });
    // The awaiter holds one continuation at a time.
    awaiter.OnCompleted([&] { calls.push_back("second"); });
    request.Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(WebRequestAwaiter, RequestEndingAfterTheAwaiterIsGoneIsHarmless) {
    FakeRequest request;
    int calls = 0;
    {
        auto awaiter = vg::WebRequestAwaiterExtension::GetAwaiter(request);
        awaiter.OnCompleted([&] { ++calls; });
    }
    // The request still holds whatever handler the awaiter registered, and that must not reach the
    // destroyed awaiter or its continuation.
    request.Finish();
    EXPECT_EQ(calls, 0);
}

engine::Routine RoutineAwaitingRequest(FakeRequest* request, bool* resumed) {
    co_await vg::WebRequestAwaiterExtension::GetAwaiter(*request);
    *resumed = true;
}

TEST(WebRequestAwaiter, FrameSteppedRoutineResumesInTheFrameAfterCompletion) {
    engine::Runtime rt;
    Host* host = engine::Entity::Create("Host")->AddComponent<Host>();
    FakeRequest request;
    bool resumed = false;
    host->StartRoutine(RoutineAwaitingRequest(&request, &resumed));
    rt.Step(0.1f);
    EXPECT_FALSE(resumed);
    request.Finish();
    // Completion merely makes the routine ready; being frame-stepped, it waits for the next step,
    // unlike the async method above.
    EXPECT_FALSE(resumed);
    rt.Step(0.1f);
    EXPECT_TRUE(resumed);
}

}  // namespace
