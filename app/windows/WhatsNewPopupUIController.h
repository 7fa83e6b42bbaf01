/*
 * Declares a pop-up that is shown with a callback and closed by its button, running the callback
 * after the exit animation. ShowPopup must come before HidePopup, because it stores the callback
 * and resets the flag that blocks repeated closing. The scene references are tested before use, so
 * a pop-up with some of them unset still opens and closes.
 */
#pragma once
// The what's-new pop-up: skeletal enter, idle and exit animations; on close the main figure
// flies to a target and the caller's callback runs.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

class WhatsNewPopupUIController : public engine::Component {
public:
    // Serves both as the skeleton animation's name and as the Animator's trigger, so a rename must
    // be made in both assets. The same holds for ExitKey.
    static constexpr const char* EnterKey = "enter";
    static constexpr const char* IdleKey = "idle";
    static constexpr const char* ExitKey = "exit";
    // The texts of the notice.
    static constexpr const char* TitleKey = "WhatsNewTitleKey";
    static constexpr const char* TextKey = "WhatsNewDescriptionKey";
    static constexpr const char* ButtonKey = "WhatsNewButtonKey";

    engine::Ref<engine::Animator> _animator;
    // Used only by FadeToAlpha; showing and hiding do not touch it.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _actionButton;
    engine::Ref<engine::SkeletonAnimation> _backgroundSkeleton;
    // The length of this skeleton's exit animation sets how long closing takes, and its entity is
    // the figure that flies to the target.
    engine::Ref<engine::SkeletonAnimation> _mainSkeleton;
    // Optional: without it the figure stays in place and closing just waits for the exit
    // animation.
    engine::Ref<engine::Entity> _targetTransform;

    void OnStart() override;
    void ShowPopup(std::function<void()> callback);
    void HidePopup();
    void ActionButtonClicked() { HidePopup(); }
    engine::Routine FadeToAlpha(float alpha, float time, const engine::AnimationCurve* curve,
                                std::function<void()> onCompleteAction);

private:
    engine::Routine FlyAway(engine::Ref<engine::Entity> target, std::function<void()> onEnd);
    engine::Routine AfterExit(float length, std::function<void()> onEnd);
    float ExitLength() const;
    void FinalizePopup();

    std::function<void()> _callback;
    // Set by the first HidePopup and cleared by ShowPopup, so one showing starts one exit.
    bool _closing = false;
};

}  // namespace vg
