#pragma once
// The main-thread dispatcher: any thread may queue an action; the main thread runs the
// queued actions in order once per frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
public:
    using Action = std::function<void()>;

    // The process-wide dispatcher the frame drains.
    static Dispatcher& Main();

    void Post(Action action);
    // Runs every action queued before the call; actions queued while it runs wait for the next pass.
    // Returns how many ran.
    size_t RunPending();
    size_t PendingCount() const;
    // True on the thread that is inside this dispatcher's RunPending right now.
    bool IsRunningPending() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Action> _queue;
};

}  // namespace engine
