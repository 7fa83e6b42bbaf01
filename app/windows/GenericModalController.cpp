/*
 * Setup copies the intent into the widgets and into three stored actions, and the button handlers
 * later run whatever is stored. Listeners are added in OnStart and look the action up at press
 * time, so filling the window again changes what a button does without touching its listeners.
 * Only the close button navigates back after its action; the first and second buttons leave that
 * to the action.
 */
#include "app/windows/GenericModalController.h"

#include "app/navigation/NavigationManager.h"
#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"

namespace vg {

void GenericModalController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    auto modal = Intent();
    // Without an intent of the expected type nothing is filled, and the widgets and actions stay
    // as they were.
    if (!modal) return;
    if (modal->SoundToPlayOnEnable != MappedUiSounds::NoSound)
        UiSound::Play(UiSound::Name(modal->SoundToPlayOnEnable));
    Fill(*modal);
}

void GenericModalController::OnStart() {
    if (_firstButton) _firstButton->onClick.AddListener([this] { OnFirstButtonPressed(); });
    if (_secondButton) _secondButton->onClick.AddListener([this] { OnSecondButtonPressed(); });
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnCloseButtonPressed(); });
}

void GenericModalController::Fill(const GenericModalIntent& intent) {
    if (_title) _title->text = intent.Title();
    if (_text) {
        // An empty text deactivates the whole text object, so it must be switched on again when a
        // later intent does carry text.
        bool hasText = !intent.Text().empty();
        if (hasText) _text->text = intent.Text();
        _text->GetEntity().SetActive(hasText);
    }
    if (_firstButtonText) _firstButtonText->text = intent.FirstButtonText();
    // With nothing else asked of it, the main button closes the pop-up.
    _firstButtonAction =
        intent.FirstButtonAction() ? intent.FirstButtonAction() : std::function<void()>([this] { Back(); });

    // The action, not the label, decides whether the button appears: a label without an action is
    // never shown.
    _hasSecondButton = static_cast<bool>(intent.SecondButtonAction());
    _secondButtonAction = intent.SecondButtonAction();
    if (_secondButton) _secondButton->GetEntity().SetActive(_hasSecondButton);
    if (_hasSecondButton && _secondButtonText) _secondButtonText->text = intent.SecondButtonText();

    _hasCloseButton = static_cast<bool>(intent.CloseButtonAction());
    _closeButtonAction = intent.CloseButtonAction();
    if (_closeButton) _closeButton->GetEntity().SetActive(_hasCloseButton);

    auto type = intent.IconType();
    _hasIcon = type.has_value() && *type != AlertIcon::AlertType::NONE;
    if (!_iconImage) return;
    // The icon is hidden through its alpha and its object stays active, which is why the branch
    // below has to restore the alpha.
    if (!_hasIcon) {
        _iconImage->color.a = 0;
        return;
    }
    std::shared_ptr<engine::Sprite> picture;
    if (*type == AlertIcon::AlertType::CUSTOM) {
        picture = intent.CustomIcon();
    } else {
        // The first entry of the matching type wins; later duplicates are ignored.
        for (const AlertIcon& icon : _icons)
            if (icon.Type() == *type) {
                picture = icon.GetIcon();
                break;
            }
    }
    _iconImage->sprite = picture;
    _iconImage->preserveAspect = true;
    _iconImage->color.a = 255;
}

void GenericModalController::OnFirstButtonPressed() {
    ActionExtensions::Fire(_firstButtonAction);
}

void GenericModalController::OnSecondButtonPressed() {
    ActionExtensions::Fire(_secondButtonAction);
}

void GenericModalController::OnCloseButtonPressed() {
    // The action runs before the window goes back, so it still finds the pop-up open unless it
    // navigates itself.
    ActionExtensions::Fire(_closeButtonAction);
    Back();
}

void GenericModalController::Back() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

}  // namespace vg
