#include "ui/pooling/RoutineQueue.h"

#include <exception>
#include <utility>

#include "ui/extensions/ArgumentException.h"

namespace vg {

// The place a runner takes in the queue. It is given back however the runner ends: normally,
// by a failure of the wrapped routine, or by being stopped with its host.
struct RoutineQueue::Place {
    std::weak_ptr<RoutineQueue*> queue;
    bool held = false;

    explicit Place(std::weak_ptr<RoutineQueue*> q) : queue(std::move(q)) {
        if (auto self = queue.lock()) {
            ++(*self)->_numActive;
            held = true;
        }
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { Release(); }

    void Release() {
        if (!held) return;
        held = false;
        if (auto self = queue.lock()) --(*self)->_numActive;
    }
};

RoutineQueue::RoutineQueue(uint32_t maxActive, Starter routineStarter)
    : _maxActive(maxActive),
      _routineStarter(std::move(routineStarter)),
      _self(std::make_shared<RoutineQueue*>(this)) {
    if (maxActive == 0) throw ArgumentException("Must be at least one", "maxActive");
}

void RoutineQueue::Run(engine::Routine routine) {
    if (_numActive < _maxActive && _queue.empty()) {
        _routineStarter(Runner(_self, std::move(routine)));
    } else {
        _queue.push_back(std::move(routine));
        // Places freed by runners stopped with their host are taken up here, oldest first.
        StartQueued();
    }
}

void RoutineQueue::StartQueued() {
    while (_numActive < _maxActive && !_queue.empty()) {
        engine::Routine next = std::move(_queue.front());
        _queue.pop_front();
        _routineStarter(Runner(_self, std::move(next)));
    }
}

engine::Routine RoutineQueue::Runner(std::weak_ptr<RoutineQueue*> queue, engine::Routine routine) {
    Place place(queue);
    std::exception_ptr failure;
    try {
        co_await std::move(routine);
    } catch (...) {
        // A failed routine still gives its place back; the engine logs the failure below.
        failure = std::current_exception();
    }
    place.Release();
    if (auto self = queue.lock()) (*self)->StartQueued();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vg
