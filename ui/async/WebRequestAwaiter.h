#pragma once
// Lets an asynchronous method await a web request operation:
//   co_await WebRequestAwaiterExtension::GetAwaiter(request);
// Works with any operation that offers IsDone() and OnCompleted(callback), the callback being
// raised on the main thread when the request ends.

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"

namespace vg {

template <class Operation>
concept WebRequestOperation = requires(Operation& op, std::function<void()> callback) {
    { op.IsDone() } -> std::convertible_to<bool>;
    op.OnCompleted(std::move(callback));
};

template <WebRequestOperation Operation>
class WebRequestAwaiter {
public:
    // Subscribes to the operation's completion now; a completion before any continuation is
    // registered calls nothing.
    explicit WebRequestAwaiter(Operation& asyncOperation)
        : _asyncOperation(&asyncOperation), _state(std::make_shared<State>()) {
        asyncOperation.OnCompleted([weak = std::weak_ptr<State>(_state)] {
            // The awaiting method may be gone by the time the request ends.
            if (auto state = weak.lock()) OnRequestCompleted(*state);
        });
    }

    bool IsCompleted() const { return _asyncOperation->IsDone(); }
    // A later call replaces the stored continuation.
    void OnCompleted(std::function<void()> continuation) { _state->continuation = std::move(continuation); }
    // The caller reads status and body from the request itself.
    void GetResult() const {}

    // The coroutine protocol.
    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        if constexpr (std::is_same_v<Promise, engine::Routine::promise_type>) {
            // A frame-stepped routine checks once per frame instead.
            engine::RoutineState* routine = handle.promise().state;
            routine->SetWait(engine::RoutineWait::Until);
            // The completion event, not the operation, which may be gone by then.
            routine->condition = [state = _state] { return state->completed; };
        } else {
            OnCompleted([handle] { handle.resume(); });
        }
    }
    void await_resume() const { GetResult(); }

private:
    struct State {
        std::function<void()> continuation;
        bool completed = false;
    };

    static void OnRequestCompleted(State& state) {
        state.completed = true;
        if (state.continuation) {
            auto continuation = std::exchange(state.continuation, nullptr);
            continuation();
        }
    }

    Operation* _asyncOperation;
    std::shared_ptr<State> _state;
};

struct WebRequestAwaiterExtension {
    template <WebRequestOperation Operation>
    static WebRequestAwaiter<Operation> GetAwaiter(Operation& asyncOperation) {
        return WebRequestAwaiter<Operation>(asyncOperation);
    }
};

}  // namespace vg
