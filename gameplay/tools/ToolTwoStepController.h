#pragma once
// The confirm and cancel panel of tools that work in two steps, with a line of feedback: faded in
// while such a tool is held, faded out when it is put away.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace vg {

class ToolTwoStepController : public engine::Component {
public:
    static constexpr float FadeSpeed = 5;

    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Text> _feedbackText;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::function<void()> OnConfirm;
    std::function<void()> OnCancel;

    void EnableToolsButtons(bool enable);
    void SetConfirmInteractable(bool interactable);
    void SetCancelInteractable(bool interactable);
    void SetToolTextFeedback(const std::string& text);
    void Confirm();
    void Cancel();

    bool ButtonsShown() const { return _buttonsShown; }
    std::string FeedbackText() const;

    void OnCreate() override;

private:
    engine::Routine FadeIn();

    bool _buttonsShown = false;
};

}  // namespace vg
