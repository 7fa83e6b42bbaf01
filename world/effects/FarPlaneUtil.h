#pragma once
// A diagnostic panel: four buttons move the camera's far clip, a text shows it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace vg {

class FarPlaneUtil : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Button> _plus100;
    engine::Ref<engine::Button> _plus10;
    engine::Ref<engine::Button> _minus100;
    engine::Ref<engine::Button> _minus10;
    engine::Ref<engine::Text> _text;

    // Never at or in front of the near plane: the camera would draw nothing.
    void ChangeFarPlane(float delta);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace vg
