#pragma once
// Task<T>: an asynchronous operation whose result, failure or cancellation is visible to
// whoever waits for it. Continuations always run on the main thread, through the dispatcher.
//
// A Task-returning function may be a coroutine (`co_return value;`), starting at once; inside
// it `co_await otherTask` resumes on the main thread. A frame-stepped routine may also
// `co_await task`: it waits, one frame at a time, until the task completes.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Exception.h"
#include "engine/core/Routine.h"

namespace engine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

class TaskCanceledException : public Exception {
public:
    TaskCanceledException() : Exception("A task was canceled.") {}
};

template <class T>
class Task;

namespace detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
    mutable std::mutex mutex;
    TaskStatus status = TaskStatus::Running;
    std::optional<TaskValue<T>> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;

    // Completes once; later attempts are refused. Continuations go to the main thread.
    bool Complete(TaskStatus final, std::optional<TaskValue<T>> v, std::exception_ptr e) {
        std::vector<std::function<void()>> conts;
        {
            std::lock_guard lock(mutex);
            if (status != TaskStatus::Running) return false;
            status = final;
            value = std::move(v);
            error = std::move(e);
            conts.swap(continuations);
        }
        // Completed by a dispatched action: already on the main thread, so the continuations run
        // now instead of a frame later for every level of awaiting.
        Dispatcher& main = Dispatcher::Main();
        bool runNow = main.IsRunningPending();
        for (auto& c : conts) {
            if (!runNow) {
                main.Post(std::move(c));
                continue;
            }
            try {
                c();
            } catch (...) {
                LogCurrentException("task continuation");
            }
        }
        return true;
    }

    void AddContinuation(std::function<void()> c) {
        {
            std::lock_guard lock(mutex);
            if (status == TaskStatus::Running) {
                continuations.push_back(std::move(c));
                return;
            }
        }
        Dispatcher::Main().Post(std::move(c));
    }

    TaskStatus Status() const {
        std::lock_guard lock(mutex);
        return status;
    }
};

struct SuspendedFrame {
    std::coroutine_handle<> handle;
    explicit SuspendedFrame(std::coroutine_handle<> h) : handle(h) {}
    SuspendedFrame(const SuspendedFrame&) = delete;
    SuspendedFrame& operator=(const SuspendedFrame&) = delete;
    ~SuspendedFrame() {
        if (handle) handle.destroy();
    }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        std::exception_ptr e = std::current_exception();
        try {
            std::rethrow_exception(e);
        } catch (const TaskCanceledException&) {
            state->Complete(TaskStatus::Canceled, std::nullopt, nullptr);
        } catch (...) {
            state->Complete(TaskStatus::Faulted, std::nullopt, e);
        }
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    void return_value(T value) { this->state->Complete(TaskStatus::Succeeded, std::move(value), nullptr); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { this->state->Complete(TaskStatus::Succeeded, std::monostate{}, nullptr); }
};

}  // namespace detail

template <class T>
class TaskCompletionSource;

template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    Task() : _state(std::make_shared<State>()) {}
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task FromResult(detail::TaskValue<T> value) {
        auto s = std::make_shared<State>();
        s->Complete(TaskStatus::Succeeded, std::move(value), nullptr);
        return Task(s);
    }
    static Task FromException(std::exception_ptr error) {
        auto s = std::make_shared<State>();
        s->Complete(TaskStatus::Faulted, std::nullopt, std::move(error));
        return Task(s);
    }
    static Task Canceled() {
        auto s = std::make_shared<State>();
        s->Complete(TaskStatus::Canceled, std::nullopt, nullptr);
        return Task(s);
    }

    TaskStatus Status() const { return _state->Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }

    std::exception_ptr Error() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }

    // The result; raises the task's failure, or TaskCanceledException, or an error when the
    // task has not completed yet.
    decltype(auto) Result() const {
        std::lock_guard lock(_state->mutex);
        switch (_state->status) {
            case TaskStatus::Running:
                throw Exception("Task result read before the task completed");
            case TaskStatus::Faulted:
                std::rethrow_exception(_state->error);
            case TaskStatus::Canceled:
                throw TaskCanceledException();
            case TaskStatus::Succeeded:
                break;
        }
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            return static_cast<const T&>(*_state->value);
        }
    }

    // Runs on the main thread once the task completes (next dispatcher pass at the earliest).
    void ContinueWith(std::function<void(const Task&)> continuation) const {
        Task self = *this;
        _state->AddContinuation([self, c = std::move(continuation)] { c(self); });
    }

    struct Awaiter {
        Task task;
        bool await_ready() const { return task.IsCompleted(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            if constexpr (std::is_same_v<P, Routine::promise_type>) {
                RoutineState* s = h.promise().state;
                s->SetWait(RoutineWait::Until);
                s->condition = [t = task] { return t.IsCompleted(); };
            } else {
                // The continuation owns the suspended frame until it runs, so a queue dropped at
                // shutdown frees the frame instead of leaking it.
                auto owner = std::make_shared<detail::SuspendedFrame>(h);
                task._state->AddContinuation([owner] { std::exchange(owner->handle, {}).resume(); });
            }
        }
        decltype(auto) await_resume() const { return task.Result(); }
    };
    Awaiter operator co_await() const { return Awaiter{*this}; }

private:
    template <class>
    friend class TaskCompletionSource;
    std::shared_ptr<State> _state;
};

// The producer side of a task: complete it from any thread.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) {
        return _state->Complete(TaskStatus::Succeeded, std::move(value), nullptr);
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool SetResult() { return _state->Complete(TaskStatus::Succeeded, std::monostate{}, nullptr); }
    bool SetException(std::exception_ptr error) {
        return _state->Complete(TaskStatus::Faulted, std::nullopt, std::move(error));
    }
    bool SetCanceled() { return _state->Complete(TaskStatus::Canceled, std::nullopt, nullptr); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(this->state);
}
}  // namespace detail

}  // namespace engine
