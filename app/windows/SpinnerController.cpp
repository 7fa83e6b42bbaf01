/*
 * Runs at most one fade at a time through a stored handle, with the spinner picture turning in a
 * separate routine. Showing blocks touches at once, whereas hiding releases them only when its
 * fade completes.
 */
#include "app/windows/SpinnerController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/layout/CanvasGroupUtils.h"

namespace vg {

void SpinnerController::StopFade() {
    if (!_fadeRoutine.IsEmpty()) StopRoutine(_fadeRoutine);
    _fadeRoutine = {};
}

void SpinnerController::ShowSpinner() {
    if (!_spinnerCanvasGroup) return;
    _spinnerCanvasGroup->blocksRaycasts = true;
    // Ends a hide still in progress, whose completion would otherwise unblock touches under the
    // visible overlay.
    StopFade();
    _fadeRoutine = StartRoutine(CanvasGroupUtils::Fade(_spinnerCanvasGroup, 0, 1, FadeTime, {}));
}

void SpinnerController::HideSpinner() {
    if (!_spinnerCanvasGroup) return;
    StopFade();
    // The time shrinks with the remaining alpha, which keeps the fade speed constant: from 0.4 it
    // takes 0.4 * 0.15 = 0.06 s.
    float alpha = _spinnerCanvasGroup->alpha;
    engine::Ref<engine::CanvasGroup> group = _spinnerCanvasGroup;
    _fadeRoutine = StartRoutine(CanvasGroupUtils::Fade(group, alpha, 0, alpha * FadeTime, [group] {
        if (group) group->blocksRaycasts = false;
    }));
}

void SpinnerController::Spin(engine::Ref<engine::Entity> spinner) {
    StartRoutine(SpinRoutine(spinner));
}

void SpinnerController::OnEnable() {
    if (_spinner) Spin(_spinner);
}

engine::Routine SpinnerController::SpinRoutine(engine::Ref<engine::Entity> spinner) {
    // The loop ends once the object is inactive, so OnEnable has to start it again. Scaling by
    // frame time makes a 0.02 s frame turn -7.2 degrees.
    while (spinner && GetEntity().ActiveInHierarchy()) {
        spinner->GetTransform().Rotate(engine::Vector3(0, 0, engine::Time::DeltaTime() * SpinSpeed));
        co_await engine::NextFrame{};
    }
}

}  // namespace vg
