/*
 * Films a character preview on a separate stage into a texture that the window shows, with the
 * light held at 0 until the opening transition ends. Setup wires the button, builds the stage and
 * fills the preview; OnTransitionInFinished then starts the animation or raises the light; the
 * button hides the stage and navigates back with the intent's callback. The stage is created here
 * as an entity of its own, so OnDestroy has to destroy it.
 */
#include "economy/purchase/CharacterPresentationWindow.h"

#include "app/navigation/NavigationManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace vg {

void CharacterPresentationWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    TypedWindowController::Setup(std::move(intent));
    auto typed = Intent();
    if (auto* button = _actionButton.Get()) {
        // Cleared first so that a repeated Setup leaves one listener, and one click does not
        // navigate back twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnActionButtonClicked(); });
    }
    // Must come before UpdateCharacter, because it gives the preview the turntable as its parent
    // and holder.
    BuildStage();
    if (auto* preview = _characterPreviewController.Get()) {
        preview->UpdateCharacter(typed->ViewModel());
        preview->ChangeAmbientLight(0);
    }
    if (auto* text = _buttonText.Get()) text->text = typed->ButtonText();
}

void CharacterPresentationWindowController::BuildStage() {
    // A stage that still exists is kept, so a repeated Setup adds no second camera or texture.
    if (_stage.Get()) return;
    auto* preview = _characterPreviewController.Get();
    if (!preview) return;
    engine::Entity* stage = engine::Entity::Create("CharacterPresentationStage");
    stage->GetTransform().SetLocalPosition({0, -5000, 0});
    engine::Entity* turntable = engine::Entity::Create("Turntable", stage);
    engine::Entity* eye = engine::Entity::Create("StageCamera", stage);
    // In front of the character (which looks along +z), looking back at it.
    eye->GetTransform().SetLocalPosition({0, 0.9f, 6.5f});
    eye->GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 40;
    camera->depth = 50;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = _stageBackground;
    // One bit per layer: layer 12 gives 1 << 12 = 4096, so the camera draws that layer alone. The
    // shift is on a 32-bit value, so the layer has to stay within 0 to 31.
    camera->cullingMask = 1u << static_cast<unsigned>(_stageLayer);
    // The interface draws over the world, so the stage is seen through an image of its own.
    // The image's own proportions, so the character is not stretched.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(700, 420);
    if (auto* view = _stageView.Get()) view->renderTexture = camera->targetTexture;
    // The same layer as in the camera's mask; change one without the other and the preview's
    // entity drops out of the picture.
    preview->GetEntity().layer = _stageLayer;
    preview->_characterPreviewParent = turntable;
    preview->_characterHolder = turntable;
    _stage = stage;
    // Replaces whatever was configured here, so that the button's handler hides the whole stage.
    _characterPreviewModelView = stage;
}

void CharacterPresentationWindowController::OnTransitionInFinished() {
    TypedWindowController::OnTransitionInFinished();
    if (auto* animator = _animator.Get()) {
        animator->SetTrigger(StartKey);
    } else {
        // Without an animation to bring the light up, the character is lit at once.
        ChangeUpdateLight(1);
    }
}

void CharacterPresentationWindowController::OnDestroy() {
    if (auto* stage = _stage.Get()) engine::Runtime::Get().Destroy(stage);
    _stage.Reset();
}

void CharacterPresentationWindowController::ChangeUpdateLight(float ambient) {
    if (auto* preview = _characterPreviewController.Get()) preview->ChangeAmbientLight(ambient);
}

// Hides the stage but leaves its destruction to OnDestroy. The callback is handed to Back and not
// called here, so without a navigation manager it does not run.
void CharacterPresentationWindowController::OnActionButtonClicked() {
    if (auto* view = _characterPreviewModelView.Get()) view->SetActive(false);
    auto typed = Intent();
    auto* navigation = NavigationManager::Instance();
    std::function<void()> callback = typed ? typed->Callback : nullptr;
    if (navigation) navigation->Back(callback);
}

}  // namespace vg
