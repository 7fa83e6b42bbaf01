#pragma once
// A component type as a bundle's template holds it: the template names a registered builder,
// and each copy made from it gives the copy's component of that type.

#include <string>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

namespace vg {

template <class T>
class TemplateComponent {
public:
    explicit TemplateComponent(std::string builderName) : _builderName(std::move(builderName)) {}

    const std::string& BuilderName() const { return _builderName; }

    // A fresh copy of the template under `parent`, and its component (the root's first, else the
    // first under it); a copy that holds none is destroyed again and gives nothing.
    T* Instantiate(engine::Entity* parent = nullptr) const {
        engine::Runtime& runtime = engine::Runtime::Get();
        engine::Entity* copy = runtime.Instantiate(_builderName, parent);
        if (!copy) return nullptr;
        T* component = copy->GetComponent<T>();
        if (!component) component = copy->GetComponentInChildren<T>(true);
        if (!component) runtime.Destroy(copy);
        return component;
    }

private:
    std::string _builderName;
};

}  // namespace vg
