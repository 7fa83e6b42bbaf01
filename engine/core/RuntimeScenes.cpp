// Runtime: the scene and template registries, scene loading and unloading, entity lookup.
#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder; scenes already loaded are not touched.
    _sceneBuilders[name] = std::move(builder);
}

bool Runtime::HasScene(const std::string& name) const {
    return _sceneBuilders.count(name) > 0;
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        // A failed load is done at once and calls neither completed nor onSceneLoaded.
        op->isDone = true;
        op->failed = true;
        return op;
    }
    // Inside a frame, or inside a scene builder whose scene a load could free under it.
    if (_inFrame || _buildingScene) {
        _pendingLoads.push_back({op, mode, false});
    } else {
        // The operation is finished by the time it is returned, so callers should check isDone
        // before waiting for completed.
        PerformSceneLoad(op, mode, false);
    }
    return op;
}

std::shared_ptr<SceneLoadOperation> Runtime::UnloadScene(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    if (_inFrame || _buildingScene) {
        // Shares the queue with loads so that requests keep their order; the mode is ignored for
        // an unload.
        _pendingLoads.push_back({op, LoadSceneMode::Additive, true});
    } else {
        PerformSceneLoad(op, LoadSceneMode::Additive, true);
    }
    return op;
}

void Runtime::UnloadSceneNow(Scene* scene) {
    // Empties the scene but leaves the Scene object to the caller. The roots are taken from the
    // back until none is left, because an OnDestroy may add or free roots meanwhile.
    scene->_loaded = false;
    while (!scene->_roots.empty()) DestroyEntityNow(scene->_roots.back().get());
}

void Runtime::PerformSceneLoad(const std::shared_ptr<SceneLoadOperation>& op, LoadSceneMode mode,
                               bool unload) {
    if (unload) {
        auto it =
            std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s->Name() == op->sceneName; });
        if (it != _scenes.end()) {
            Scene* scene = it->get();
            UnloadSceneNow(scene);
            // Searched again by pointer: an OnDestroy that loads a scene at once may have grown
            // the vector and made the iterator invalid.
            _scenes.erase(
                std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; }));
            if (_activeScene == scene) {
                // Keeps an active scene in place, so new entities have somewhere to go.
                if (_scenes.empty()) _scenes.push_back(std::make_unique<Scene>("Untitled"));
                _activeScene = _scenes.front().get();
            }
        }
    } else {
        if (mode == LoadSceneMode::Single) {
            while (!_scenes.empty()) {
                // Entities made by OnDestroy calls meanwhile go into the scene being unloaded.
                _activeScene = _scenes.back().get();
                UnloadSceneNow(_scenes.back().get());
                _scenes.pop_back();
            }
            // Null makes the new scene the active one below; an additive load leaves the active
            // scene as it is.
            _activeScene = nullptr;
        }
        _scenes.push_back(std::make_unique<Scene>(op->sceneName));
        Scene* scene = _scenes.back().get();
        if (!_activeScene) _activeScene = scene;
        if (mode == LoadSceneMode::Single) Time::Current().sceneLoadTime = Time::Current().time;
        Scene* previousBuilding = _buildingScene;
        // While this is set, new entities go into the scene being built and further loads are
        // queued.
        _buildingScene = scene;
        try {
            // Inside the try block on purpose: the scope ends before _buildingScene is restored,
            // so entities made by OnCreate or OnEnable still land in this scene.
            BuildScope scope(*this);
            _sceneBuilders[op->sceneName](*scene);
        } catch (...) {
            // A builder that throws leaves its scene loaded with whatever it had made, and the
            // operation still ends as done.
            LogCurrentException("scene builder " + op->sceneName);
        }
        _buildingScene = previousBuilding;
    }
    op->isDone = true;
    op->progress = 1;
    if (op->completed) op->completed();
    if (!unload && onSceneLoaded) onSceneLoaded(op->sceneName);
    // Runs what the builder requested before the rest of a batch: with A and B queued, and A's
    // builder asking for C, the order is A, C, B.
    if (!_inFrame && !_buildingScene) RunPendingLoads();
}

void Runtime::RunPendingLoads() {
    while (!_pendingLoads.empty()) {
        // The batch is moved out because loading may queue more requests while it is being walked.
        auto loads = std::move(_pendingLoads);
        _pendingLoads.clear();
        for (auto& load : loads) PerformSceneLoad(load.op, load.mode, load.unload);
    }
}

Scene* Runtime::GetSceneByName(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes) out.push_back(s.get());
    out.push_back(_persistent.get());
    return out;
}

Scene* Runtime::SceneForNewEntities() {
    // The scene under construction comes first, so an additive build does not spill into the
    // active scene.
    return _buildingScene ? _buildingScene : _activeScene;
}

Entity* Runtime::FindEntity(std::string_view path) const {
    size_t slash = path.find('/');
    // "Door/Handle" splits into the root "Door" and the rest "Handle"; without a slash the whole
    // text is the root's name.
    std::string_view first = path.substr(0, slash);
    for (Scene* scene : LoadedScenes())
        for (auto& root : scene->Roots()) {
            if (!root->ActiveInHierarchy() || root->GetName() != first) continue;
            if (slash == std::string_view::npos) return root.get();
            // If this root lacks the rest of the path, the search goes on, as another root may
            // bear the same name.
            if (Entity* e = root->Find(path.substr(slash + 1))) return e;
        }
    return nullptr;
}

// ---------------------------------------------------------------- templates

void Runtime::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    _templateBuilders[name] = std::move(builder);
}

bool Runtime::HasTemplate(const std::string& name) const {
    return _templateBuilders.count(name) > 0;
}

Entity* Runtime::Instantiate(const std::string& name, Entity* parent) {
    auto it = _templateBuilders.find(name);
    if (it == _templateBuilders.end()) {
        Log::Error("Instantiate: no template named '" + name + "'");
        return nullptr;
    }
    // Outlives the renaming below, so OnCreate and OnEnable see the "(Clone)" name. Inside another
    // builder they wait for the outer scope to end.
    BuildScope scope(*this);
    Entity* root = Entity::Create(name, parent);
    try {
        it->second(*root);
    } catch (...) {
        // The entity is kept and returned with whatever the builder had made before it threw.
        LogCurrentException("template builder " + name);
    }
    root->SetName(name + "(Clone)");
    return root;
}

}  // namespace engine
