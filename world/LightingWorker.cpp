/*
 * Runs jobs one after another on a single thread that the first Enqueue starts. The mutex guards
 * the queue and the stop flag, and the atomic count covers queued and running jobs together, so it
 * reaches zero only once the last job has returned. Stop takes dropped jobs off that count and
 * lets a running job end.
 */
#include "world/LightingWorker.h"

#include "engine/core/Exception.h"

namespace vg {

void LightingWorker::Enqueue(Job job) {
    std::lock_guard lock(_mutex);
    if (_stop) return;
    _pending.fetch_add(1, std::memory_order_acq_rel);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) {
        _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
}

void LightingWorker::WaitIdle() {
    if (OnWorkerThread()) return;
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _pending.load(std::memory_order_acquire) == 0; });
}

void LightingWorker::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        _pending.fetch_sub(static_cast<int>(_jobs.size()), std::memory_order_acq_rel);
        _jobs.clear();
        _wake.notify_all();
    }
    if (_thread.joinable() && !OnWorkerThread()) _thread.join();
    std::lock_guard lock(_mutex);
    _idle.notify_all();
}

void LightingWorker::Run() {
    _threadId.store(std::this_thread::get_id());
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
            // Jobs still queued are run first; an empty queue after waking means Stop was called.
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try {
            job();
        } catch (...) {
            engine::LogCurrentException("lighting pass");
        }
        // Reached even when the job threw, so WaitIdle is not left waiting on a failed pass.
        std::lock_guard lock(_mutex);
        _pending.fetch_sub(1, std::memory_order_acq_rel);
        if (_pending.load(std::memory_order_acquire) == 0) _idle.notify_all();
    }
}

}  // namespace vg
