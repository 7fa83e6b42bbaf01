/*
 * Keeps the state that links Setup to the button presses: the actions and visibility flags are
 * filled from the intent and read when a button is tapped. The widget references are checked
 * before use, so a layout may leave out the ones it does not need.
 */
#pragma once
// The general message pop-up: title, optional text and icon, a main button and an optional
// second and close button, each bound to the action its intent carries.

#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/windows/AlertIcon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

class GenericModalController : public TypedWindowController<GenericModalIntent> {
public:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _firstButton;
    engine::Ref<engine::Text> _firstButtonText;
    engine::Ref<engine::Button> _secondButton;
    engine::Ref<engine::Text> _secondButtonText;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Image> _iconImage;
    // Looked up by type for the built-in icons; a CUSTOM icon bypasses this list and takes its
    // sprite from the intent.
    std::vector<AlertIcon> _icons;

    WindowId Id() const override { return WindowId::FriendlyPopup; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;
    void OnStart() override;

    void OnFirstButtonPressed();
    void OnSecondButtonPressed();
    void OnCloseButtonPressed();
    void Back();

    // These flags tell what the last filled intent asked for, not whether the layout has the
    // widget.
    bool HasIcon() const { return _hasIcon; }
    bool HasSecondButton() const { return _hasSecondButton; }
    bool HasCloseButton() const { return _hasCloseButton; }

private:
    void Fill(const GenericModalIntent& intent);

    // Never empty once Fill has run, because it falls back to Back; the other two actions stay
    // empty when the intent gives none.
    std::function<void()> _firstButtonAction;
    std::function<void()> _secondButtonAction;
    std::function<void()> _closeButtonAction;
    bool _hasIcon = false;
    bool _hasSecondButton = false;
    bool _hasCloseButton = false;
};

}  // namespace vg
