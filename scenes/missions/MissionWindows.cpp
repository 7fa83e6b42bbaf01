/*
 * Builds the daily quest board, its cards, the menu buttons and the in-game quest panel, and links
 * sign-up to the mission rewards. The board is opened as a window through its row in WindowRows,
 * while the card is registered only as a template whose name the board is given. The menu buttons
 * and the in-game panel are placed directly under an entity the caller supplies. Objective and
 * ProgressBar are shared by the card and the panel, so changes to them show in both. Quest rules
 * are left to the controllers; the code here gives them widgets, worlds, ad placements and
 * callbacks.
 */
#include "scenes/missions/MissionWindows.h"

#include <algorithm>
#include <cmath>

#include "app/windows/ShellTexts.h"
#include "backend/AccountManager.h"
#include "backend/windows/SignupWindowController.h"
#include "economy/missions/MissionControl.h"
#include "economy/missions/OneTimeMissionControllers.h"
#include "economy/missions/ui/DailyQuestBoardUiController.h"
#include "economy/missions/ui/DailyQuestButtonController.h"
#include "economy/missions/ui/DailyQuestCardController.h"
#include "economy/missions/ui/DailyQuestInGameControllers.h"
#include "economy/missions/ui/DailyRewardUiController.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "scenes/UiBuild.h"
#include "scenes/missions/QuestIcons.h"
#include "scenes/start/WorldIcons.h"
#include "scenes/startup/AdsSetup.h"
#include "scenes/startup/DevWorldLauncher.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector2;
namespace b = ui_build;

const Color32 kPurple{138, 0, 186, 255};
const Color32 kWhite{255, 255, 255, 255};
const Color32 kInk{50, 40, 70, 255};

std::string T(const std::string& key) { return ShellTexts::Get(key); }

// The panel's open and close buttons: a white arrow on a dark square, seen on snow as on grass.
std::shared_ptr<engine::Sprite> ArrowSprite(bool pointsRight) {
    constexpr int size = 48;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Measured from the centre of the 48 pixels, which lies between pixels 23 and 24.
            // Flipping the sign for a left arrow mirrors the picture, so one shape test serves
            // both directions.
            const float x = (pointsRight ? 1.f : -1.f) * (static_cast<float>(px) - 23.5f);
            const float y = std::abs(static_cast<float>(py) - 23.5f);
            // A triangle with its upright side at x -8 and its point near x 10. The half height
            // starts at 10 and shrinks by 0.55 per pixel: at x 0 it is 10 - 4.4 = 5.6, at x 10 it
            // is 0.1. Being symmetric in y, it looks the same whichever end the rows start from.
            const bool arrow = x > -8 && x < 10 && y < 10 - (x + 8) * 0.55f;
            texture->SetPixel(px, py, arrow ? Color32{255, 255, 255, 255} : Color32{90, 0, 120, 255});
        }
    // Called once after all the pixels are written, so the texture is marked as changed with its
    // full content in place.
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

engine::Button* ArrowButton(const std::string& name, Entity* parent, Vector2 at, bool pointsRight) {
    engine::Button* button = b::LabeledButton(name, parent, "", at, {44, 44}, kWhite);
    button->GetEntity().GetComponent<engine::Image>()->sprite = ArrowSprite(pointsRight);
    return button;
}

// A bar whose fill follows the slider's value.
engine::Slider* ProgressBar(Entity* parent, Vector2 position, Vector2 size, engine::Image** track) {
    // The track is the slider's own entity and the fill its child. `track` is an optional output:
    // the in-game boards pass a pointer to receive the track image, and the card passes null
    // because it does not keep it.
    engine::Image* back = b::Panel("ProgressBar", parent, position, size, Color32{163, 31, 0, 255});
    back->raycastTarget = false;
    if (track) *track = back;
    auto& fill = b::Stretch("Fill", &back->GetEntity());
    auto* fillImage = fill.GetEntity().AddComponent<engine::Image>();
    fillImage->color = Color32{120, 210, 90, 255};
    fillImage->raycastTarget = false;
    auto* slider = back->GetEntity().AddComponent<engine::Slider>();
    slider->fillRect = &fill;
    slider->interactable = false;
    return slider;
}

// The objective's pictures in a row from `at`, `step` apart: action, target, world, then the
// plus sign and the character (shown only for a quest that names one); the prize under `prizeParent`.
QuestObjectiveView Objective(Entity* parent, Vector2 at, float step, Entity* prizeParent, Vector2 prizeAt,
                             int prizeSize) {
    // Gathers the widgets and icon tables in one view, which the caller stores in its controller.
    // Text and pictures for a particular quest are not filled in here.
    QuestObjectiveView view;
    const char* names[] = {"CharacterIcon", "ActionIcon", "TargetIcon", "WorldIcon"};
    // Runs parallel to `names`, so the two must be changed together. The character is index 0 but
    // stands at the right end. On the card, with x -190 and step 125, action, target and world
    // land at -377.5, -252.5 and -127.5, the plus sign at -52.5 and the character at 22.5.
    const float slots[] = {1.7f, -1.5f, -0.5f, 0.5f};
    // Keeps at least 10 between neighbours when the step is small and caps the side at 56. The
    // steps in use, 125 and 85, both reach the cap.
    const float side = std::min(step - 10, 56.f);
    for (int i = 0; i < 4; ++i) {
        view.icons[i] = b::Panel(names[i], parent, {at.x + slots[i] * step, at.y}, {side, side}, kWhite);
        view.icons[i]->preserveAspect = true;
        view.icons[i]->raycastTarget = false;
    }
    view.tools = QuestIcons::Tools();
    view.blocks = QuestIcons::Blocks();
    view.characters = QuestIcons::Characters();
    view.plusSign = &b::Label("PlusSign", parent, "+", {at.x + 1.1f * step, at.y}, {30, 36}, 26, kInk)->GetEntity();
    // The box grows with the font size: 34 gives 119 by 47.6, and 28 gives 98 by 39.2.
    const Vector2 box{static_cast<float>(prizeSize) * 3.5f, static_cast<float>(prizeSize) * 1.4f};
    // Created before the prize text so that it lies behind it, shifted 2 right and 2 down. The two
    // are separate labels, so a new amount has to be written to both.
    view.prizeShadow = b::Label("PrizeShadow", prizeParent, "", prizeAt + Vector2(2, -2), box, prizeSize, Color32{0, 0, 0, 120});
    view.prize = b::Label("PrizeText", prizeParent, "", prizeAt, box, prizeSize, Color32{250, 190, 40, 255});
    return view;
}

void BuildCard(Entity& root) {
    auto& rect = root.UseTransform<engine::RectTransform>();
    // Anchor and pivot both sit at the top centre, so a card's position is measured downwards from
    // the top edge of its parent and does not depend on the card's height.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {820, 130};
    auto* card = root.AddComponent<DailyQuestCardController>();
    card->_background = root.AddComponent<engine::Image>();
    // The starting colours come from the card controller's own fields, so the component has to
    // exist before the images and the button are set up.
    card->_background->color = card->_commonBackground;
    card->_objective = Objective(&root, {-190, 30}, 125, &root, {120, 0}, 34);
    card->_worldIcon = WorldIcons::Icon;
    card->_progressSlider = ProgressBar(&root, {-170, -25}, {380, 30}, nullptr);
    card->_progressText = b::Label("ProgressText", &card->_progressSlider->GetEntity(), "", {0, 0}, {380, 30}, 22, kWhite);
    card->_actionButton = b::LabeledButton("ActionButton", &root, "", {300, 0}, {180, 80}, card->_commonButton);
    card->_actionButtonImage = card->_actionButton->GetEntity().GetComponent<engine::Image>();
    // Relies on LabeledButton naming its label child "Text"; the label is created there, and the
    // card needs it to change the caption.
    card->_buttonText = card->_actionButton->GetEntity().Find("Text")->GetComponent<engine::Text>();
}

void BuildBoard(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{20, 20, 40, 160};
    Entity& window = b::Panel("Board", &root, {0, 0}, {900, 640}, Color32{250, 244, 255, 255})->GetEntity();
    auto* board = root.AddComponent<DailyQuestBoardUiController>();
    engine::Text* title = b::Label("Title", &window, T("QuestPopupTitleKey"), {-120, 280}, {560, 60}, 40, kPurple);
    title->fontStyle = engine::Text::FontStyle::Bold;
    board->_timerText = b::Label("Timer", &window, "", {250, 280}, {260, 50}, 28, kInk);
    board->_closeButton = b::LabeledButton("CloseButton", &window, "X", {410, 280}, {64, 64}, Color32{220, 80, 80, 255});
    Entity& cards = b::Rect("Cards", &window, {0, 220}, {820, 520}).GetEntity();
    // The cast holds because the ui_build Rect helper creates the entity with a RectTransform.
    auto& cardsRect = static_cast<engine::RectTransform&>(cards.GetTransform());
    // With the pivot on the top edge, the y of 220 is where the first card begins, below the
    // title, which ends at 250. The area then reaches down to -300, inside the window's lower edge
    // at -320.
    cardsRect.pivot = {0.5f, 1};
    board->_cardsParent = &cards;
    // The name under which Register files BuildCard; the board can create its cards only once that
    // registration has been made.
    board->_cardTemplate = MissionWindows::CardTemplate;
    // Distance from one card's top to the next. Cards are 130 high, so 15 is left between them,
    // and three cards take 420 of the 520 available.
    board->_cardSpacing = 145;
    engine::Image* empty = b::Panel("EmptyCard", &window, {0, 0}, {820, 200}, Color32{235, 225, 250, 255});
    board->_emptyCard = &empty->GetEntity();
    board->_emptyCardText = b::Label("Text", &empty->GetEntity(), "", {0, 0}, {780, 180}, 28, kInk);
    board->_worldConfigs = MissionWindows::QuestWorlds();
    board->_adPlacement = GameAdPlacements::DailyRewardVideo();
    board->_travel = [](const WorldSelectionConfig& world) {
        // The requested world is written before the launcher is created, so the launcher cannot
        // start with an id left from an earlier trip.
        DevWorldLauncher::RequestedWorldId() = world.WorldData.WorldId;
        Entity::Create("QuestWorldLauncher")->AddComponent<DevWorldLauncher>()->_showInterstitialOnLeaving = true;
    };
}

}  // namespace

// Makes new configs on each call, so the board and the menu button hold separate lists and a
// change to one does not reach the other.
std::vector<std::shared_ptr<WorldSelectionConfig>> MissionWindows::QuestWorlds() {
    std::vector<std::shared_ptr<WorldSelectionConfig>> worlds;
    // Only the first entry spells out std::pair; it fixes the element type for the rest. The
    // display name also forms the icon key, so "Meadow" gives "IconMeadow", and renaming a world
    // here needs an icon of the new name.
    for (auto [id, name] : {std::pair{"meadow", "Meadow"}, {"flatland", "Flatland"}, {"isles", "Isles"},
                            {"highlands", "Highlands"}}) {
        auto config = std::make_shared<WorldSelectionConfig>();
        config->LevelName = name;
        config->IconTexture = std::string("Icon") + name;
        config->WorldData.WorldId = id;
        worlds.push_back(std::move(config));
    }
    return worlds;
}

// Only the board has a row, because cards are never opened through navigation; they live inside
// the board.
std::vector<WindowData> MissionWindows::WindowRows() {
    WindowData board;
    board._id = WindowId::DailyQuestBoard;
    board._warmUp = false;
    board._windowTemplate = ResourceInfo{std::string("windows/") + BoardTemplate, "windows", std::string(BoardTemplate) + ".template"};
    return {board};
}

void MissionWindows::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(BoardTemplate, BuildBoard);
    runtime.RegisterTemplate(CardTemplate, BuildCard);
}

void MissionWindows::BuildMissionControl(AccountManager* accounts) {
    // Keeps an existing control and its mission state when this is called again; the hooks below
    // are then simply set anew.
    if (!MissionControl::Instance()) Entity::Create("MissionControl")->AddComponent<MissionControl>();
    // The account manager is optional. Without one, the redemption hook is left out, but the
    // reward hook for the sign-up window is still installed.
    if (accounts)
        accounts->redeemSignUpMission = [] {
            // The control is looked up when the sign-up happens, so the account manager holds no
            // pointer that could outlive it.
            if (auto* control = MissionControl::Instance()) control->RedeemSignUpMission();
        };
    // The sign-up window's reward pop-up names the coins the sign-up mission's redemption granted.
    SignupWindowController::SignUpReward() = [](std::function<void(int coins)> onOutcome) {
        // The caller waits for an outcome, so both paths deal with the callback. With a sign-up
        // mission it is handed over to run on redemption; without a control or a mission
        // controller it is called at once with 0 coins.
        auto* control = MissionControl::Instance();
        auto* signUp = control ? control->SignUpMissionController() : nullptr;
        if (signUp)
            signUp->WhenRedeemed(std::move(onOutcome));
        else
            onOutcome(0);
    };
}

void MissionWindows::PlaceMenuButtons(Entity& parent) {
    // Top right, beside the screen's title and above the world cells.
    Entity& root = b::Rect("MissionButtons", &parent).GetEntity();
    auto* quest = root.AddComponent<DailyQuestButtonController>();
    quest->_button = b::LabeledButton("DailyQuestButton", &root, T("QuestButtonKey"), {345, 306}, {170, 64}, kPurple);
    // A child of the button, so it moves and hides along with it; at {80, 28} it sits over the
    // button's upper right corner.
    quest->_badge = &b::Panel("Badge", &quest->_button->GetEntity(), {80, 28}, {24, 24}, Color32{230, 40, 40, 255})->GetEntity();
    quest->_worldConfigs = QuestWorlds();

    Entity& dailyRoot = b::Rect("DailyReward", &root, {530, 306}, {170, 64}).GetEntity();
    dailyRoot.SetActive(false);  // set up before it starts
    auto* daily = dailyRoot.AddComponent<DailyRewardUiController>();
    daily->_button = b::LabeledButton("DailyRewardButton", &dailyRoot, T("DailyRewardButtonKey"), {0, 0}, {170, 64},
                                      Color32{250, 170, 40, 255});
    // This strip and the grey one below share the same place and size, so only one of them should
    // be visible at a time; the controller gets both to switch between them.
    daily->_available = &b::Panel("Available", &daily->_button->GetEntity(), {0, -26}, {160, 8}, Color32{90, 200, 90, 255})->GetEntity();
    daily->_unavailable = &b::Panel("Unavailable", &daily->_button->GetEntity(), {0, -26}, {160, 8}, Color32{150, 150, 150, 255})->GetEntity();
    daily->_timerText = b::Label("Timer", &dailyRoot, "", {0, -46}, {200, 26}, 18, kWhite);
    daily->_badge = &b::Panel("Badge", &daily->_button->GetEntity(), {80, 28}, {24, 24}, Color32{230, 40, 40, 255})->GetEntity();
    // The same placement the quest board uses, so a change to it affects both.
    daily->_adPlacement = GameAdPlacements::DailyRewardVideo();
    // Comes last on purpose. Switched on any earlier, the controller could start while its button,
    // strips, timer text or ad placement were still unset.
    dailyRoot.SetActive(true);
}

Entity& MissionWindows::PlaceQuestPanel(Entity& hud) {
    // On the right, between the store button and the jump button, clear of the in-game panels.
    Entity& panel = b::Rect("DailyQuestPanel", &hud, {445, -8}, {380, 150}).GetEntity();
    // Sits on the outer panel, above the boards entity. When the boards hide themselves, this
    // component's own entity stays active, and the choice between open and closed is kept.
    auto* flip = panel.AddComponent<DailyQuestInGameOpenCloseController>();
    // The in-game interface shows or hides the panel by its quest rule; the boards hide
    // themselves on top of that when they have no quest to show (or one of talking to someone).
    Entity& boards = b::Rect("Boards", &panel, {0, 0}, {380, 150}).GetEntity();

    engine::Image* opened = b::Panel("OpenedBoard", &boards, {0, 0}, {380, 150}, Color32{255, 255, 255, 230});
    auto* open = opened->GetEntity().AddComponent<DailyQuestOpenedBoardUiInGameController>();
    // Both boards get the shared parent, not their own entity, as the thing to hide. Hiding it
    // removes whichever board is showing without changing which one is chosen.
    open->_panelRoot = &boards;
    open->_boardBackground = opened;
    open->_boardPanel = b::Panel("BoardPanel", &opened->GetEntity(), {0, 62}, {380, 26}, DailyQuestBoardUiInGameBaseController::DoingColor);
    open->_boardPanel->raycastTarget = false;
    b::Label("Title", &open->_boardPanel->GetEntity(), T("QuestPopupTitleKey"), {0, 0}, {360, 26}, 20, kWhite)->raycastTarget = false;
    // Icons and prize have separate holders, so each group can be hidden as a whole when the
    // quest's state calls for a different display.
    Entity& icons = b::Rect("Icons", &opened->GetEntity(), {0, 22}, {380, 40}).GetEntity();
    open->_iconsHolder = &icons;
    Entity& prize = b::Rect("Prize", &opened->GetEntity(), {140, -20}, {100, 40}).GetEntity();
    open->_prizeHolder = &prize;
    // Uses the card's layout at a smaller step: with x -20 and step 85 the action icon stands at
    // -147.5 and the character at 124.5, both within the board's half width of 190.
    open->_objective = Objective(&icons, {-20, 0}, 85, &prize, {0, 0}, 28);
    open->_maps = QuestIcons::Maps();
    open->_progressSlider = ProgressBar(&opened->GetEntity(), {-50, -20}, {250, 26}, &open->_sliderBackground);
    open->_progressText = b::Label("ProgressText", &open->_progressSlider->GetEntity(), "", {0, 0}, {250, 26}, 20, kWhite);
    // Overlaps the row of icons, so it starts hidden and should be shown only while the icon
    // holder is not.
    open->_completedInformation = &b::Rect("Completed", &opened->GetEntity(), {0, 10}, {360, 40}).GetEntity();
    open->_completedText = b::Label("Text", open->_completedInformation, "", {0, 0}, {360, 40}, 24, kPurple);
    open->_completedInformation->SetActive(false);
    // The close button belongs to the opened board and the open button to the closed one. Each
    // disappears together with its board, so the player sees only the one that applies.
    flip->_closeButton = ArrowButton("CloseButton", &opened->GetEntity(), {-165, -50}, false);

    // Centred at {-90, 50}, its left edge is at -190 and its top at 75, the same corner as the
    // opened board, so the panel seems to fold up towards its upper left.
    engine::Image* closed = b::Panel("ClosedBoard", &boards, {-90, 50}, {200, 50}, Color32{255, 255, 255, 230});
    auto* shut = closed->GetEntity().AddComponent<DailyQuestClosedBoardUiInGameController>();
    shut->_panelRoot = &boards;
    shut->_boardBackground = closed;
    shut->_progressSlider = ProgressBar(&closed->GetEntity(), {-20, 0}, {140, 22}, &shut->_sliderBackground);
    shut->_progressText = b::Label("ProgressText", &shut->_progressSlider->GetEntity(), "", {0, 0}, {140, 22}, 18, kWhite);
    flip->_openButton = ArrowButton("OpenButton", &closed->GetEntity(), {75, 0}, true);
    // The panel starts unfolded. Both boards occupy the same corner, so exactly one of them should
    // be active at a time.
    closed->GetEntity().SetActive(false);

    flip->_openedBoard = &opened->GetEntity();
    flip->_closedBoard = &closed->GetEntity();
    // The outer panel is returned so that the in-game interface can show or hide it by its own
    // rule, apart from the boards' own hiding inside it.
    return panel;
}

}  // namespace vg
