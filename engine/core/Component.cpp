/*
 * Connects a component to its entity, for transform, name and active state, and to the runtime,
 * which runs its routines and hears of enabled changes.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::GetTransform() const { return _entity->GetTransform(); }
const std::string& Component::GetName() const { return _entity->GetName(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Told after the flag is stored, and only on a real change. With no current runtime, just the
    // flag changes.
    if (Runtime* rt = Runtime::Current()) rt->OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _created && _entity && _entity->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return Runtime::Get().StartRoutine(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle) { Runtime::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { Runtime::Get().StopRoutinesOf(this); }

}  // namespace engine
