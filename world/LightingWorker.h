#pragma once
// The one thread that runs lighting passes, one at a time, in the order they were asked for.
// The pending count is what the world reports as "lighting running".

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vg {

class LightingWorker {
public:
    using Job = std::function<void()>;

    LightingWorker() = default;
    ~LightingWorker() { Stop(); }
    LightingWorker(const LightingWorker&) = delete;
    LightingWorker& operator=(const LightingWorker&) = delete;

    // Queues a pass; the thread starts on first use.
    void Enqueue(Job job);
    // Blocks until every queued pass has finished. Safe to call from the worker (returns at once).
    void WaitIdle();
    // Drops passes not yet started, finishes the running one and joins the thread.
    void Stop();

    bool Busy() const { return _pending.load(std::memory_order_acquire) > 0; }
    bool OnWorkerThread() const { return std::this_thread::get_id() == _threadId.load(); }

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    bool _stop = false;
    std::atomic<int> _pending{0};
    std::atomic<std::thread::id> _threadId{};
    std::thread _thread;
};

}  // namespace vg
