/*
 * Actions gather in a queue under a mutex, and RunPending takes the whole batch and runs it on the
 * calling thread.
 */
#include "engine/core/Dispatcher.h"

#include <exception>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
thread_local const Dispatcher* t_running = nullptr;
}  // namespace

Dispatcher& Dispatcher::Main() {
    static Dispatcher dispatcher;
    return dispatcher;
}

void Dispatcher::Post(Action action) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

size_t Dispatcher::RunPending() {
    std::vector<Action> actions;
    {
        std::lock_guard lock(_mutex);
        // The swap empties the queue in one step, so actions run without the lock held and may
        // call Post themselves.
        actions.swap(_queue);
    }
    const Dispatcher* outer = t_running;
    t_running = this;
    // One failing action must not stop the others queued beside it.
    for (auto& action : actions) {
        try {
            action();
        } catch (...) {
            LogCurrentException("dispatched action");
        }
    }
    // Restoring the earlier value keeps an outer pass marked as running after an action has
    // started a nested one.
    t_running = outer;
    return actions.size();
}

size_t Dispatcher::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

bool Dispatcher::IsRunningPending() const {
    return t_running == this;
}

void Dispatcher::Clear() {
    std::lock_guard lock(_mutex);
    _queue.clear();
}

}  // namespace engine
