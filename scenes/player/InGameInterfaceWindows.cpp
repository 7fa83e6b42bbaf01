/*
 * Defines the in-game menu window in two halves that have to agree: Register binds a template name
 * to the function that builds the menu, and Rows describes the window under the same name for the
 * window list.
 */
#include "scenes/player/InGameInterfaceWindows.h"

#include "app/windows/ShellTexts.h"
#include "engine/core/Runtime.h"
#include "gameplay/interface/ingame/InGameMenuController.h"
#include "gameplay/interface/ingame/SettingsController.h"
#include "scenes/UiBuild.h"

namespace vg {
namespace {

namespace b = ui_build;
using engine::Color32;
using engine::Entity;

// The root fills the screen with a half-dark image that dims the game behind the menu. Texts are
// looked up while building, so an open menu keeps the wording it was built with.
void BuildInGameMenu(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 160};
    Entity& body = b::Panel("Body", &root, {0, 0}, {560, 520}, Color32{255, 255, 255, 255})->GetEntity();
    auto* title = b::Label("Title", &body, ShellTexts::Get("InGameMenuTitleKey"), {0, 200}, {500, 70}, 44,
                           Color32{40, 40, 60, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;
    auto* menu = root.AddComponent<InGameMenuController>();
    // The four main buttons are 80 high and 95 apart, from 90 down to -195, which leaves gaps of
    // 15 and ends at -235, inside the body's lower edge at -260.
    menu->_continueGameButton = b::LabeledButton("ContinueButton", &body, ShellTexts::Get("InGameMenuContinueKey"),
                                                 {0, 90}, {380, 80}, Color32{80, 190, 100, 255});
    menu->_settingsButton = b::LabeledButton("SettingsButton", &body, ShellTexts::Get("InGameMenuSettingsKey"),
                                             {0, -5}, {380, 80});
    menu->_resetButton = b::LabeledButton("ResetButton", &body, ShellTexts::Get("InGameMenuResetKey"), {0, -100},
                                          {380, 80}, Color32{240, 150, 40, 255});
    menu->_exitGameButton = b::LabeledButton("ExitButton", &body, ShellTexts::Get("InGameMenuLeaveKey"), {0, -195},
                                             {380, 80}, Color32{226, 76, 64, 255});
    menu->_backButton = b::LabeledButton("BackButton", &body, "X", {250, 230}, {64, 64}, Color32{150, 160, 175, 255});
    // The stage's reset and the way out form the menu's settings part.
    auto* settings = root.AddComponent<SettingsController>();
    // Copied from the menu's fields, so this has to follow their assignment above; both
    // controllers then refer to the same two buttons.
    settings->_resetStageButton = menu->_resetButton;
    settings->_leaveGameButton = menu->_exitGameButton;
}

}  // namespace

// Has to run before the menu is first opened.
void InGameInterfaceWindows::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(InGameMenuTemplate, BuildInGameMenu);
}

// One row for the one window. Path and file name are formed from the constant used in Register, so
// renaming the template changes both together.
std::vector<WindowData> InGameInterfaceWindows::Rows() {
    WindowData row;
    row._id = WindowId::InGameMenu;
    row._warmUp = false;
    row._windowTemplate = ResourceInfo{std::string("windows/") + InGameMenuTemplate, "windows",
                                       std::string(InGameMenuTemplate) + ".template"};
    return {row};
}

}  // namespace vg
