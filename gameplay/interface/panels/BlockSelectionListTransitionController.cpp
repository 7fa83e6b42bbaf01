/*
 * Fades the block lists by writing the alpha of their canvas groups, frame by frame, until only
 * the chosen group's list is opaque. It changes visibility alone; which list takes taps is decided
 * by the lists themselves.
 */
#include "gameplay/interface/panels/BlockSelectionListTransitionController.h"

#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"

namespace vg {

void BlockSelectionListTransitionController::SelectList(BlockGroup blockGroup) {
    _selectedBlockGroup = blockGroup;
    StartRoutine(CrossFade(blockGroup));
}

engine::Routine BlockSelectionListTransitionController::CrossFade(BlockGroup group) {
    for (auto& ref : _blockSelectionListController) {
        BlockSelectionListController* list = ref.Get();
        engine::CanvasGroup* canvas = list ? list->ListCanvasGroup() : nullptr;
        // The wanted list is already opaque, so selecting another block of the same group causes
        // no flicker.
        if (canvas && list->ListBlockGroup() == group && canvas->alpha >= 1) co_return;
    }
    const engine::AnimationCurve fadeIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    const engine::AnimationCurve fadeOut = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    float t = 0;
    while (true) {
        // The closing pass writes exact 1 and 0, since a frame step rarely lands right on the end
        // time.
        const bool last = t >= AnimationTime;
        for (auto& ref : _blockSelectionListController) {
            BlockSelectionListController* list = ref.Get();
            engine::CanvasGroup* canvas = list ? list->ListCanvasGroup() : nullptr;
            if (!canvas) continue;
            const bool target = list->ListBlockGroup() == group;
            if (last)
                canvas->alpha = target ? 1.0f : 0.0f;
            else if (target && canvas->alpha < 1)
                canvas->alpha = fadeIn.Evaluate(t / AnimationTime);
            else if (canvas->alpha > 0)
                canvas->alpha = fadeOut.Evaluate(t / AnimationTime);
        }
        if (last) co_return;
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
}

}  // namespace vg
