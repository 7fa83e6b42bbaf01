#pragma once
// The live instances of a UI component type (canvases, event systems), so the lookups of every
// frame do not walk every entity of the scenes. An instance joins when it is created (first
// active) and leaves when it is destroyed; Find answers what a walk of the scenes would.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class UiRegistry {
public:
    static void Add(T* t) {
        auto& all = All();
        if (std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
    }
    static void Remove(T* t) { std::erase(All(), t); }

    // As Runtime::FindObjectsOfType<T>(): on active entities of the runtime's loaded scenes,
    // not waiting for destruction, in hierarchy order (scene, root, depth first, components in
    // order).
    static std::vector<T*> Find(const Runtime& runtime) {
        const std::vector<Scene*> scenes = runtime.LoadedScenes();
        std::vector<std::pair<std::vector<size_t>, T*>> found;
        for (T* t : All()) {
            const Entity& e = t->GetEntity();
            if (t->IsDestroyPending() || !e.ActiveInHierarchy()) continue;
            auto scene = std::find(scenes.begin(), scenes.end(), e.GetScene());
            if (scene == scenes.end()) continue;
            found.push_back({Key(size_t(scene - scenes.begin()), e, t), t});
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> out;
        out.reserve(found.size());
        for (auto& f : found) out.push_back(f.second);
        return out;
    }

private:
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }

    template <class List>
    static size_t IndexIn(const List& list, const Entity* e) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == e) return i;
        return list.size();
    }

    // Scene, root, then 1 + child index per level, then 0 and the component's index: an
    // entity's own components sort before its children's.
    static std::vector<size_t> Key(size_t scene, const Entity& entity, const T* t) {
        std::vector<size_t> path;
        const Entity* e = &entity;
        for (; e->Parent(); e = e->Parent()) path.push_back(1 + IndexIn(e->Parent()->Children(), e));
        path.push_back(IndexIn(e->GetScene()->Roots(), e));
        path.push_back(scene);
        std::reverse(path.begin(), path.end());
        path.push_back(0);
        const auto& components = entity.Components();
        size_t k = 0;
        while (k < components.size() && components[k].get() != t) ++k;
        path.push_back(k);
        return path;
    }
};

}  // namespace engine
