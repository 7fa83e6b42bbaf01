#pragma once
// Tints the screen and shows drifting particles while the camera is inside water.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Entity;
class Image;
}  // namespace engine

namespace vg {

class World;

class CameraUnderWaterEffect : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::Image> _effectImage;
    engine::Ref<engine::Entity> _underwaterParticle;
    // The world controller (an IWorldViewSource).
    engine::Ref<engine::Component> _worldController;
    // Whose position counts; this entity when unset.
    engine::Ref<engine::Entity> _camera;

    bool EffectShown() const { return _shown; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Show(bool show);
    World* _world = nullptr;
    bool _shown = false;
};

}  // namespace vg
