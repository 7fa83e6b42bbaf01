/*
 * Carries a pop-up's content and button actions from the opener to the window that shows them. The
 * constructor takes everything at once and the accessors only read it back; the sound alone can
 * still be changed afterwards.
 */
#pragma once
// Opens the one message pop-up: a title, an optional text and icon, a main button and an
// optional second and close button, each with the opener's action.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/navigation/WindowNavigationIntent.h"
#include "app/windows/AlertIcon.h"
#include "engine/ui/Sprite.h"
#include "ui/animation/UiSound.h"

namespace vg {

class GenericModalIntent : public WindowNavigationIntent {
public:
    using Action = std::function<void()>;

    // Only the first four arguments are required. The rest are positional, so giving a second
    // button means also passing the icon type and close action before it.
    GenericModalIntent(std::string title, std::string text, std::string firstButtonText,
                       Action firstButtonAction, std::optional<AlertIcon::AlertType> iconType = std::nullopt,
                       Action closeButtonAction = {}, std::string secondButtonText = {},
                       Action secondButtonAction = {}, std::shared_ptr<engine::Sprite> customIcon = {},
                       MappedUiSounds soundToPlayOnEnable = MappedUiSounds::NoSound)
        : SoundToPlayOnEnable(soundToPlayOnEnable),
          _title(std::move(title)),
          _text(std::move(text)),
          _firstButtonText(std::move(firstButtonText)),
          _firstButtonAction(std::move(firstButtonAction)),
          _iconType(iconType),
          _closeButtonAction(std::move(closeButtonAction)),
          _secondButtonText(std::move(secondButtonText)),
          _secondButtonAction(std::move(secondButtonAction)),
          _customIcon(std::move(customIcon)) {}

    // Every message shares this id and so the same window template; only the content differs.
    WindowId Id() const override { return WindowId::FriendlyPopup; }
    WindowType Type() const override { return WindowType::Modal; }

    const std::string& Title() const { return _title; }
    const std::string& Text() const { return _text; }
    const std::string& FirstButtonText() const { return _firstButtonText; }
    // Actions may be empty, and calling an empty std::function throws std::bad_function_call, so
    // test one before running it.
    const Action& FirstButtonAction() const { return _firstButtonAction; }
    std::optional<AlertIcon::AlertType> IconType() const { return _iconType; }
    const Action& CloseButtonAction() const { return _closeButtonAction; }
    // Empty unless the opener passes a label.
    const std::string& SecondButtonText() const { return _secondButtonText; }
    const Action& SecondButtonAction() const { return _secondButtonAction; }
    // Null when no sprite was given. It is independent of the icon type, and both can be set.
    const std::shared_ptr<engine::Sprite>& CustomIcon() const { return _customIcon; }

    MappedUiSounds SoundToPlayOnEnable;

private:
    std::string _title;
    std::string _text;
    std::string _firstButtonText;
    Action _firstButtonAction;
    std::optional<AlertIcon::AlertType> _iconType;
    Action _closeButtonAction;
    std::string _secondButtonText;
    Action _secondButtonAction;
    std::shared_ptr<engine::Sprite> _customIcon;
};

}  // namespace vg
