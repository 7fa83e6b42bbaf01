#include "economy/purchase/CharacterPresentationWindow.h"

#include "app/navigation/NavigationManager.h"

namespace vg {

void CharacterPresentationWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    TypedWindowController::Setup(std::move(intent));
    auto typed = Intent();
    if (auto* button = _actionButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnActionButtonClicked(); });
    }
    if (auto* preview = _characterPreviewController.Get()) {
        preview->UpdateCharacter(typed->ViewModel());
        preview->ChangeAmbientLight(0);
    }
    if (auto* text = _buttonText.Get()) text->text = typed->ButtonText();
}

void CharacterPresentationWindowController::OnTransitionInFinished() {
    TypedWindowController::OnTransitionInFinished();
    if (auto* animator = _animator.Get()) animator->SetTrigger(StartKey);
}

void CharacterPresentationWindowController::ChangeUpdateLight(float ambient) {
    if (auto* preview = _characterPreviewController.Get()) preview->ChangeAmbientLight(ambient);
}

void CharacterPresentationWindowController::OnActionButtonClicked() {
    if (auto* view = _characterPreviewModelView.Get()) view->SetActive(false);
    auto typed = Intent();
    auto* navigation = NavigationManager::Instance();
    std::function<void()> callback = typed ? typed->Callback : nullptr;
    if (navigation) navigation->Back(callback);
}

}  // namespace vg
