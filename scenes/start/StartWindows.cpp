/*
 * Builds interface pieces in code and hands their parts to the controllers that run them: the
 * welcome character window, the loading screen and the entity that keeps the welcome choice.
 * Register gives the runtime builder functions under template names, not finished entities. The
 * welcome window works together with the world selection: its controller receives
 * CoverWorldSelection as a hook that clears the view to the scene's camera, and the character
 * models stand in the world, not in the window.
 */
#include "scenes/start/StartWindows.h"

#include "app/windows/ShellTexts.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/character/CharacterPreviewController.h"
#include "gameplay/interface/loading/LoadingScreenController.h"
#include "gameplay/interface/welcome/WelcomeCharacterChoice.h"
#include "gameplay/interface/welcome/WelcomePlayerSelectionWindowController.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"
#include "assets/audio/UiSoundComponents.h"
#include "scenes/UiBuild.h"
#include "scenes/start/StartPlayerData.h"
#include "scenes/start/StartScenes.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
namespace b = ui_build;

// The starting characters the welcome offers, in toggle order.
constexpr const char* kWelcomeCharacters[] = {CharacterContent::WalkerId, CharacterContent::FlyerId,
                                              CharacterContent::LimitedFlyerId};
constexpr float kPreviewSpacing = 2.4f;  // world units between the models
constexpr float kToggleSpacing = 250;    // screen units between the toggles under them

// The world selection's own picture is hidden while the window is open, so the scene's camera
// shows the models through the window's open middle.
void CoverWorldSelection(bool covered) {
    // Only the alpha of the canvas group changes, so the entities stay active and keep their
    // state. With no runtime, no world selection or no group the call does nothing.
    auto* runtime = engine::Runtime::Current();
    auto* selection = runtime ? runtime->FindObjectOfType<WorldSelectionController>() : nullptr;
    if (!selection) return;
    if (auto* group = selection->_mainCanvasRaycaster.Get()) group->alpha = covered ? 0 : 1;
}

}  // namespace

void StartWindows::BuildWelcomeWindow(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    auto* controller = root.AddComponent<WelcomePlayerSelectionWindowController>();
    controller->coverScene = CoverWorldSelection;
    engine::Image* top = b::Panel("TopBand", &root, {0, 300}, {1280, 120}, Color32{60, 40, 110, 235});
    auto* title = b::Label("Title", &top->GetEntity(), ShellTexts::Get("WelcomeTitleKey"), {0, 0}, {1000, 80}, 48,
                           Color32{255, 255, 255, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;
    b::Panel("BottomBand", &root, {0, -300}, {1280, 120}, Color32{60, 40, 110, 235});

    Entity& choices = b::Rect("Characters", &root, {0, -20}, {800, 420}).GetEntity();
    auto* group = choices.AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    controller->_charactersToggleGroup = group;
    // Each pass adds one entry to the stages, the previews and the configs, so index i means the
    // same character in each list and in kWelcomeCharacters. The bound 3 and the centring by -1
    // have to change together with that array.
    for (int i = 0; i < 3; ++i) {
        // Index 0, 1, 2 gives x -250, 0, 250; frames 220 wide leave a gap of 30 between
        // neighbours.
        const float x = (static_cast<float>(i) - 1) * kToggleSpacing;
        engine::Image* frame =
            b::Panel("Toggle" + std::to_string(i), &choices, {x, 0}, {220, 400}, Color32{255, 255, 255, 40});
        auto* toggle = frame->GetEntity().AddComponent<engine::Toggle>();
        toggle->SetGroup(group);
        frame->GetEntity().AddComponent<PlaySoundOnToggle>();
        engine::Image* check = b::Panel("Checkmark", &frame->GetEntity(), {0, -170}, {200, 50},
                                        Color32{90, 190, 70, 255});
        // The checkmark and the name lie over the frame; with their raycast targets off, presses
        // go to the frame, which carries the toggle.
        check->raycastTarget = false;
        toggle->graphic = check;
        auto* name = b::Label("Name", &frame->GetEntity(),
                              ShellTexts::Get(std::string("WelcomeCharacter_") + kWelcomeCharacters[i]), {0, -170},
                              {200, 50}, 28, Color32{255, 255, 255, 255});
        name->raycastTarget = false;
        // The new value is dropped, so the controller is told that something changed but not which
        // toggle or to what state.
        toggle->onValueChanged.AddListener([controller](bool) { controller->CharacterClicked(); });

        // The model stands on a turntable in front of the scene's camera; drags on the toggle turn it.
        Entity* stage = Entity::Create("WelcomePreviewStage" + std::to_string(i));
        // The stage is created without a parent and placed in world units at x -2.4, 0 or 2.4. It
        // is not part of the window's hierarchy, so _previewStages is how the controller reaches
        // it.
        stage->GetTransform().SetLocalPosition({(static_cast<float>(i) - 1) * kPreviewSpacing, 0, 0});
        // BuildWorldSelection puts the camera at z -6, so half a turn about y points the stage's
        // +z side at it.
        stage->GetTransform().SetLocalEulerAngles({0, 180, 0});
        controller->_previewStages.push_back(stage);
        auto* preview = frame->GetEntity().AddComponent<CharacterPreviewController>();
        preview->_characterPreviewParent = stage;
        preview->_characterHolder = stage;
        controller->_charactersPreviewList.push_back(preview);
        controller->_charactersConfigList.push_back(CharacterCatalogue::RetrieveConfigById(kWelcomeCharacters[i]));
    }
    controller->_confirmationButton = b::LabeledButton("ConfirmButton", &root, ShellTexts::Get("WelcomeConfirmKey"),
                                                       {0, -300}, {320, 90}, Color32{90, 190, 70, 255});
}

void StartWindows::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(StartScenes::WorldSelectionCellTemplate, BuildWorldSelectionCell);
    runtime.RegisterTemplate(StartScenes::WelcomeTemplate, BuildWelcomeWindow);
}

LoadingScreenController* StartScenes::BuildLoadingScreen() {
    engine::Canvas* canvas = b::ScreenCanvas("LoadingScreen", 50);
    Entity& root = canvas->GetEntity();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    Entity& background = b::Stretch("Background", &root).GetEntity();
    background.AddComponent<engine::Image>()->color = Color32{40, 120, 200, 255};
    b::Label("Title", &background, ShellTexts::Get("LoadingScreenTitleKey"), {0, 60}, {600, 80}, 48,
             Color32{255, 255, 255, 255});
    engine::Image* track = b::Panel("BarTrack", &background, {0, -40}, {600, 24}, Color32{20, 60, 110, 255});
    engine::Image* fill = b::Panel("Fill", &track->GetEntity(), {0, 0}, {600, 24}, Color32{250, 210, 60, 255});
    // The fill is stretched over its track, and this rectangle is what the controller gets to show
    // progress. The cast relies on Panel giving its entity a RectTransform.
    auto& rect = static_cast<engine::RectTransform&>(fill->GetEntity().GetTransform());
    b::StretchOver(rect);
    auto* screen = root.AddComponent<LoadingScreenController>();
    screen->_canvasGroup = group;
    screen->_progressImageTransform = &rect;
    return screen;
}

// Looks for a living keeper first: a repeated call makes no second one and leaves the playerData
// of the first as it is. The new entity is marked to outlive scene changes, which the choice needs
// to last the whole run.
WelcomeCharacterChoice* StartScenes::BuildWelcomeChoice() {
    if (WelcomeCharacterChoice* existing = WelcomeCharacterChoice::Instance()) return existing;
    Entity* entity = Entity::Create("WelcomeCharacterChoice");
    entity->DontDestroyOnLoad();
    auto* choice = entity->AddComponent<WelcomeCharacterChoice>();
    choice->playerData = StartPlayerData::ForWelcome();
    return choice;
}

}  // namespace vg
