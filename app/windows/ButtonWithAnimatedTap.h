#pragma once
// The base of every tappable cell: a tap plays "Click" and a squash-and-bounce of the visual,
// blocks other input while it runs, and only then runs the subclass's action, so one tap
// never starts two actions and the action never cuts the animation short.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace vg {

class ButtonWithAnimatedTap : public engine::Component {
public:
    static constexpr float StartingScale = 1;
    static constexpr float AnimationFirstCycleScale = 0.9f;
    static constexpr float AnimationFirstCycleDuration = 0.15f;
    static constexpr float AnimationSecondCycleScale = 1.1f;
    static constexpr float AnimationSecondCycleDuration = 0.2f;
    static constexpr float AnimationThirdCycleScale = 1;
    static constexpr float AnimationThirdCycleDuration = 0.1f;

    engine::Ref<engine::Button> _uiButton;
    engine::Ref<engine::Entity> _parentAnimator;  // the visual that is scaled

    // The component that routes touches to this canvas; may be unset.
    engine::Component* UiRaycaster() const { return _uiRaycaster.Get(); }
    void SetUiRaycaster(engine::Component* raycaster) { _uiRaycaster = raycaster; }

    void OnStart() override;
    void OnDestroy() override;

    // Runs at the tap itself, not after the animation.
    void AddTapActionToButton(std::function<void()> action);
    void OnClick();
    void DestroyWhenPossible();
    bool IsTapRunning() const { return _clicked; }

protected:
    // Runs once the animation has ended and input is back on; the base waits one frame.
    virtual engine::Routine ExecuteAfterButtonAnimation();

private:
    engine::Routine TapRoutine();
    engine::Routine ScalePhase(float duration, float from, float to);
    engine::Routine DelayedDestruction();
    void TurnRaycastsOff();
    void TurnRaycastsOn();
    void SetScale(float value);

    engine::Ref<engine::Component> _uiRaycaster;
    bool _clicked = false;
    bool _raycastsOff = false;
};

}  // namespace vg
