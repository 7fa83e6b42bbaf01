/*
 * Fades a window by stepping its alpha along a curve once per frame. The two overrides only start
 * the static coroutines Open and Close, handing them shared ownership of the transition. Each
 * routine prepares the incoming window, runs the fade, sets the exact end alpha and then awaits
 * FinishAfterFrame.
 */
#include "app/windows/manager/FadeTransition.h"

#include "engine/core/Time.h"

namespace vg {

engine::Routine FadeTransition::BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                                          engine::Ref<engine::Entity> target) {
    // The coroutine holds this pointer, so the transition outlives the fade even if its window
    // drops it. shared_from_this requires the transition to be owned by a shared_ptr.
    return Open(std::static_pointer_cast<FadeTransition>(shared_from_this()), std::move(run),
                std::move(target));
}

engine::Routine FadeTransition::BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                                           engine::Ref<engine::Entity> target) {
    return Close(std::static_pointer_cast<FadeTransition>(shared_from_this()), std::move(run),
                 std::move(target));
}

engine::Routine FadeTransition::Open(std::shared_ptr<FadeTransition> self, std::shared_ptr<Run> run,
                                     engine::Ref<engine::Entity> target) {
    Place(run->nextWindow.Get(), target);
    // Made transparent before its holder is activated, so the window does not flash at full
    // opacity.
    SetAlpha(run->nextWindow.Get(), 0);
    ActivateHolder(run->nextWindow.Get());
    float t = 0;
    while (t < self->_animationTime) {
        SetAlpha(run->nextWindow.Get(), self->_fadeCurve.Evaluate(t / self->_animationTime));
        co_await engine::WaitForEndOfFrame{};
        t += engine::Time::DeltaTime();
    }
    SetAlpha(run->nextWindow.Get(), 1);
    engine::Routine finish = self->FinishAfterFrame(run);
    co_await std::move(finish);
}

engine::Routine FadeTransition::Close(std::shared_ptr<FadeTransition> self, std::shared_ptr<Run> run,
                                      engine::Ref<engine::Entity> target) {
    // There may be no window below; the closing one then fades out alone.
    if (run->nextWindow) {
        Place(run->nextWindow.Get(), target);
        ActivateHolder(run->nextWindow.Get());
    }
    // Time runs downwards, so closing plays the opening curve in reverse: with a time of 1, t =
    // 0.75 gives 0.75 on the default line.
    float t = self->_animationTime;
    while (t > 0) {
        SetAlpha(run->lastWindow.Get(), self->_fadeCurve.Evaluate(t / self->_animationTime));
        co_await engine::WaitForEndOfFrame{};
        t -= engine::Time::DeltaTime();
    }
    // The loop ends without drawing t = 0, so full transparency is set here, also when the
    // animation time is 0.
    SetAlpha(run->lastWindow.Get(), 0);
    engine::Routine finish = self->FinishAfterFrame(run);
    co_await std::move(finish);
}

}  // namespace vg
