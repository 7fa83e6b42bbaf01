#pragma once
// Template builders of the HUD's movement controls, registered by name: the joystick, the jump,
// jump-only and fly buttons, the gesture surface over the world and the perspective button.

namespace engine {
class Runtime;
}

namespace vg {

struct HudControls {
    static constexpr const char* Joystick = "HudJoystick";
    static constexpr const char* JumpButtons = "HudJumpButtons";
    static constexpr const char* JumpOnlyButton = "HudJumpOnlyButton";
    static constexpr const char* FlyButtons = "HudFlyButtons";
    static constexpr const char* GestureSurface = "HudGestureSurface";
    static constexpr const char* PerspectiveButton = "HudPerspectiveButton";

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
