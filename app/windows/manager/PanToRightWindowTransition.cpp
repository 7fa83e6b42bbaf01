/*
 * Slides windows sideways: on opening, the last window leaves to the left while the next comes in
 * from the right, and closing mirrors this. Each movement is a tween started by Move, with a
 * helper entity of its own that reports the end to FinishMotion and then destroys itself. The
 * Begin methods only start the tweens and return a one-frame routine, so the end of the slide is
 * signalled by the helpers and not by that routine.
 */
#include "app/windows/manager/PanToRightWindowTransition.h"

#include "app/windows/manager/PanToRightWindowTransitionMotionHelper.h"
#include "engine/anim/Tween.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace vg {

void PanToRightWindowTransitionMotionHelper::FinishMotion() {
    if (transition && run) transition->FinishMotion(run);
    engine::Runtime::Get().Destroy(&GetEntity());
}

// Gives 0 for a window without a RectTransform, which then has no distance to slide.
float PanToRightWindowTransition::Width(AbstractWindow& window) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&window.GetTransform());
    return rect ? rect->GetRect().width : 0;
}

// Starts one tween in world space; callers must pass a world position. The shared run ties the
// separate movements to the same transition.
void PanToRightWindowTransition::Move(AbstractWindow& window, const engine::Vector3& to,
                                      const std::shared_ptr<Run>& run) {
    engine::Entity* helperEntity = engine::Entity::Create("TransitionHelperObjectTo");
    auto* helper = helperEntity->AddComponent<PanToRightWindowTransitionMotionHelper>();
    helper->transition = std::static_pointer_cast<PanToRightWindowTransition>(shared_from_this());
    helper->run = run;
    // The tween's callback holds this reference instead of the raw pointer, so it can tell when
    // the helper was destroyed before the tween ended.
    engine::Ref<PanToRightWindowTransitionMotionHelper> done = helper;
    engine::Tween::Move(
        window.GetEntity(), to, duration, easeTypeEntering,
        [done] {
            if (done) done->FinishMotion();
        },
        engine::TweenSpace::World);
}

engine::Routine PanToRightWindowTransition::BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                                                      engine::Ref<engine::Entity> target) {
    if (AbstractWindow* last = run->lastWindow.Get()) {
        engine::Vector3 p = last->GetTransform().Position();
        // One width to the left: at scale 1, a window at x = 500 that is 1000 wide goes to -500.
        float x = (p.x - Width(*last)) * last->GetTransform().LossyScale().x;
        Move(*last, {x, p.y, p.z}, run);
    }
    if (AbstractWindow* next = run->nextWindow.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&next->GetTransform())) {
            float w = Width(*next);
            // Both offsets get the same x, which shifts the rectangle without changing the size
            // its anchors give it. The window thus starts one width to the right.
            rect->SetOffsetMin({w, 0});
            rect->SetOffsetMax({w, 0});
        }
        // Activated only after being placed off to the side, so it does not appear in its final
        // position first.
        ActivateHolder(next);
        if (target) Move(*next, target->GetTransform().Position(), run);
    }
    return OneFrame();
}

engine::Routine PanToRightWindowTransition::BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                                                       engine::Ref<engine::Entity> target) {
    if (AbstractWindow* closing = run->lastWindow.Get()) {
        engine::Vector3 p = closing->GetTransform().Position();
        // The opposite of opening: at scale 1, a window at x = 500 that is 1000 wide leaves
        // towards 1500.
        float x = (p.x + Width(*closing)) * closing->GetTransform().LossyScale().x;
        Move(*closing, {x, p.y, p.z}, run);
    }
    if (AbstractWindow* below = run->nextWindow.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&below->GetTransform())) {
            float w = Width(*below);
            // The window below starts one width to the left, the side it left by on opening, and
            // slides back to the target.
            rect->SetOffsetMin({-w, 0});
            rect->SetOffsetMax({-w, 0});
        }
        ActivateHolder(below);
        if (target) Move(*below, target->GetTransform().Position(), run);
    }
    return OneFrame();
}

}  // namespace vg
