#include "engine/core/Dispatcher.h"

#include <exception>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace engine {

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
        actions.swap(_queue);
    }
    // One failing action must not stop the others queued beside it.
    for (auto& action : actions) {
        try {
            action();
        } catch (...) {
            LogCurrentException("dispatched action");
        }
    }
    return actions.size();
}

size_t Dispatcher::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void Dispatcher::Clear() {
    std::lock_guard lock(_mutex);
    _queue.clear();
}

}  // namespace engine
