#pragma once
// The full-screen celebration of a new character: the turning 3D character and one button.

#include <functional>
#include <memory>
#include <string>

#include "app/navigation/WindowController.h"
#include "app/navigation/WindowNavigationIntent.h"
#include "engine/anim/Animator.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "gameplay/character/CharacterPreviewController.h"

namespace vg {

class CharacterPresentationWindowIntent : public WindowNavigationIntent {
public:
    CharacterPresentationWindowIntent(std::string modelTemplate, bool canFly, std::string buttonText,
                                      std::function<void()> callback)
        : Callback(std::move(callback)),
          _characterPreviewViewModel(std::move(modelTemplate), canFly),
          _buttonText(std::move(buttonText)) {}

    WindowId Id() const override { return WindowId::CharacterPresentation; }
    WindowType Type() const override { return WindowType::FullScreen; }

    const CharacterPreviewController::CharacterPreviewViewModel& ViewModel() const { return _characterPreviewViewModel; }
    const std::string& ButtonText() const { return _buttonText; }

    std::function<void()> Callback;

private:
    CharacterPreviewController::CharacterPreviewViewModel _characterPreviewViewModel;
    std::string _buttonText;
};

class CharacterPresentationWindowController : public TypedWindowController<CharacterPresentationWindowIntent> {
public:
    static constexpr const char* StartKey = "start";

    // Configuration.
    engine::Ref<CharacterPreviewController> _characterPreviewController;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _actionButton;
    engine::Ref<engine::Text> _buttonText;
    engine::Ref<engine::Entity> _characterPreviewModelView;
    // What the stage's camera draws, shown in the middle of the window.
    engine::Ref<engine::RawImage> _stageView;
    // The stage the character stands on, far below any world, seen by a camera of its own that
    // draws into the stage view: its layer and background.
    int _stageLayer = 12;
    engine::Vector4 _stageBackground{0.47f, 0.35f, 0.78f, 1};

    WindowId Id() const override { return WindowId::CharacterPresentation; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void OnTransitionInFinished() override;
    void ChangeUpdateLight(float ambient);
    void OnActionButtonClicked();
    void OnDestroy() override;

    engine::Entity* Stage() const { return _stage.Get(); }

private:
    void BuildStage();

    engine::Ref<engine::Entity> _stage;
};

}  // namespace vg
