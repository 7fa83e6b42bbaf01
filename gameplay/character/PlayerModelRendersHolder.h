#pragma once
// The renderers of a character model (its own shadow mesh left out), each with its own materials
// so shader values set on one model touch no other.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

class PlayerModelRendersHolder : public engine::Component {
public:
    void OnCreate() override { Collect(); }
    const std::vector<engine::MeshRenderer*>& Renders() {
        if (!_collected) Collect();
        return _renders;
    }

private:
    void Collect();

    std::vector<engine::MeshRenderer*> _renders;
    bool _collected = false;
};

// Base of components that set shader values on a model's renderers.
class BasePlayerRendersHolderDependantBehavior : public engine::Component {
public:
    const std::vector<engine::MeshRenderer*>& PlayerRenders();
    void OnStart() override { PlayerRenders(); }

private:
    PlayerModelRendersHolder* _holder = nullptr;
};

class PlayerAmbientLightController : public BasePlayerRendersHolderDependantBehavior {
public:
    static constexpr const char* AmbientLightKey = "_AmbientLight";
    static constexpr const char* MainColorKey = "_MainColor";
    void UpdateAmbientLight(float light);
    void ChangeMainColor(const engine::Vector4& color);
};

class PlayerCurvatureMaterialController : public BasePlayerRendersHolderDependantBehavior {
public:
    static constexpr const char* UseCurvatureKey = "_UseCurvature";
    void SetIfUsingCurvature(bool state);
};

}  // namespace vg
