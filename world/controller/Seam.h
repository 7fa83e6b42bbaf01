#pragma once
// A configured reference to a scene component through one of its interfaces: reads as null
// once the component is destroyed, so teardown in any order never reaches a freed object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vg {

template <class I>
class Seam {
public:
    Seam() = default;
    template <class C>
    Seam(C* component)  // NOLINT(google-explicit-constructor)
        : _owner(static_cast<engine::Component*>(component)), _interface(component) {}

    I* Get() const { return _owner.Get() ? _interface : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Component> _owner;
    I* _interface = nullptr;
};

}  // namespace vg
