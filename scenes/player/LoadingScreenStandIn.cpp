/*
 * Runs a full-screen loading panel: it shows the panel, sets the bar's width from the reported
 * progress, then fades the canvas group over several frames, switches the panel off and calls the
 * finish callback last.
 */
#include "scenes/player/LoadingScreenStandIn.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace vg {

void LoadingScreenStandIn::Show() {
    GetEntity().SetActive(true);
    if (auto* group = _canvasGroup.Get()) group->alpha = 1;
}

void LoadingScreenStandIn::UpdateProgress(float progress) {
    // Reports below 0.05 leave the bar as it was; 0.5 makes it 600 * 0.5 = 300 wide.
    if (progress < 0.05f) return;
    _progress = std::clamp(progress, 0.0f, 1.0f);
    if (auto* bar = _bar.Get())
        static_cast<engine::RectTransform&>(bar->GetEntity().GetTransform()).sizeDelta.x =
            BarWidth * _progress;
}

engine::Routine LoadingScreenStandIn::Fadeout(float time, std::function<void()> onFinish) {
    float elapsed = 0;
    while (elapsed < time) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        if (auto* group = _canvasGroup.Get()) group->alpha = std::max(0.0f, 1 - elapsed / time);
    }
    // The host keeps the routine: hide the panel, not this component's entity.
    if (auto* group = _canvasGroup.Get()) group->GetEntity().SetActive(false);
    if (onFinish) onFinish();
}

}  // namespace vg
