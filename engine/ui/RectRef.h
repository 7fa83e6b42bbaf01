#pragma once
// A weak handle to an entity's rect transform: transforms live and die with their entity, so it
// watches the entity. Reads null once the entity is gone or has no rect transform.

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectRef {
public:
    RectRef() = default;
    RectRef(std::nullptr_t) {}      // NOLINT(google-explicit-constructor)
    RectRef(RectTransform* rect) {  // NOLINT(google-explicit-constructor)
        if (rect) _entity = &rect->GetEntity();
    }
    RectRef(RectTransform& rect) : _entity(&rect.GetEntity()) {}  // NOLINT(google-explicit-constructor)

    RectTransform* Get() const {
        Entity* e = _entity.Get();
        return e ? dynamic_cast<RectTransform*>(&e->GetTransform()) : nullptr;
    }
    RectTransform* operator->() const { return Get(); }
    RectTransform& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const RectRef& a, const RectRef& b) { return a.Get() == b.Get(); }

private:
    Ref<Entity> _entity;
};

}  // namespace engine
