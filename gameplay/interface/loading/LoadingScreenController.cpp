#include "gameplay/interface/loading/LoadingScreenController.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"

namespace vg {

void LoadingScreenController::OnCreate() {
    MeasureFill();
}

void LoadingScreenController::OnStart() {
    MeasureFill();
}

void LoadingScreenController::MeasureFill() {
    if (_measured) return;
    auto* fill = _progressImageTransform.Get();
    if (!fill) return;
    _measured = true;
    _finalOffset = {0, 0};
    // With the pivot at the centre the rectangle starts at minus half its width: the bar is
    // empty when the right edge sits one width to the left.
    _initialOffset = {2 * fill->GetRect().x, 0};
    UpdateProgress(InitialValue);
}

void LoadingScreenController::Show() {
    GetEntity().SetActive(true);
    if (auto* group = _canvasGroup.Get()) group->alpha = 1;
}

void LoadingScreenController::UpdateProgress(float progress) {
    MeasureFill();
    if (progress < InitialValue) return;
    auto* fill = _progressImageTransform.Get();
    if (!fill) return;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    fill->SetOffsetMax(_initialOffset + (_finalOffset - _initialOffset) * t);
}

engine::Routine LoadingScreenController::Fadeout(float time, std::function<void()> onFinish) {
    float elapsed = 0;
    while (elapsed < time) {
        if (auto* group = _canvasGroup.Get()) group->alpha = 1 + (0 - 1) * (elapsed / time);
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    if (auto* group = _canvasGroup.Get()) {
        group->alpha = 0;
        // The world controller keeps this routine: the screen's own object is hidden, and with it
        // this component, only through its canvas group's object.
        group->GetEntity().SetActive(false);
    }
    if (onFinish) onFinish();
}

}  // namespace vg
