// Runtime: the routine scheduler (starting, stopping and resuming routines each frame).
#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Component* host, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    // A null host is allowed: such a routine belongs to no component and ends only by finishing,
    // failing or being stopped.
    if (host && (!host->_entity->ActiveInHierarchy() || host->IsDestroyPending())) {
        Log::Error("Coroutine couldn't be started because the game object '" + host->GetName() +
                   "' is inactive!");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->self = state;
    state->host = host;
    state->hasHost = host != nullptr;
    state->name = std::move(name);
    state->top = routine.Release();
    state->top.promise().state = state.get();
    state->leaf = state->top;
    // Listed before its first run, so StopRoutinesOf can find it if its own code deactivates the
    // host.
    _routines.push_back(state);
    // Runs up to the first wait right here, before the caller gets the handle, which may therefore
    // already refer to a finished routine.
    Resume(state);
    return RoutineHandle(state);
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
    auto& state = handle.State();
    if (!state || state->done || state->stopped) return;
    state->stopped = true;
    // A running routine cannot have its frame destroyed under it; Resume does that once control
    // comes back.
    if (!state->running && state->top) {
        state->top.destroy();
        state->top = {};
        state->leaf = {};
    }
    // Whoever waited on it goes on.
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters)
        if (auto ws = w.lock())
            if (ws->wait == RoutineWait::Routine && ws->awaited == state) Resume(ws);
}

void Runtime::StopRoutinesOf(const Component* host) {
    // Stopping a routine can resume waiters that start new ones, so the size is read each round
    // and the state is held by a copy.
    for (size_t i = 0; i < _routines.size(); ++i) {
        auto state = _routines[i];
        // Routines whose host no longer exists are stopped too, whichever host was asked for.
        if (state->hasHost && (state->host.Get() == host || !state->host)) StopRoutine(RoutineHandle(state));
    }
}

size_t Runtime::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& r : _routines)
        if (!r->done && !r->stopped) ++n;
    return n;
}

void Runtime::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->stopped || state->running || !state->leaf) return;
    // The old wait is cleared before resuming, since the routine sets its next one while it runs.
    // If it sets none, None lets it go on in the next frame.
    state->wait = RoutineWait::None;
    state->awaited.reset();
    state->condition = nullptr;
    state->running = true;
    state->leaf.resume();
    state->running = false;
    if (state->stopped) {
        if (state->top) {
            state->top.destroy();
            state->top = {};
            state->leaf = {};
        }
        return;
    }
    // The leaf is what gets resumed, but the routine is over only when the top frame is done.
    if (state->top.done()) FinishRoutine(state);
}

void Runtime::FinishRoutine(const std::shared_ptr<RoutineState>& state) {
    // An error is logged with the routine's name and host, for example "routine Fade on Door", and
    // not rethrown; waiters go on as after a normal end.
    state->done = true;
    if (std::exception_ptr error = state->top.promise().error) {
        ExceptionText text = DescribeException(error);
        std::string where = state->name.empty() ? std::string("routine") : "routine " + state->name;
        if (state->hasHost && state->host) where += " on " + state->host->GetName();
        Log::Exception(text.message, text.stack + "  in " + where + "\n");
    }
    state->top.destroy();
    state->top = {};
    state->leaf = {};
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters)
        if (auto ws = w.lock())
            if (ws->wait == RoutineWait::Routine && ws->awaited == state) Resume(ws);
}

void Runtime::RunRoutines(bool endOfFrame) {
    // Step makes two passes per frame, so this number tells them apart where the frame count
    // cannot.
    ++_routinePass;
    long frame = Time::FrameCount();
    // Routines started during the pass have already had their first run and wait for a later pass.
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> s = _routines[i];
        if (s->done || s->stopped || s->running) continue;
        if (s->hasHost) {
            Component* host = s->host.Get();
            if (!host || !host->_entity->ActiveInHierarchy()) {
                StopRoutine(RoutineHandle(s));
                continue;
            }
        }
        bool ready = false;
        try {
            switch (s->wait) {
                case RoutineWait::None:
                    // A routine with setFrame 10 is not ready in frame 10 but is in frame 11, so
                    // it cannot go twice in one frame when a waker resumed it earlier in this
                    // pass.
                    ready = !endOfFrame && frame > s->setFrame;
                    break;
                case RoutineWait::NextFrame:
                    ready = !endOfFrame && frame > s->setFrame;
                    break;
                case RoutineWait::ScaledSeconds:
                    ready = !endOfFrame && frame > s->setFrame && Time::TimeSinceStart() >= s->until;
                    break;
                case RoutineWait::RealSeconds:
                    ready = !endOfFrame && frame > s->setFrame && Time::UnscaledTimeSinceStart() >= s->until;
                    break;
                case RoutineWait::EndOfFrame:
                    // A wait whose setPass equals the current pass holds until the end-of-frame
                    // pass of a later frame.
                    ready = endOfFrame && s->setPass < _routinePass;
                    break;
                case RoutineWait::Until:
                    // The order matters: the condition is called only in the main pass and only
                    // from the frame after setFrame.
                    ready = !endOfFrame && frame > s->setFrame && s->condition();
                    break;
                case RoutineWait::Routine:
                    // Ending routines wake their waiters directly; this catches a wait on one that
                    // had already ended. It needs no new frame.
                    ready = !endOfFrame && (!s->awaited || s->awaited->done || s->awaited->stopped);
                    break;
            }
        } catch (...) {
            LogCurrentException("routine wait condition");
            StopRoutine(RoutineHandle(s));
            continue;
        }
        if (ready) Resume(s);
    }
    // The one place where entries are erased, which keeps indexes valid in the loop above and in
    // StopRoutinesOf. A running entry stays until its Resume has returned.
    std::erase_if(_routines, [](auto& s) { return (s->done || s->stopped) && !s->running; });
}

}  // namespace engine
