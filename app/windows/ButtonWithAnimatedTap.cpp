/*
 * Runs a tap as one chain of routines: the click sets a flag, input is blocked, three scale phases
 * play in turn, input returns, the subclass's action is awaited and the flag is cleared. The flag
 * spans the whole chain, action included, while the input block covers just the animation.
 * Deferred destruction polls the same flag, so an action that never finishes holds up both later
 * taps and the destruction.
 */
#include "app/windows/ButtonWithAnimatedTap.h"

#include <algorithm>
#include <limits>

#include "app/navigation/NavigationManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "ui/animation/UiSound.h"

namespace vg {

void ButtonWithAnimatedTap::OnStart() {
    if (_uiButton) _uiButton->onClick.AddListener([this] { OnClick(); });
}

void ButtonWithAnimatedTap::OnDestroy() {
    // The input block never outlives the button.
    if (_raycastsOff) TurnRaycastsOn();
}

void ButtonWithAnimatedTap::AddTapActionToButton(std::function<void()> action) {
    if (_uiButton) _uiButton->onClick.AddListener(std::move(action));
}

void ButtonWithAnimatedTap::OnClick() {
    // Until TapRoutine clears the flag, a further tap neither restarts the bounce nor queues
    // another action.
    if (_clicked) return;
    _clicked = true;
    SetScale(StartingScale);
    StartRoutine(TapRoutine());
}

void ButtonWithAnimatedTap::SetScale(float value) {
    if (_parentAnimator) _parentAnimator->GetTransform().SetLocalScale(engine::Vector3(value));
}

void ButtonWithAnimatedTap::TurnRaycastsOff() {
    if (engine::Component* raycaster = _uiRaycaster.Get()) raycaster->SetEnabled(false);
    SetScale(StartingScale);
    if (auto* nav = NavigationManager::Instance()) nav->SetClickerBlockerState(true);
    _raycastsOff = true;
}

void ButtonWithAnimatedTap::TurnRaycastsOn() {
    if (engine::Component* raycaster = _uiRaycaster.Get()) raycaster->SetEnabled(true);
    // The manager keeps its blocker on while a navigation runs.
    if (auto* nav = NavigationManager::Instance()) nav->SetClickerBlockerState(false);
    _raycastsOff = false;
}

// The scale is set before the time advances: with 0.06 s frames a 0.15 s phase is sampled at 0,
// 0.06 and 0.12. Durations must stay under 1, the cap on t, or the loop would not end.
engine::Routine ButtonWithAnimatedTap::ScalePhase(float duration, float from, float to) {
    try {
        engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, from, duration, to);
        float t = 0;
        while (t <= duration) {
            SetScale(curve.Evaluate(t));
            t = std::clamp(t + engine::Time::DeltaTime(), 0.0f, 1.0f);
            co_await engine::NextFrame{};
        }
    } catch (...) {
        // The exception stops here, so TapRoutine carries on with the next phase and still reaches
        // the line that clears the flag.
        engine::LogCurrentException("ButtonWithAnimatedTap");
        TurnRaycastsOn();
    }
}

engine::Routine ButtonWithAnimatedTap::TapRoutine() {
    TurnRaycastsOff();
    UiSound::Play("Click", false, 1);
    engine::Routine first = ScalePhase(AnimationFirstCycleDuration, StartingScale, AnimationFirstCycleScale);
    co_await std::move(first);
    engine::Routine second =
        ScalePhase(AnimationSecondCycleDuration, AnimationFirstCycleScale, AnimationSecondCycleScale);
    co_await std::move(second);
    engine::Routine third =
        ScalePhase(AnimationThirdCycleDuration, AnimationSecondCycleScale, AnimationThirdCycleScale);
    co_await std::move(third);
    co_await engine::NextFrame{};
    TurnRaycastsOn();
    engine::Routine action = ExecuteAfterButtonAnimation();
    co_await std::move(action);
    co_await engine::NextFrame{};
    _clicked = false;
}

engine::Routine ButtonWithAnimatedTap::ExecuteAfterButtonAnimation() {
    co_await engine::NextFrame{};
}

void ButtonWithAnimatedTap::DestroyWhenPossible() {
    if (!_clicked) {
        engine::Runtime::Get().Destroy(&GetEntity());
        return;
    }
    StartRoutine(DelayedDestruction());
}

engine::Routine ButtonWithAnimatedTap::DelayedDestruction() {
    constexpr float far = std::numeric_limits<float>::max();
    // Destroying at once would cut off the running action, so the button leaves its parent and
    // waits out of sight until the flag clears.
    GetEntity().SetParent(nullptr);
    GetTransform().SetPosition(engine::Vector3(far, far, far));
    while (_clicked) co_await engine::NextFrame{};
    engine::Runtime::Get().Destroy(&GetEntity());
}

}  // namespace vg
