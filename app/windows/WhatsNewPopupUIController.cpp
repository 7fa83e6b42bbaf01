/*
 * Plays the pop-up's enter, idle and exit animations and reports back once when it has closed.
 * ShowPopup stores the callback and starts the enter animations; the action button calls
 * HidePopup, which starts the exit animations and one of two routines, FlyAway or AfterExit. Both
 * last as long as the main skeleton's exit animation and end in FinalizePopup, which runs the
 * stored callback.
 */
#include "app/windows/WhatsNewPopupUIController.h"

#include <algorithm>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Time.h"
#include "ui/animation/UiSound.h"
#include "ui/easing/EasingFunctions.h"

namespace vg {

namespace {

// Plays a one-shot animation on track 0. A skeleton that is not ready is initialized first, and
// one that stays invalid is skipped, so the rest of the pop-up carries on without it.
void PlayOn(const engine::Ref<engine::SkeletonAnimation>& skeleton, const char* name, bool queueIdle) {
    if (!skeleton) return;
    if (!skeleton->Valid()) skeleton->Initialize();
    if (!skeleton->Valid()) return;
    auto& state = skeleton->GetAnimationState();
    state.SetAnimation(0, name, false);
    // Queued behind the one-shot on the same track, so the looping idle takes over when the enter
    // animation ends.
    if (queueIdle) state.AddAnimation(0, WhatsNewPopupUIController::IdleKey, true, 0);
}

}  // namespace

void WhatsNewPopupUIController::OnStart() {
    if (_actionButton) _actionButton->onClick.AddListener([this] { ActionButtonClicked(); });
}

void WhatsNewPopupUIController::ShowPopup(std::function<void()> callback) {
    _callback = std::move(callback);
    // Showing the pop-up again re-arms HidePopup, which otherwise ignores calls after the first.
    _closing = false;
    // The pop-up waits in the scene, hidden, until it is shown.
    GetEntity().SetActive(true);
    PlayOn(_backgroundSkeleton, EnterKey, true);
    PlayOn(_mainSkeleton, EnterKey, true);
    if (_animator) _animator->SetTrigger(EnterKey);
    UiSound::Play("PopupOpen", false, 1);
}

// Gives 0 when the skeleton or its exit animation is missing; both closing routines then finish
// without waiting.
float WhatsNewPopupUIController::ExitLength() const {
    if (!_mainSkeleton || !_mainSkeleton->Valid()) return 0;
    const auto* exit = _mainSkeleton->GetSkeleton().Data().FindAnimation(ExitKey);
    return exit ? exit->Duration() : 0;
}

void WhatsNewPopupUIController::HidePopup() {
    if (_closing) return;  // a second tap while it leaves changes nothing
    _closing = true;
    PlayOn(_backgroundSkeleton, ExitKey, false);
    PlayOn(_mainSkeleton, ExitKey, false);
    if (_animator) _animator->SetTrigger(ExitKey);
    // Without a target there is nowhere to fly, but the pop-up still has to close.
    if (_targetTransform)
        StartRoutine(FlyAway(_targetTransform, [this] { FinalizePopup(); }));
    else
        StartRoutine(AfterExit(ExitLength(), [this] { FinalizePopup(); }));
}

// Moves the main figure from its current place to the target over the length of the exit
// animation. With no figure the time still passes and onEnd still fires, so the pop-up closes
// either way.
engine::Routine WhatsNewPopupUIController::FlyAway(engine::Ref<engine::Entity> target,
                                                   std::function<void()> onEnd) {
    float length = ExitLength();
    engine::Ref<engine::Entity> figure = _mainSkeleton ? &_mainSkeleton->GetEntity() : nullptr;
    // Taken out of the pop-up's hierarchy, so the figure's flight no longer depends on its former
    // parent.
    if (figure) figure->SetParent(nullptr, true);
    engine::Vector3 start = figure ? figure->GetTransform().Position() : engine::Vector3(0);
    float elapsed = 0;
    while (true) {
        // A zero-length exit lands at once.
        float p = length > 0 ? std::min(elapsed / length, 1.0f) : 1.0f;
        // Checked on each pass, since either entity may disappear between frames. The target's
        // position is also read anew, so a moving target is followed.
        if (figure && target) {
            float blend = EasingFunctions::easeInOutCubic(0, 1, p);
            figure->GetTransform().SetPosition(start + (target->GetTransform().Position() - start) * blend);
        }
        // Tested after the move, so the last step has p = 1. With a length of 0.5 and 0.6 elapsed,
        // p is capped at 1 and the figure does not overshoot.
        if (p >= 1) break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    ActionExtensions::Fire(onEnd);
}

engine::Routine WhatsNewPopupUIController::AfterExit(float length, std::function<void()> onEnd) {
    if (length > 0) co_await engine::WaitForSeconds(length);
    ActionExtensions::Fire(onEnd);
}

void WhatsNewPopupUIController::FinalizePopup() {
    if (_mainSkeleton) _mainSkeleton->GetEntity().SetActive(false);
    // The member is emptied before the call, so the callback runs once per showing and may itself
    // call ShowPopup with a new one.
    auto callback = std::move(_callback);
    _callback = nullptr;
    ActionExtensions::Fire(callback);
}

// Moves the group's alpha from its present value to the given one. Without a canvas group it ends
// at once and onCompleteAction does not run. The curve is kept as a plain pointer, so it must
// outlive the routine.
engine::Routine WhatsNewPopupUIController::FadeToAlpha(float alpha, float time,
                                                       const engine::AnimationCurve* curve,
                                                       std::function<void()> onCompleteAction) {
    if (!_canvasGroup) co_return;
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    float from = group->alpha;
    float t = 0;
    while (t < time) {
        if (!group) co_return;
        // Without a curve the fade is linear: from 1 to 0 over 0.5 seconds, at t = 0.25 f is 0.5
        // and so is alpha.
        float f = curve ? curve->Evaluate(t / time) : t / time;
        group->alpha = from + (alpha - from) * f;
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    // The loop stops before t / time is sure to have reached 1, so the exact end value is set
    // here. A time of 0 skips the loop and lands here directly.
    if (group) group->alpha = alpha;
    ActionExtensions::Fire(onCompleteAction);
}

}  // namespace vg
