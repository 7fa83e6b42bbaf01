/*
 * Fades a panel with a confirm and a cancel button in or out, and passes both choices on through
 * two callbacks. EnableToolsButtons drops the group's input at once and then starts a fade; the
 * group takes input again only at the end of FadeIn. Both buttons are switched off on each such
 * change, so the setters have to turn them on afterwards.
 */
#include "gameplay/tools/ToolTwoStepController.h"

#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "ui/extensions/UIUtils.h"

namespace vg {

void ToolTwoStepController::OnCreate() {
    if (auto* text = _feedbackText.Get()) text->GetEntity().SetActive(false);
}

void ToolTwoStepController::EnableToolsButtons(bool enable) {
    _buttonsShown = enable;
    auto* group = _canvasGroup.Get();
    if (group) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    // An inactive panel stops here: the flag is stored and the group blocked, but no fade starts
    // and the buttons keep their state.
    if (!GetEntity().ActiveInHierarchy()) return;
    // Ends a running FadeIn, which could otherwise turn input back on after a hide.
    StopAllRoutines();
    SetConfirmInteractable(false);
    SetCancelInteractable(false);
    if (!group) return;
    if (enable)
        StartRoutine(FadeIn(), "two-step fade in");
    else
        StartRoutine(UIUtils::FadeOut(*group, FadeSpeed), "two-step fade out");
}

engine::Routine ToolTwoStepController::FadeIn() {
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    if (auto* g = group.Get()) co_await UIUtils::FadeIn(*g, FadeSpeed);
    // Looked up again because the group may have gone during the wait.
    if (auto* g = group.Get()) {
        g->interactable = true;
        g->blocksRaycasts = true;
    }
}

void ToolTwoStepController::SetConfirmInteractable(bool interactable) {
    if (auto* b = _confirmButton.Get()) b->interactable = interactable;
}

void ToolTwoStepController::SetCancelInteractable(bool interactable) {
    if (auto* b = _cancelButton.Get()) b->interactable = interactable;
}

void ToolTwoStepController::SetToolTextFeedback(const std::string& text) {
    if (auto* t = _feedbackText.Get()) {
        t->GetEntity().SetActive(true);
        t->text = text;
    }
}

std::string ToolTwoStepController::FeedbackText() const {
    auto* t = _feedbackText.Get();
    return t ? t->text : std::string();
}

void ToolTwoStepController::Confirm() {
    ActionExtensions::Fire(OnConfirm);
}

void ToolTwoStepController::Cancel() {
    ActionExtensions::Fire(OnCancel);
}

}  // namespace vg
