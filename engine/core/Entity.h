#pragma once
// An entity: a named node of a scene with a transform, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class Entity final : public Object {
public:
    // Makes an entity at the root of the runtime's active scene (or of the scene being
    // built), or under the parent when one is given.
    static Entity* Create(std::string name, Entity* parent = nullptr);

    ~Entity() override;

    Transform& GetTransform() const { return *_transform; }
    // Replaces the plain transform by a derived one (the UI's rect transform); its local
    // placement is kept.
    template <class T>
    T& UseTransform() {
        auto t = std::make_unique<T>(*this);
        T& ref = *t;
        AdoptTransform(std::move(t));
        return ref;
    }

    std::string tag = "Untagged";
    int layer = 0;

    // Adds a component; outside a builder its OnCreate and OnEnable run before this returns
    // (when the entity is active).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this entity first; inactive entities are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Entity* e = this; e; e = e->_parent)
            if (T* t = e->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Entity* Parent() const { return _parent; }
    void SetParent(Entity* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Entity* GetChild(size_t index) const { return _children.at(index).get(); }
    const std::vector<std::unique_ptr<Entity>>& Children() const { return _children; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // A child by name, or a path of names separated by "/".
    Entity* Find(std::string_view path) const;
    Entity* Root();

    Scene* GetScene() const { return _scene; }
    // Moves this root entity into the scene that survives scene loads.
    void DontDestroyOnLoad();

private:
    friend class Runtime;
    friend class Scene;
    explicit Entity(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void AdoptTransform(std::unique_ptr<Transform> transform);
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Entity>> _children;
    Entity* _parent = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
};

}  // namespace engine
