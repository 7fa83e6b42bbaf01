/*
 * Drives the frame and the life of components and entities. A component enters the registry in
 * RegisterComponent, gets OnCreate and OnEnable at once or when the outermost BuildScope ends,
 * OnStart in the next RunStarts that finds it active, and leaves through TearDownComponent and
 * ForgetComponent. Step advances the clock in Time::Current(), runs the phases, frees what Destroy
 * queued and then performs pending scene loads. Callbacks may re-enter the runtime, so passes work
 * on copies or indexes, and freed components leave null slots until Step closes them. What a
 * callback or system throws is caught and logged, so the rest still run.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Dispatcher.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Runtimes nest: the newest is current and its destructor hands back to _previous, so they
    // must be destroyed in reverse order of creation.
    _previous = g_current;
    g_current = this;
    Time::Current() = Time::State{};
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _activeScene = _scenes.back().get();
}

Runtime::~Runtime() {
    // Routines first: their frames may refer to components. Free the frames now, since a
    // handle held elsewhere would otherwise keep them (and what they hold) past the runtime.
    for (auto& r : _routines) {
        r->stopped = true;
        if (r->top) r->top.destroy();
        r->top = {};
        r->leaf = {};
    }
    _routines.clear();
    for (auto& scene : _scenes) UnloadSceneNow(scene.get());
    _scenes.clear();
    UnloadSceneNow(_persistent.get());
    // OnDisable and OnDestroy calls during the unloads may have started routines; drop those as
    // well.
    _routines.clear();
    Dispatcher::Main().Clear();
    // Last, so that callbacks run by the teardown still reach this runtime through Get().
    g_current = _previous;
}

Runtime* Runtime::Current() {
    return g_current;
}

Runtime& Runtime::Get() {
    if (!g_current) throw Exception("No engine runtime exists");
    return *g_current;
}

// ---------------------------------------------------------------- the frame

void Runtime::Step(float deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    Time::State& t = Time::Current();
    t.unscaledDelta = deltaSeconds;
    // Only the scaled values follow timeScale: 0.1 s at a timeScale of 0.5 gives a delta of 0.05
    // and an unscaledDelta of 0.1.
    t.delta = deltaSeconds * t.timeScale;
    t.time += t.delta;
    t.unscaledTime += deltaSeconds;
    t.frameCount += 1;
    // From here on LoadScene and UnloadScene only queue, so no scene is swapped out under a
    // running pass.
    _inFrame = true;

    RunSystems(FramePhase::Input);
    RunStarts();

    _fixedAccumulator += t.delta;
    int steps = 0;
    float frameDelta = t.delta;
    // The remainder carries over: with a fixedDelta of 0.02, an empty accumulator and a delta of
    // 0.05, two steps run and about 0.01 stays. A delta of 0.5 stops after eight steps (0.16 s)
    // and the other 0.34 s is dropped below.
    while (_fixedAccumulator >= t.fixedDelta && steps < kMaxFixedStepsPerFrame) {
        // Code in a fixed step reads the step length as delta; the frame's own value is put back
        // after the loop.
        t.delta = t.fixedDelta;
        RunComponents(&Component::OnFixedStep);
        RunSystems(FramePhase::FixedStep);
        _fixedAccumulator -= t.fixedDelta;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) _fixedAccumulator = 0;  // never spiral after a long stall
    t.delta = frameDelta;

    RunComponents(&Component::OnFrame);
    Dispatcher::Main().RunPending();
    RunRoutines(false);
    RunComponents(&Component::OnAfterFrame);
    RunSystems(FramePhase::Render);
    RunRoutines(true);
    RunDestroyQueue();
    // Cleared before the loads, because PerformSceneLoad drains the loads a builder requested only
    // outside a frame.
    _inFrame = false;

    RunPendingLoads();

    // Close the gaps freed components left in the registry.
    size_t out = 0;
    for (Component* c : _components)
        if (c) {
            // The stored index must follow the move, or ForgetComponent would miss the slot: [A,
            // null, B] becomes [A, B] and B's index goes from 2 to 1.
            c->_registryIndex = out;
            _components[out++] = c;
        }
    _components.resize(out);
}

void Runtime::AddSystem(FramePhase phase, std::string name, System system) {
    // Names are unique across all phases, so adding one again replaces the old system and puts it
    // last in the order.
    RemoveSystem(name);
    _systems.push_back({phase, std::move(name), std::move(system)});
}

void Runtime::RemoveSystem(const std::string& name) {
    std::erase_if(_systems, [&](const NamedSystem& s) { return s.name == name; });
}

void Runtime::RunSystems(FramePhase phase) {
    // One removed during the pass still runs in it; one added waits for the next pass of its
    // phase.
    auto systems = _systems;  // a system may add or remove systems
    for (auto& s : systems) {
        if (s.phase != phase) continue;
        try {
            s.system();
        } catch (...) {
            LogCurrentException(s.name);
        }
    }
}

void Runtime::RunStarts() {
    std::vector<Component*> pending;
    // Taking the list first means that components registered by an OnStart land in the emptied
    // _pendingStart and wait for the next Step.
    pending.swap(_pendingStart);
    for (Component* c : pending) {
        if (!c) continue;
        if (c->_started || c->IsDestroyPending()) continue;
        if (!c->IsActiveAndEnabled()) {
            // Stays queued, so OnStart comes in the first later Step that finds the component
            // active and enabled.
            _pendingStart.push_back(c);
            continue;
        }
        c->_started = true;
        try {
            c->OnStart();
        } catch (...) {
            LogCurrentException("OnStart");
        }
    }
}

void Runtime::RunComponents(void (Component::*call)()) {
    // Counted once, so components created during the pass are left for a later one.
    size_t count = _components.size();
    for (size_t i = 0; i < count && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || !c->_started || c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
        try {
            (c->*call)();
        } catch (...) {
            LogCurrentException(c->GetName());
        }
    }
}

// Unlike RunComponents, this does not ask for _started, so components still waiting for OnStart
// are told too. The size is read anew each round, so components added by a callback are reached in
// the same pass.
void Runtime::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            c->OnApplicationPause(paused);
        } catch (...) {
            LogCurrentException("OnApplicationPause");
        }
    }
}

void Runtime::SendApplicationFocus(bool focused) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            c->OnApplicationFocus(focused);
        } catch (...) {
            LogCurrentException("OnApplicationFocus");
        }
    }
}

void Runtime::SendLowMemory() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            c->OnLowMemory();
        } catch (...) {
            LogCurrentException("OnLowMemory");
        }
    }
}

// ---------------------------------------------------------------- components

Runtime::BuildScope::BuildScope(Runtime& runtime) : _runtime(runtime) {
    ++_runtime._buildDepth;
}

Runtime::BuildScope::~BuildScope() {
    if (--_runtime._buildDepth > 0) return;
    // Awaken what the builder made, in the order it was made, now that its fields are set.
    while (!_runtime._pendingAwake.empty()) {
        auto pending = std::move(_runtime._pendingAwake);
        _runtime._pendingAwake.clear();
        // Refs, because one OnCreate may free another component of the batch, and ForgetComponent
        // cannot null entries in this local list.
        std::vector<Ref<Component>> refs(pending.begin(), pending.end());
        for (auto& ref : refs)
            if (Component* c = ref.Get()) _runtime.AwakenIfActive(c);
    }
}

void Runtime::RegisterComponent(Component* component) {
    component->_registryIndex = _components.size();
    _components.push_back(component);
    // Queued even when inactive; RunStarts decides when its turn has come.
    _pendingStart.push_back(component);
    if (_buildDepth > 0) {
        _pendingAwake.push_back(component);
    } else {
        AwakenIfActive(component);
    }
}

void Runtime::ForgetComponent(Component* component) {
    StopRoutinesOf(component);
    // Its own slot: forgetting stays constant time, so tearing a scene down is linear.
    if (const size_t i = component->_registryIndex; i < _components.size() && _components[i] == component) {
        // Nulled, not erased, so a RunComponents pass in progress keeps its indexes.
        _components[i] = nullptr;
    } else {
        for (auto& c : _components)
            if (c == component) c = nullptr;
    }
    component->_registryIndex = size_t(-1);
    for (auto& c : _pendingStart)
        if (c == component) c = nullptr;
    for (auto& c : _pendingAwake)
        if (c == component) c = nullptr;
}

void Runtime::AwakenIfActive(Component* c) {
    if (c->_created || !c->_entity->ActiveInHierarchy()) return;
    // Set before the call so that re-entry cannot run OnCreate twice. It stays set if OnCreate
    // throws, so the component still gets OnEnable and later OnDestroy.
    c->_created = true;
    try {
        c->OnCreate();
    } catch (...) {
        LogCurrentException("OnCreate");
    }
    // Tested afresh, since OnCreate may have disabled or destroyed the component, deactivated its
    // entity, or already brought on OnEnable.
    if (c->_enabled && !c->_enabledCalled && !c->IsDestroyPending() && c->_entity->ActiveInHierarchy())
        CallEnable(*c);
}

void Runtime::CallEnable(Component& c) {
    // Remembers that an OnDisable is owed; CallDisable clears it before its callback, so the two
    // calls stay paired.
    c._enabledCalled = true;
    try {
        c.OnEnable();
    } catch (...) {
        LogCurrentException("OnEnable");
    }
}

void Runtime::CallDisable(Component& c) {
    c._enabledCalled = false;
    try {
        c.OnDisable();
    } catch (...) {
        LogCurrentException("OnDisable");
    }
}

void Runtime::OnEntityActivated(Entity& entity) {
    if (!entity.ActiveInHierarchy()) return;
    std::vector<Ref<Component>> comps(entity._components.begin(), entity._components.end());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c) continue;
        if (!entity.ActiveInHierarchy()) return;  // a callback deactivated it again
        if (!c->_created) {
            // Inside a builder it waits, like the builder's own components, for the scope's end.
            if (_buildDepth == 0)
                AwakenIfActive(c);
            else
                _pendingAwake.push_back(c);
        } else if (c->_enabled && !c->_enabledCalled) {
            CallEnable(*c);
        }
    }
    std::vector<Entity*> children;
    for (auto& child : entity._children) children.push_back(child.get());
    for (Entity* child : children)
        if (child->_activeSelf) OnEntityActivated(*child);
}

void Runtime::OnEntityDeactivated(Entity& entity) {
    std::vector<Ref<Component>> comps(entity._components.begin(), entity._components.end());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c) continue;
        if (entity.ActiveInHierarchy()) return;  // a callback activated it again
        // Deactivation ends the routines for good; reactivating does not bring them back.
        // Disabling only the component leaves them running.
        StopRoutinesOf(c);
        if (c->_enabledCalled) CallDisable(*c);
    }
    std::vector<Entity*> children;
    for (auto& child : entity._children) children.push_back(child.get());
    // A child whose own flag is off was inactive already and has nothing to be told.
    for (Entity* child : children)
        if (child->_activeSelf) OnEntityDeactivated(*child);
}

void Runtime::OnComponentEnabledChanged(Component& c) {
    // Nothing is sent yet in these cases; AwakenIfActive or OnEntityActivated reads _enabled when
    // the time comes.
    if (!c._created || !c._entity->ActiveInHierarchy()) return;
    if (c._enabled && !c._enabledCalled) CallEnable(c);
    if (!c._enabled && c._enabledCalled) CallDisable(c);
}

// ---------------------------------------------------------------- destruction

void Runtime::Destroy(Object* object) {
    if (!object || object->IsDestroyPending()) return;
    object->MarkDestroyPending();
    if (auto* e = dynamic_cast<Entity*>(object)) {
        // Everything below goes with it.
        std::vector<Entity*> stack{e};
        while (!stack.empty()) {
            Entity* cur = stack.back();
            stack.pop_back();
            cur->MarkDestroyPending();
            for (auto& c : cur->_components) c->MarkDestroyPending();
            for (auto& child : cur->_children) stack.push_back(child.get());
        }
    }
    // Only the top object is queued, as freeing it takes the subtree along. Its life token sits at
    // the same index in _destroyLives, so RunDestroyQueue can skip an object freed before its
    // turn.
    _destroyQueue.push_back(object);
    _destroyLives.push_back(object->LifeToken());
}

void Runtime::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* e = dynamic_cast<Entity*>(object)) {
        DestroyEntityNow(e);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        TearDownComponent(*c);
        auto& list = c->_entity->_components;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // The registry's raw pointers must go before the erase frees the component.
            ForgetComponent(c);
            list.erase(it);
        }
    }
}

void Runtime::RunDestroyQueue() {
    // An OnDestroy may call Destroy again; looping frees those objects in the same pass.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        auto lives = std::move(_destroyLives);
        _destroyQueue.clear();
        _destroyLives.clear();
        for (size_t i = 0; i < queue.size(); ++i)
            if (!lives[i].expired()) DestroyImmediate(queue[i]);
    }
}

void Runtime::TearDownComponent(Component& c) {
    StopRoutinesOf(&c);
    if (c._enabledCalled) CallDisable(c);
    if (c._created) {
        // Cleared before the call so a nested teardown does not repeat OnDestroy. A component that
        // never got OnCreate gets no OnDestroy either.
        c._created = false;
        try {
            c.OnDestroy();
        } catch (...) {
            LogCurrentException("OnDestroy");
        }
    }
}

// Sends the callbacks for the whole subtree, parents before children, and leaves the freeing to
// DestroyEntityNow.
void Runtime::TearDownEntity(Entity& entity) {
    entity.MarkDestroyPending();
    std::vector<Ref<Component>> comps(entity._components.begin(), entity._components.end());
    for (auto& ref : comps)
        if (Component* c = ref.Get()) TearDownComponent(*c);
    std::vector<Ref<Entity>> children(entity._children.begin(), entity._children.end());
    for (auto& ref : children)
        if (Entity* child = ref.Get()) TearDownEntity(*child);
}

void Runtime::DestroyEntityNow(Entity* entity) {
    Ref<Entity> ref(entity);
    TearDownEntity(*entity);
    if (!ref) return;  // an OnDestroy already freed it
    auto& list = entity->_parent ? entity->_parent->_children : entity->_scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [entity](auto& p) { return p.get() == entity; });
    if (it != list.end()) {
        // Ownership is taken out first, so the entity is freed once the list is whole again and
        // not in the middle of the erase.
        std::unique_ptr<Entity> doomed = std::move(*it);
        list.erase(it);
    }
}

}  // namespace engine
