/*
 * Holds only button references and a bound flag; the actions sit in public handlers, which can
 * also be called without a click.
 */
#pragma once
// The in-game (pause) menu window: continue, leave the world, start the world again, settings.

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/InGameMenuIntent.h"
#include "engine/ui/Button.h"

namespace vg {

class InGameMenuController : public TypedWindowController<InGameMenuIntent> {
public:
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _continueGameButton;
    engine::Ref<engine::Button> _exitGameButton;
    engine::Ref<engine::Button> _resetButton;
    engine::Ref<engine::Button> _settingsButton;

    WindowId Id() const override { return WindowId::InGameMenu; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void OnBackButtonClicked();
    void OnResetButtonClicked();
    void OnCloseGameButtonClicked();
    void OnSettingsButtonCLicked();

private:
    // Set by the first Setup and never cleared, so buttons assigned after that get no action.
    bool _bound = false;
};

}  // namespace vg
