#pragma once
// A component belongs to one entity and receives the lifecycle calls of the frame.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Entity;
class Transform;
class Runtime;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Entity& GetEntity() const { return *_entity; }
    Transform& GetTransform() const;
    const std::string& GetName() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, created and on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a frame-stepped routine hosted by this component; its first step runs now.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle. OnCreate runs when the component first lives on an active entity (for
    // components made by a builder: once the builder has set their fields), then OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnLowMemory() {}

private:
    friend class Entity;
    friend class Runtime;
    Entity* _entity = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledCalled = false;         // OnEnable ran and OnDisable has not
    size_t _registryIndex = size_t(-1);  // its slot in the runtime's component list
};

}  // namespace engine
