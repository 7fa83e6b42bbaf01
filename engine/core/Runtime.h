#pragma once
// The runtime: scenes, templates, the component registry, the routine scheduler and the frame.
//
// One frame runs, in this order (Runtime::Step):
//   1. platform events and input            (systems of phase FramePhase::Input)
//   2. OnStart of components new since the last frame
//   3. fixed steps, as often as the fixed time step requires:
//        OnFixedStep of components, then systems of phase FramePhase::FixedStep
//        (physics, character motors, triggers)
//   4. OnFrame of every enabled component
//   5. the main-thread dispatcher pass
//   6. routines waiting for the next frame, for time, for a condition or another routine
//   7. OnAfterFrame of every enabled component
//   8. rendering                            (systems of phase FramePhase::Render)
//   9. routines waiting for the end of the frame
//  10. deferred destruction, then scene loads requested during the frame

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

enum class FramePhase { Input, FixedStep, Render };

// Progress of a scene load; done once the scene is built.
struct SceneLoadOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
    bool failed = false;  // the scene is not registered
    std::function<void()> completed;
};

class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using TemplateBuilder = std::function<void(Entity& root)>;
    using System = std::function<void()>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process (the last one made and not yet destroyed).
    static Runtime* Current();
    static Runtime& Get();

    // --- the frame ---
    void Step(float deltaSeconds);
    void AddSystem(FramePhase phase, std::string name, System system);
    void RemoveSystem(const std::string& name);
    bool InFrame() const { return _inFrame; }

    // Application events, passed to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendLowMemory();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Outside a frame the load happens now; inside one, at the end of the frame (and inside a
    // scene builder, once the builder has returned).
    std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& name,
                                                  LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> UnloadScene(const std::string& name);
    Scene* ActiveScene() const { return _activeScene; }
    void SetActiveScene(Scene* scene) { _activeScene = scene; }
    Scene* GetSceneByName(const std::string& name) const;
    Scene& PersistentScene() { return *_persistent; }
    std::vector<Scene*> LoadedScenes() const;  // the persistent scene last
    // Called after every scene load with the scene's name.
    std::function<void(const std::string&)> onSceneLoaded;

    // --- templates ---
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const;
    // Builds a fresh entity tree named name + "(Clone)"; nullptr for an unknown template.
    Entity* Instantiate(const std::string& name, Entity* parent = nullptr);

    // --- objects ---
    // Deferred to the end of the frame (between frames: to the end of the next one).
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);

    // Objects waiting for destruction are not found.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : LoadedScenes())
            for (auto& root : scene->Roots())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                    if (!t->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* scene : LoadedScenes())
            for (auto& root : scene->Roots())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                    if (!t->IsDestroyPending()) out.push_back(t);
        return out;
    }
    Entity* FindEntity(std::string_view name) const;

    // --- routines ---
    RoutineHandle StartRoutine(Component* host, Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutinesOf(const Component* host);
    size_t RunningRoutineCount() const;

    // Builders run inside a build scope: components made there get OnCreate and OnEnable
    // when the outermost scope ends, after the builder set their fields.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& _runtime;
    };

private:
    friend class Entity;
    friend class Component;
    friend struct RoutineState;
    friend struct Routine::promise_type;

    void RegisterComponent(Component* component);
    void AwakenIfActive(Component* component);
    void OnEntityActivated(Entity& entity);
    void OnEntityDeactivated(Entity& entity);
    void OnComponentEnabledChanged(Component& component);
    void CallEnable(Component& component);
    void CallDisable(Component& component);
    void RunStarts();
    void RunComponents(void (Component::*call)());
    void RunRoutines(bool endOfFrame);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void FinishRoutine(const std::shared_ptr<RoutineState>& state);
    void RunDestroyQueue();
    void DestroyEntityNow(Entity* entity);
    void TearDownEntity(Entity& entity);
    void TearDownComponent(Component& component);
    void ForgetComponent(Component* component);
    void PerformSceneLoad(const std::shared_ptr<SceneLoadOperation>& op, LoadSceneMode mode, bool unload);
    void UnloadSceneNow(Scene* scene);
    void RunPendingLoads();
    void RunSystems(FramePhase phase);
    Scene* SceneForNewEntities();

    std::map<std::string, SceneBuilder> _sceneBuilders;
    std::map<std::string, TemplateBuilder> _templateBuilders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;

    std::vector<Component*> _components;  // every attached component, creation order; null = freed
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _pendingAwake;  // made inside a build scope
    int _buildDepth = 0;

    std::vector<std::shared_ptr<RoutineState>> _routines;
    long _routinePass = 0;

    std::vector<Object*> _destroyQueue;
    std::vector<std::weak_ptr<void>> _destroyLives;
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> op;
        LoadSceneMode mode;
        bool unload;
    };
    std::vector<PendingLoad> _pendingLoads;

    struct NamedSystem {
        FramePhase phase;
        std::string name;
        System system;
    };
    std::vector<NamedSystem> _systems;

    double _fixedAccumulator = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    Runtime* _previous = nullptr;
};

}  // namespace engine
