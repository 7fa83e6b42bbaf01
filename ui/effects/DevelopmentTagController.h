#pragma once
// The development-build label: it hides its own entity as soon as it is made, so players never
// see it.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace vg {

class DevelopmentTagController : public engine::Component {
public:
    void OnCreate() override { GetEntity().SetActive(false); }
};

}  // namespace vg
