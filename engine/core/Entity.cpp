/*
 * Keeps the entity tree: a parent owns its children and a scene owns its roots through unique_ptr,
 * while the links back up to parent and scene are raw pointers. Moving an entity therefore means
 * taking its owning pointer out of one list and putting it into another, with the back links
 * updated alongside. Components are owned here too but are made known to the runtime, which is
 * also told when an entity's effective active state flips.
 */
#include "engine/core/Entity.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Entity::Entity(std::string name) : Object(std::move(name)), _transform(std::make_unique<Transform>(*this)) {}

Entity::~Entity() {
    // Children first, then components, so that nothing outlives what it belongs to.
    _children.clear();
    // Runtime::Current() may be null here, in which case there is no registry to leave. Otherwise
    // the components are forgotten while their pointers are still valid.
    if (Runtime* rt = Runtime::Current())
        for (auto& c : _components) rt->ForgetComponent(c.get());
    _components.clear();
}

Entity* Entity::Create(std::string name, Entity* parent) {
    std::unique_ptr<Entity> entity(new Entity(std::move(name)));
    Entity* raw = entity.get();
    if (parent) {
        raw->_parent = parent;
        // A child takes its parent's scene, so the active scene matters just for new roots.
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(entity));
    } else {
        Scene* scene = Runtime::Get().SceneForNewEntities();
        raw->_scene = scene;
        scene->_roots.push_back(std::move(entity));
    }
    return raw;
}

void Entity::AdoptTransform(std::unique_ptr<Transform> transform) {
    transform->SetLocalPosition(_transform->LocalPosition());
    transform->SetLocalRotation(_transform->LocalRotation());
    transform->SetLocalScale(_transform->LocalScale());
    // The previous transform is freed here, so references obtained earlier from GetTransform() no
    // longer hold.
    _transform = std::move(transform);
}

void Entity::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and list entry are set before registration, because OnCreate and OnEnable may run
    // inside it and can call GetEntity() or GetComponent().
    raw->_entity = this;
    _components.push_back(std::move(component));
    Runtime::Get().RegisterComponent(raw);
}

bool Entity::ActiveInHierarchy() const {
    for (const Entity* e = this; e; e = e->_parent)
        if (!e->_activeSelf) return false;
    return true;
}

void Entity::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The runtime hears about a change of the effective state, not of the flag. Under an inactive
    // parent both readings are false, so flipping the flag notifies nobody.
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    Runtime& rt = Runtime::Get();
    if (!was && now) rt.OnEntityActivated(*this);
    if (was && !now) rt.OnEntityDeactivated(*this);
}

size_t Entity::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Entity::SetSiblingIndex(size_t index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    size_t from = SiblingIndex();
    // The index counts positions after the removal. With [A, B, C], moving A to 2 leaves [B, C]
    // and then gives [B, C, A]; an index of 9 is clamped to 2 and ends the same way.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<long>(from));
    list.insert(list.begin() + static_cast<long>(index), std::move(self));
}

void Entity::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void Entity::SetParent(Entity* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // The walk starts at the new parent itself, so it refuses both self-parenting and a cycle
    // through a descendant.
    for (Entity* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("Entity::SetParent: an entity cannot become its own descendant");
            return;
        }
    // World placement and active state must be read before relinking, since both depend on the old
    // ancestors.
    Vector3 position = _transform->Position();
    Quaternion rotation = _transform->Rotation();
    Vector3 scale = _transform->LossyScale();
    bool was = ActiveInHierarchy();

    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& e) { return e.get() == this; });
    // Ownership moves to a local first; erasing the slot while it still held the pointer would
    // destroy this entity.
    std::unique_ptr<Entity> self = std::move(*it);
    from.erase(it);

    _parent = parent;
    _transform->MarkChanged();
    if (parent) {
        SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        // An entity that loses its parent becomes a root of the scene it was already in.
        _scene->_roots.push_back(std::move(self));
    }

    if (worldPositionStays) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3(1);
        // Dividing by the parent's scale restores the world scale: world 6 under a parent of 2
        // gives local 3. A zero axis cannot be divided by, so the world value is taken as it is.
        _transform->SetLocalScale(Vector3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                          parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                          parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    bool now = ActiveInHierarchy();
    Runtime& rt = Runtime::Get();
    if (!was && now) rt.OnEntityActivated(*this);
    if (was && !now) rt.OnEntityDeactivated(*this);
}

Entity* Entity::Find(std::string_view path) const {
    const Entity* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Entity* next = nullptr;
        // Just direct children are compared at each step and the first match wins, without
        // backtracking. For "a/b" the first child named "a" is entered and "b" is sought there,
        // even if a later "a" is the one that has it.
        for (auto& child : current->_children)
            if (child->GetName() == name) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves current at this entity, which is reported as not found.
    return const_cast<Entity*>(current == this ? nullptr : current);
}

Entity* Entity::Root() {
    Entity* e = this;
    while (e->_parent) e = e->_parent;
    return e;
}

void Entity::DontDestroyOnLoad() {
    Entity* root = Root();
    if (root != this) Log::Warning("DontDestroyOnLoad only works for root entities; moving its root");
    Runtime& rt = Runtime::Get();
    Scene* target = &rt.PersistentScene();
    if (root->_scene == target) return;
    auto& from = root->_scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [root](auto& e) { return e.get() == root; });
    if (it == from.end()) return;
    std::unique_ptr<Entity> self = std::move(*it);
    from.erase(it);
    root->SetSceneRecursive(target);
    target->_roots.push_back(std::move(self));
}

}  // namespace engine
