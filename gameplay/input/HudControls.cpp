/*
 * Registers one builder per movement control, each of which furnishes the root entity it is given
 * with a rectangle, images and handlers. The buttons do not call the character: their press and
 * release callbacks set named virtual buttons, directly or through a handler on the root, and the
 * input classes read those names. The gesture surface feeds the camera axes in a similar way. The
 * names used here must therefore match the ones the readers ask for.
 */
#include "gameplay/input/HudControls.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/camera/PerspectiveChangerController.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/input/PressReleaseRelay.h"
#include "gameplay/input/VirtualJoystickController.h"
#include "gameplay/input/VoxelInputEvents.h"

namespace vg {

using engine::Vector2;

namespace {

// Both anchors share one point, so size is the control's actual size rather than a margin to its
// parent. The position is an offset from that point, which is why controls anchored to the right
// edge have a negative x.
engine::RectTransform& Rect(engine::Entity& e, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& r = e.UseTransform<engine::RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.SetAnchoredPosition(position);
    r.sizeDelta = size;
    return r;
}

// Builds a translucent child button whose image gives it an area to touch and whose relay owns the
// two callbacks. Callers capture their handler as a plain pointer, so the handler has to live as
// long as the button; here it sits on the button's parent.
engine::Entity* HoldButton(engine::Entity& parent, const char* name, Vector2 anchor, Vector2 position,
                           std::function<void()> down, std::function<void()> up) {
    auto* e = engine::Entity::Create(name, &parent);
    Rect(*e, anchor, position, {140, 140});
    auto* image = e->AddComponent<engine::Image>();
    image->SetTint({255, 255, 255, 160});
    auto* relay = e->AddComponent<PressReleaseRelay>();
    relay->onDown = std::move(down);
    relay->onUp = std::move(up);
    return e;
}

}  // namespace

void HudControls::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(Joystick, [](engine::Entity& root) {
        Rect(root, {0, 0}, {220, 220}, {300, 300});
        root.AddComponent<engine::Image>()->SetTint({255, 255, 255, 60});
        auto* knob = engine::Entity::Create("Knob", &root);
        Rect(*knob, {0.5f, 0.5f}, {0, 0}, {140, 140});
        auto* knobImage = knob->AddComponent<engine::Image>();
        // The knob lies over the joystick's root; leaving it out of raycasts lets touches reach
        // the root, where the stick component is.
        knobImage->raycastTarget = false;
        auto* stick = root.AddComponent<VirtualJoystickController>();
        stick->_image = knobImage;
        stick->_maxRadius = 1;
    });

    runtime.RegisterTemplate(JumpButtons, [](engine::Entity& root) {
        Rect(root, {1, 0}, {-200, 200}, {400, 300});
        auto* handler = root.AddComponent<JumpButtonHandler>();
        // In a panel 400 wide the anchors 0.25 and 0.75 put the two centres at 100 and 300,
        // leaving 60 between buttons 140 wide.
        HoldButton(
            root, "Jump", {0.25f, 0.5f}, {0, 0}, [handler] { handler->SetDownState(); },
            [handler] { handler->SetUpState(); });
        // Pressing and releasing the enable button asks the player controller to fly.
        HoldButton(
            root, "FlyEnable", {0.75f, 0.5f}, {0, 0},
            [] { engine::VirtualInput::SetButtonDown("FlyEnable"); },
            [] { engine::VirtualInput::SetButtonUp("FlyEnable"); });
    });

    runtime.RegisterTemplate(JumpOnlyButton, [](engine::Entity& root) {
        Rect(root, {1, 0}, {-200, 200}, {160, 160});
        // Here the root itself is the button, so image, handler and relay share one entity and no
        // child is made.
        root.AddComponent<engine::Image>()->SetTint({255, 255, 255, 160});
        auto* handler = root.AddComponent<OnlyJumpButtonHandler>();
        auto* relay = root.AddComponent<PressReleaseRelay>();
        relay->onDown = [handler] { handler->SetDownState(); };
        relay->onUp = [handler] { handler->SetUpState(); };
    });

    runtime.RegisterTemplate(FlyButtons, [](engine::Entity& root) {
        Rect(root, {1, 0}, {-200, 260}, {400, 420});
        auto* handler = root.AddComponent<FlyButtonHandler>();
        // In a panel 420 high the anchors 0.8, 0.45 and 0.1 give centres at 336, 189 and 42. They
        // are 147 apart, so buttons 140 high have a gap of 7.
        HoldButton(
            root, "Ascend", {0.5f, 0.8f}, {0, 0}, [handler] { handler->SetAscendDownState(); },
            [handler] { handler->SetAscendUpState(); });
        HoldButton(
            root, "Descend", {0.5f, 0.45f}, {0, 0}, [handler] { handler->SetDescendDownState(); },
            [handler] { handler->SetDescendUpState(); });
        // Landing presses the same virtual button that JumpButtonHandler releases when its panel
        // appears.
        HoldButton(
            root, "Land", {0.5f, 0.1f}, {0, 0}, [] { engine::VirtualInput::SetButtonDown("JumpEnable"); },
            [] { engine::VirtualInput::SetButtonUp("JumpEnable"); });
    });

    runtime.RegisterTemplate(GestureSurface, [](engine::Entity& root) {
        auto& r = root.UseTransform<engine::RectTransform>();
        // Anchors at opposite corners with a zero sizeDelta stretch the surface over its whole
        // parent.
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        // Fully transparent, so the image draws nothing visible but still gives the surface an
        // area for touches.
        root.AddComponent<engine::Image>()->SetTint({255, 255, 255, 0});
        auto* events = root.AddComponent<VoxelInputEvents>();
        // The orbit camera turns with these.
        events->horizontalAxisName = "Mouse X";
        events->verticalAxisName = "Mouse Y";
    });

    runtime.RegisterTemplate(PerspectiveButton, [](engine::Entity& root) {
        Rect(root, {1, 1}, {-120, -120}, {120, 120});
        auto* image = root.AddComponent<engine::Image>();
        auto* button = root.AddComponent<engine::Button>();
        auto* changer = root.AddComponent<PerspectiveChangerController>();
        changer->_button = button;
        changer->_buttonImage = image;
    });
}

}  // namespace vg
