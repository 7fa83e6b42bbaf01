#pragma once
// Frame-stepped routines: C++20 coroutines that the runtime resumes once per frame step.
//
//   Routine Blink(Image& img) {
//       for (int i = 0; i < 3; ++i) { img.SetVisible(!img.Visible()); co_await WaitForSeconds(0.5f); }
//   }
//   component.StartRoutine(Blink(img));
//
// A routine's first step runs inside StartRoutine. It can wait for the next frame, for
// seconds of scaled or real time, for the end of the frame, until a condition holds, for
// another routine (`co_await Child()`: the child starts at once and the parent resumes in
// the same step in which the child ends), for a started routine's handle, and for a Task.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct RoutineState;

enum class RoutineWait { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, Routine };

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() & { return ChildAwaiter{_handle}; }
    ChildAwaiter operator co_await() && { return ChildAwaiter{_handle}; }

private:
    Handle _handle;
};

// A started routine. Empty handles are allowed and read as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    bool IsEmpty() const { return !_state; }
    const std::shared_ptr<RoutineState>& State() const { return _state; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a._state == b._state; }

    // Awaiting a handle waits until that routine ends or is stopped.
    struct Awaiter {
        std::shared_ptr<RoutineState> awaited;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle waiter) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    std::shared_ptr<RoutineState> _state;
};

// The book-keeping of one started routine; owned by the runtime's scheduler.
struct RoutineState {
    Ref<Component> host;
    bool hasHost = false;
    Routine::Handle top;
    Routine::Handle leaf;  // the innermost routine, the one to resume
    RoutineWait wait = RoutineWait::None;
    double until = 0;
    long setFrame = 0;
    long setPass = 0;
    std::function<bool()> condition;  // Until
    std::shared_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to end
    std::weak_ptr<RoutineState> self;
    bool running = false;  // inside a resume right now
    bool done = false;
    bool stopped = false;
    std::string name;

    ~RoutineState();
    void SetWait(RoutineWait kind);
};

// Wait instructions.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits (from the next frame on) until the predicate holds; checked once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
