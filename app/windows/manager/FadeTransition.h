/*
 * Declares a fade with a configurable curve and duration, used for both opening and closing.
 */
#pragma once
// Fades the new window in over the one below, or the closing window out.

#include "app/windows/manager/WindowTransition.h"
#include "engine/math/AnimationCurve.h"

namespace vg {

class FadeTransition : public WindowTransition {
public:
    // Maps the elapsed share of the time, 0 to 1, to alpha. Closing reads it from 1 down to 0, so
    // one curve shapes both directions.
    engine::AnimationCurve _fadeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // In seconds; 0 skips the fade and sets the end alpha directly.
    float _animationTime = 1;

protected:
    engine::Routine BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                              engine::Ref<engine::Entity> target) override;
    engine::Routine BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                               engine::Ref<engine::Entity> target) override;

private:
    // Static with self passed by value: a member coroutine would keep only a bare this pointer
    // across its waits.
    static engine::Routine Open(std::shared_ptr<FadeTransition> self, std::shared_ptr<Run> run,
                                engine::Ref<engine::Entity> target);
    static engine::Routine Close(std::shared_ptr<FadeTransition> self, std::shared_ptr<Run> run,
                                 engine::Ref<engine::Entity> target);
};

}  // namespace vg
