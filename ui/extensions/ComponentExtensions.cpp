#include "ui/extensions/ComponentExtensions.h"

#include "engine/core/ActionExtensions.h"

namespace vg {

engine::RoutineHandle ComponentExtensions::DelayedRun(engine::Component& component, float delay,
                                                      std::function<void()> method) {
    return component.StartRoutine(DelayedRunAsync(delay, std::move(method)), "DelayedRun");
}

engine::Routine ComponentExtensions::DelayedRunAsync(float delay, std::function<void()> method) {
    co_await engine::WaitForSeconds(delay);
    ActionExtensions::Fire(method);
}

}  // namespace vg
