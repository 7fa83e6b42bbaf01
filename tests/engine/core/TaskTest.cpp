/*
 * Covers tasks that are completed on one thread and continued on the main thread. A
 * TaskCompletionSource sets the outcome, often from a worker; callbacks and coroutines waiting on
 * its task are queued for the dispatcher pass, which runs inside Runtime::Step after OnFrame. The
 * tests therefore complete a source, check that nothing has continued yet, step once and check
 * again. Results, faults and cancellation travel the same way through dependent coroutines and
 * into component routines.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it gives StartRoutine a component to run on.
struct Host : Component {};

// rt must stay above host: members are initialised in declaration order, and host's initialiser
// creates an entity in that runtime.
struct TaskTest : ::testing::Test {
    Runtime rt;
    Host* host = Entity::Create("host")->AddComponent<Host>();
};

// Joins before returning, so the callable may capture the caller's locals by reference, and plain
// variables it wrote can be read afterwards without a race.
template <class F>
void OnWorker(F&& f) {
    std::thread worker(std::forward<F>(f));
    worker.join();
}

// The task is taken by value, so the coroutine frame owns its copy while suspended. If the input
// failed or was cancelled, co_await throws and the returned task ends with the same status.
Task<int> PlusOne(Task<int> input) {
    int v = co_await input;
    co_return v + 1;
}

// Awaits through a second coroutine, which makes two hops. The pointers are written after
// resumption, so their targets must outlive the wait.
Task<> Chain(Task<int> input, int* seen, std::thread::id* thread) {
    *seen = co_await PlusOne(input);
    *thread = std::this_thread::get_id();
}

}  // namespace

TEST_F(TaskTest, ResultFromAWorkerReachesTheContinuationOnTheMainThreadInTheDispatcherPass) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    std::thread::id continuationThread;
    int value = 0;
    // Frame numbers start at 0, so -1 means that the continuation has not run.
    long frame = -1;
    task.ContinueWith([&](const Task<int>& t) {
        continuationThread = std::this_thread::get_id();
        value = t.Result();
        frame = Time::FrameCount();
    });
    bool accepted = false;
    OnWorker([&] { accepted = source.SetResult(42); });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(value, 0) << "continuations wait for the dispatcher pass";

    // Samples value during OnFrame of the same step that delivers it. Seeing 0 there and 42 after
    // Step places the dispatcher pass between the two.
    struct AfterFrameReader : Component {
        int* value = nullptr;
        int seen = -1;
        void OnFrame() override { seen = *value; }
    };
    auto* reader = Entity::Create("reader")->AddComponent<AfterFrameReader>();
    reader->value = &value;
    rt.Step(0.1f);
    EXPECT_EQ(reader->seen, 0) << "OnFrame runs before the dispatcher pass";
    EXPECT_EQ(value, 42);
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(continuationThread, std::this_thread::get_id());
    EXPECT_FALSE(source.SetResult(7)) << "a task completes once";
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, FailureAndCancellationAreVisibleAndNeverSuccess) {
    struct Case {
        std::string name;
        std::function<void(TaskCompletionSource<int>&)> complete;
        TaskStatus status;
    };
    const std::vector<Case> cases = {
        {"fault", [](auto& s) { s.SetException(std::make_exception_ptr(std::runtime_error("no network"))); },
         TaskStatus::Faulted},
        {"cancel", [](auto& s) { s.SetCanceled(); }, TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<int> source;
        Task<int> task = source.GetTask();
        // Result() does not block until the task completes; asking too early throws.
        EXPECT_THROW(task.Result(), Exception) << "reading a running task";
        EXPECT_EQ(task.Status(), TaskStatus::Running);
        OnWorker([&] { c.complete(source); });
        EXPECT_EQ(task.Status(), c.status) << c.name;
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsCompletedSuccessfully());
        // A fault or a cancellation uses up the single completion just as a result does, so a late
        // SetResult is refused.
        EXPECT_FALSE(source.SetResult(1)) << c.name;
        if (c.status == TaskStatus::Faulted) {
            EXPECT_TRUE(task.IsFaulted());
            // The stored exception comes back with its original type, not wrapped in an engine
            // type.
            EXPECT_THROW(task.Result(), std::runtime_error);
            ASSERT_TRUE(task.Error());
        } else {
            EXPECT_TRUE(task.IsCanceled());
            EXPECT_THROW(task.Result(), TaskCanceledException);
        }
        // A dependent coroutine task carries the same outcome.
        Task<int> dependent = PlusOne(task);
        rt.Step(0.1f);
        EXPECT_EQ(dependent.Status(), c.status) << c.name;
    }
}

TEST_F(TaskTest, ReadyMadeTasks) {
    EXPECT_EQ(Task<int>::FromResult(5).Result(), 5);
    EXPECT_TRUE(Task<int>::FromException(std::make_exception_ptr(std::logic_error("x"))).IsFaulted());
    EXPECT_TRUE(Task<>::Canceled().IsCanceled());
    // A task without a value still takes an argument here, an empty placeholder written as {}.
    Task<> done = Task<>::FromResult({});
    EXPECT_NO_THROW(done.Result());
}

TEST_F(TaskTest, TaskCoroutinesResumeOnTheMainThreadThroughTheDispatcher) {
    TaskCompletionSource<int> source;
    int seen = 0;
    std::thread::id thread;
    Task<> chain = Chain(source.GetTask(), &seen, &thread);
    EXPECT_FALSE(chain.IsCompleted());
    OnWorker([&] { source.SetResult(9); });
    EXPECT_EQ(seen, 0);
    rt.Step(0.1f);
    // The 9 from the worker becomes 10 in PlusOne, and Chain stores it. Both hops finish within
    // the one Step.
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(chain.IsCompletedSuccessfully());
}

TEST_F(TaskTest, CompletedTaskIsAwaitedWithoutWaiting) {
    int seen = 0;
    std::thread::id thread;
    Task<> chain = Chain(Task<int>::FromResult(1), &seen, &thread);
    // No Step has run: a task coroutine starts when it is called, and awaiting a completed task
    // does not suspend it, so 1 + 1 is stored before Chain returns.
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(chain.IsCompletedSuccessfully());
}

TEST_F(TaskTest, RoutineAwaitsATaskOneFrameAtATime) {
    TaskCompletionSource<std::string> source;
    std::string got;
    long frame = -1;
    // Everything the routine needs is passed as a parameter, which the coroutine frame copies.
    // Captures would live in the lambda object instead.
    auto waiter = [](Task<std::string> t, std::string* out, long* at) -> Routine {
        *out = co_await t;
        *at = Time::FrameCount();
    };
    RoutineHandle h = host->StartRoutine(waiter(source.GetTask(), &got, &frame));
    // Two frames pass with the source still open, and the routine keeps waiting. The result set
    // before the third step is picked up in that step, hence frame 3.
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_TRUE(h.IsRunning());
    std::thread worker([&] { source.SetResult("payload"); });
    worker.join();
    rt.Step(0.1f);
    EXPECT_EQ(got, "payload");
    EXPECT_EQ(frame, 3);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TaskTest, RoutineAwaitingAFailedTaskFailsWithItsError) {
    coretest::LogCapture logs;
    TaskCompletionSource<int> source;
    bool after = false;
    auto waiter = [](Task<int> t, bool* after) -> Routine {
        (void)co_await t;
        *after = true;
    };
    host->StartRoutine(waiter(source.GetTask(), &after));
    source.SetException(std::make_exception_ptr(std::runtime_error("download failed")));
    rt.Step(0.1f);
    // co_await throws inside the routine, so the line after it is skipped. Nobody awaits a routine
    // started this way, and its error shows up in the log.
    EXPECT_FALSE(after);
    EXPECT_TRUE(logs.Contains(LogType::Exception, "download failed"));
}

TEST_F(TaskTest, CompletingFromManyThreadsLetsExactlyOneWin) {
    TaskCompletionSource<int> source;
    std::atomic<int> winners{0};
    std::vector<std::thread> threads;
    // Odd indexes try to set a result and even ones to cancel, four threads each. Which call wins
    // is left to chance, so the test checks only that one did and that the task completed.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            if (i % 2 ? source.SetResult(i) : source.SetCanceled()) ++winners;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_TRUE(source.GetTask().IsCompleted());
}

// Uses no fixture because the runtime has to be destroyed halfway through the test, while the
// source lives on.
TEST(TaskTeardownTest, AwaitingCoroutineIsFreedWhenItsContinuationIsDropped) {
    auto guard = std::make_shared<int>(0);
    auto holder = [](Task<int> t, std::shared_ptr<int> keep) -> Task<> {
        (void)keep;
        (void)co_await t;
    };
    TaskCompletionSource<int> source;
    {
        Runtime rt;
        Task<> waiting = holder(source.GetTask(), guard);
        // One reference is guard itself, the other the keep parameter stored in the suspended
        // coroutine's frame.
        EXPECT_EQ(guard.use_count(), 2);
        OnWorker([&] { source.SetResult(1); });
        // The runtime goes before the dispatcher pass that would resume the coroutine.
    }
    // Back to 1 means that the frame was destroyed along with the dropped continuation; a leaked
    // frame would still hold its reference.
    EXPECT_EQ(guard.use_count(), 1);
}
