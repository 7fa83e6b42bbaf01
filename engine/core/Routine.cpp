/*
 * Supplies the suspension side of routines: it links nested coroutines and records what a started
 * routine is waiting for. Each wait instruction fills in the RoutineState, and the scheduler
 * resumes its leaf later. A child shares its parent's state, so a whole chain of nested routines
 * waits as one.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // A child ended: its parent goes on in this same step.
        if (p.state) p.state->leaf = p.parent;
        // Returning the handle resumes the parent directly, without a scheduler pass or a deeper
        // call stack.
        return p.parent;
    }
    // A top routine has nobody to continue, so control goes back to whoever resumed it.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().parent = parent;
    child.promise().state = parent.promise().state;
    // The leaf must point at the child before it starts, because a wait inside it has to resume
    // the child and not its parent.
    if (child.promise().state) child.promise().state->leaf = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    // An exception that escaped the child surfaces at the parent's co_await, where it can be
    // caught. Taking it out of the promise means it is rethrown once.
    if (child && child.promise().error) std::rethrow_exception(std::exchange(child.promise().error, nullptr));
}

bool RoutineHandle::IsRunning() const { return _state && !_state->done && !_state->stopped; }

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    return !awaited || awaited->done || awaited->stopped;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiter) noexcept {
    RoutineState* state = waiter.promise().state;
    // The shared pointer keeps the awaited state alive, while the entry in its waiters is weak, so
    // the two do not own each other.
    state->awaited = awaited;
    state->SetWait(RoutineWait::Routine);
    awaited->waiters.push_back(state->self);
}

RoutineState::~RoutineState() {
    if (top) top.destroy();
}

void RoutineState::SetWait(RoutineWait kind) {
    wait = kind;
    // Frame and pass of the request are stamped so that a wait can be told apart from one set
    // earlier.
    setFrame = Time::FrameCount();
    if (Runtime* rt = Runtime::Current()) setPass = rt->_routinePass;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { h.promise().state->SetWait(RoutineWait::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->SetWait(RoutineWait::ScaledSeconds);
    // The deadline is absolute: 0.5 seconds requested at 10.0 gives 10.5. It is set after SetWait,
    // which leaves this field alone.
    s->until = Time::TimeSinceStart() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->SetWait(RoutineWait::RealSeconds);
    s->until = Time::UnscaledTimeSinceStart() + seconds;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().state->SetWait(RoutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = h.promise().state;
    s->SetWait(RoutineWait::Until);
    s->condition = std::move(predicate);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = h.promise().state;
    s->SetWait(RoutineWait::Until);
    // Waiting while p holds is stored as waiting until !p() holds, so both instructions share one
    // kind of wait.
    s->condition = [p = std::move(predicate)] { return !p(); };
}

}  // namespace engine
