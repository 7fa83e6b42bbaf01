#pragma once
// Calls that run later, on a component's frame-stepped routine.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vg {

struct ComponentExtensions {
    // Fires the method after delay seconds of scaled game time; the call is lost when the
    // component's object is destroyed or deactivated first.
    static engine::RoutineHandle DelayedRun(engine::Component& component, float delay,
                                            std::function<void()> method);
    // The same routine, for the caller to start or wait on.
    static engine::Routine DelayedRunAsync(float delay, std::function<void()> method);
};

}  // namespace vg
