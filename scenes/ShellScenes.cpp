/*
 * Builds the entities of the app's shell (navigation root, loading window, pop-ups and test views)
 * and makes them known to the runtime by name. Register ties each name to a builder, while
 * WindowTable lists the rows that tie window ids to names; BuildNavigationRoot hands that table to
 * the window controller. The names of the windows built here stand as literals in both places, so
 * they have to change together. The builders only create and place widgets and store pointers to
 * them in a controller's fields; the behaviour is left to the controllers.
 */
#include "scenes/ShellScenes.h"

#include "app/navigation/InGameResetConfirmationController.h"
#include "app/navigation/NavigationManager.h"
#include "app/navigation/testviews/TestModalWindowController.h"
#include "app/navigation/testviews/TestSceneController.h"
#include "app/navigation/testviews/TestWindowController.h"
#include "app/windows/AskForReviewWindowController.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/InsufficientBalancePopupController.h"
#include "app/windows/LoadingWindowController.h"
#include "app/windows/MoreAppsWindowController.h"
#include "app/windows/ShellTexts.h"
#include "app/windows/Spinner.h"
#include "app/windows/WhatsNewPopupUIController.h"
#include "app/windows/SpinnerController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "scenes/ShellIcons.h"
#include "scenes/UiBuild.h"
#include "scenes/WindowRows.h"
#include "scenes/account/AccountWindows.h"
#include "scenes/economy/EconomyScenes.h"
#include "scenes/events/EventWindows.h"
#include "scenes/missions/MissionWindows.h"
#include "scenes/player/InGameInterfaceWindows.h"
#include "scenes/shell/MenuScenes.h"
#include "scenes/store/StoreWindows.h"

namespace vg {

using engine::Color32;
using engine::Entity;
using engine::Vector2;
namespace b = ui_build;

namespace {

// A row that lines its children up from the centre, 40 apart, at their own sizes.
engine::RectTransform& CentredRow(const std::string& name, Entity* parent, Vector2 position, Vector2 size) {
    auto& row = b::Rect(name, parent, position, size);
    auto* layout = row.GetEntity().AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 40;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // With control and expansion both off, the layout only places the children: it neither resizes
    // them nor spreads them over the free width. The positions the callers pass for buttons in the
    // row therefore have no lasting effect.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row;
}

// Makes the canvas for the windows and connects the two controllers on the root. The window parent
// is created first and the two full-screen covers after it, so that the covers are drawn over
// every window; changing this order would put them behind.
void BuildNavigationRoot(Entity& root) {
    auto* manager = root.AddComponent<NavigationManager>();
    auto* windows = root.AddComponent<WindowNavigationController>();
    // The canvases here use 60 for the notice of news, 100 for the windows and 200 for the loading
    // window, so loading covers the windows and the windows cover the notice.
    engine::Canvas* canvas = b::ScreenCanvas("NavigationCanvas", 100, &root);
    Entity& canvasEntity = canvas->GetEntity();

    auto& parent = b::Stretch("Windows", &canvasEntity);

    auto& blocker = b::Stretch("ClickBlocker", &canvasEntity);
    // Alpha 0 makes the image invisible, yet it still catches clicks over the whole screen once
    // its entity is active.
    blocker.GetEntity().AddComponent<engine::Image>()->color = Color32{0, 0, 0, 0};
    blocker.GetEntity().SetActive(false);

    auto& panel = b::Stretch("TransitionPanel", &canvasEntity);
    panel.GetEntity().AddComponent<engine::Image>()->color = Color32{0, 0, 0, 255};
    // The image itself is opaque black and the group's alpha hides it, so a fade has just this one
    // value to move.
    panel.GetEntity().AddComponent<engine::CanvasGroup>()->alpha = 0;
    panel.GetEntity().SetActive(false);

    // The holder is given by its template name, not as an entity, so it has to be registered under
    // the same constant, as Register does.
    windows->_windowHolderPrefab = ShellScenes::WindowHolder;
    windows->_windowParent = &parent.GetEntity();
    windows->_windowTemplateReferences = ShellScenes::WindowTable();
    manager->_windowNavigationController = windows;
    manager->_clickBlocker = &blocker.GetEntity();
    manager->_transitionObject = &panel.GetEntity();
}

// An otherwise empty full-screen frame. Its canvas group acts on everything placed under it, so a
// window can be faded or blocked as a whole.
void BuildWindowHolder(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::CanvasGroup>();
}

// The overlay stays active from the start but has alpha 0 and lets clicks through, so the screen
// below remains usable until the group is changed. The wheel and its mark lie under the same group
// and appear and vanish with the overlay.
void BuildLoadingWindow(Entity& root) {
    auto* loading = root.AddComponent<LoadingWindowController>();
    engine::Canvas* canvas = b::ScreenCanvas("LoadingCanvas", 200, &root);
    auto& overlay = b::Stretch("Overlay", &canvas->GetEntity());
    overlay.GetEntity().AddComponent<engine::Image>()->color = Color32{0, 0, 0, 140};
    auto* group = overlay.GetEntity().AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    engine::Image* wheel =
        b::Panel("Spinner", &overlay.GetEntity(), {0, 0}, {96, 96}, Color32{255, 255, 255, 255});
    // A mark in the middle of the wheel that turns on its own, a fixed step every frame, the
    // same way as the wheel, so it runs ahead of it.
    engine::Image* mark =
        b::Panel("SpinnerMark", &wheel->GetEntity(), {0, 0}, {48, 48}, Color32{70, 150, 235, 255});
    mark->raycastTarget = false;
    // The mark is a child of the wheel, so this step is added to the turn it inherits.
    mark->GetEntity().AddComponent<Spinner>()->_spin = engine::Vector3(0, 0, -6);
    // The spinner controller sits on the overlay and holds both the group and the wheel; the
    // loading window gets only this controller and reaches them through it.
    auto* spinner = overlay.GetEntity().AddComponent<SpinnerController>();
    spinner->_spinnerCanvasGroup = group;
    spinner->_spinner = &wheel->GetEntity();
    loading->_spinner = spinner;
}

// Shared by the plain and the modal test window. Any Controller must have the text field and the
// five button fields filled below, or the instantiation does not compile. The modal form puts its
// widgets on a 640 x 420 panel and leaves the root without an image; the plain form colours the
// root and uses it as the body.
template <class Controller>
void BuildTestWindow(Entity& root, bool modal) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    Entity* body = &root;
    if (modal) {
        body = &b::Panel("Body", &root, {0, 0}, {640, 420}, Color32{250, 230, 170, 255})->GetEntity();
    } else {
        root.AddComponent<engine::Image>()->color = Color32{200, 225, 250, 255};
    }
    auto* controller = root.AddComponent<Controller>();
    controller->_text = b::Label("Text", body, "", {0, 150}, {600, 60}, 32);
    // Buttons 180 wide stand 200 apart, which leaves gaps of 20. The outer edges of this row fall
    // at -290 and 290, inside the modal body's -320 to 320.
    controller->_nextWindowButton =
        b::LabeledButton("NextWindow", body, "Next Window", {-200, 40}, {180, 60});
    controller->_modalWindowButton =
        b::LabeledButton("ModalWindow", body, "Modal Window", {0, 40}, {180, 60});
    controller->_backButton = b::LabeledButton("Back", body, "Back", {200, 40}, {180, 60});
    controller->_backSceneButton = b::LabeledButton("BackScene", body, "Back Scene", {-100, -60}, {180, 60});
    controller->_nextSceneButton = b::LabeledButton("NextScene", body, "Next Scene", {100, -60}, {180, 60});
}

// A scene builder is handed no root entity, so the canvas is made without a parent and its own
// entity carries the background and the controller.
void BuildTestScene(engine::Scene&) {
    engine::Canvas* canvas = b::ScreenCanvas("TestSceneCanvas", 0);
    Entity& root = canvas->GetEntity();
    root.AddComponent<engine::Image>()->color = Color32{235, 240, 235, 255};
    auto* controller = root.AddComponent<TestSceneController>();
    controller->_text = b::Label("Text", &root, "", {0, 200}, {700, 60}, 36);
    controller->_nextButton = b::LabeledButton("Next", &root, "Next", {-220, 0}, {200, 70});
    controller->_backButton = b::LabeledButton("Back", &root, "Back", {0, 0}, {200, 70});
    controller->_openWindowButton = b::LabeledButton("OpenWindow", &root, "Open Window", {220, 0}, {200, 70});
}

void BuildResetConfirmation(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    // Covers the whole screen, so it darkens what lies behind and also takes the clicks that miss
    // the body.
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 160};
    Entity& body = b::Panel("Body", &root, {0, 0}, {620, 360}, Color32{255, 255, 255, 255})->GetEntity();
    b::Label("Title", &body, "Start this world again?", {0, 90}, {560, 80}, 34);
    auto* controller = root.AddComponent<InGameResetConfirmationController>();
    controller->_cancelButton = b::LabeledButton("Cancel", &body, "Cancel", {-130, -90}, {220, 70});
    controller->_confirmButton =
        b::LabeledButton("Confirm", &body, "Reset", {130, -90}, {220, 70}, Color32{220, 80, 70, 255});
}

// Title, text and both button labels are left empty here; the controller receives pointers to all
// of them, along with the icons, so one layout can serve many messages.
void BuildGenericModal(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 150};
    Entity& body = b::Panel("Body", &root, {0, 0}, {720, 480}, Color32{255, 255, 255, 255})->GetEntity();
    auto* controller = root.AddComponent<GenericModalController>();
    // Alpha 0 keeps the plain square from showing while it has no sprite.
    controller->_iconImage = b::Panel("Icon", &body, {0, 160}, {120, 120}, Color32{255, 255, 255, 0});
    controller->_iconImage->raycastTarget = false;
    controller->_title = b::Label("Title", &body, "", {0, 60}, {660, 60}, 40, Color32{40, 40, 60, 255});
    controller->_title->fontStyle = engine::Text::FontStyle::Bold;
    controller->_text = b::Label("Text", &body, "", {0, -30}, {640, 110}, 28, Color32{70, 70, 80, 255});

    // Two buttons of 260 with a gap of 40 take 560 of the 660, so their centres fall at -150 and
    // 150.
    auto& row = CentredRow("Buttons", &body, {0, -170}, {660, 84});
    controller->_firstButton = b::LabeledButton("FirstButton", &row.GetEntity(), "", {0, 0}, {260, 80});
    // LabeledButton returns only the button, so the label is fetched through its child. This
    // relies on that child being named "Text"; the result of Find is used without a check.
    controller->_firstButtonText =
        controller->_firstButton->GetEntity().Find("Text")->GetComponent<engine::Text>();
    controller->_secondButton = b::LabeledButton("SecondButton", &row.GetEntity(), "", {0, 0}, {260, 80},
                                                 Color32{150, 160, 175, 255});
    controller->_secondButtonText =
        controller->_secondButton->GetEntity().Find("Text")->GetComponent<engine::Text>();
    // Covers x 288 to 352 and y 168 to 232, which leaves 8 to the body's top and right edges at
    // 240 and 360.
    controller->_closeButton =
        b::LabeledButton("CloseButton", &body, "X", {320, 200}, {64, 64}, Color32{226, 76, 64, 255});
    // Draws the five icons again for each pop-up built, as ShellIcons keeps none.
    controller->_icons = ShellIcons::AlertIcons();
}

// The not-enough-coins pop-up: a coin pile, the message and one button.
void BuildInsufficientBalancePopup(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 150};
    Entity& body = b::Panel("Body", &root, {0, 0}, {720, 440}, Color32{255, 255, 255, 255})->GetEntity();
    using C = InsufficientBalancePopupController;
    auto* controller = root.AddComponent<C>();
    engine::Image* icon = b::Panel("Icon", &body, {0, 130}, {110, 110}, Color32{255, 255, 255, 255});
    // The icon never changes here, so a single one is drawn and set at once, where the generic
    // modal carries the full set.
    icon->sprite = ShellIcons::Icon(AlertIcon::AlertType::COINS);
    icon->raycastTarget = false;
    // Title and button label are looked up once, while the window is built. Only the message stays
    // empty, for the controller to fill.
    controller->_title = b::Label("Title", &body, ShellTexts::Get(C::TitleKey), {0, 30}, {660, 60}, 40,
                                  Color32{40, 40, 60, 255});
    controller->_title->fontStyle = engine::Text::FontStyle::Bold;
    controller->_text = b::Label("Text", &body, "", {0, -50}, {640, 90}, 28, Color32{70, 70, 80, 255});
    controller->_okButton = b::LabeledButton("OkButton", &body, ShellTexts::Get(C::ButtonKey), {0, -150},
                                             {260, 80}, Color32{80, 190, 100, 255});
}

// Title and text are final once built, so the controller is given only the three buttons. At 200
// wide and 220 apart they reach from -320 to 320, inside the body's -360 to 360.
void BuildAskForReview(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{0, 0, 0, 150};
    Entity& body = b::Panel("Body", &root, {0, 0}, {720, 440}, Color32{255, 255, 255, 255})->GetEntity();
    using C = AskForReviewWindowController;
    auto* title = b::Label("Title", &body, ShellTexts::Get(C::TitleKey), {0, 130}, {660, 70}, 40,
                           Color32{40, 40, 60, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;
    b::Label("Text", &body, ShellTexts::Get(C::TextKey), {0, 30}, {640, 100}, 28, Color32{70, 70, 80, 255});
    auto* controller = root.AddComponent<C>();
    controller->_yesButton = b::LabeledButton("YesButton", &body, ShellTexts::Get(C::YesKey), {-220, -130}, {200, 80},
                                              Color32{80, 190, 100, 255});
    controller->_laterButton = b::LabeledButton("LaterButton", &body, ShellTexts::Get(C::LaterKey), {0, -130},
                                                {200, 80}, Color32{150, 160, 175, 255});
    controller->_noButton = b::LabeledButton("NoButton", &body, ShellTexts::Get(C::NoKey), {220, -130}, {200, 80},
                                             Color32{226, 76, 64, 255});
}

// One button per promoted app, in the order of the configurations.
void BuildMoreApps(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{30, 40, 70, 235};
    using C = MoreAppsWindowController;
    auto* title = b::Label("Title", &root, ShellTexts::Get(C::TitleKey), {0, 260}, {800, 80}, 48,
                           Color32{255, 255, 255, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;
    auto* controller = root.AddComponent<C>();
    // Stored before the buttons are made from it, so that button i belongs to configuration i.
    // Sorting or filtering one of the two lists alone would break that match.
    controller->_configs = CrossAppPromotion::Configs();
    // Three buttons of 300 with two gaps of 40 take 980 of the 1180; a fourth would need 1320.
    // With no configurations the row stays empty.
    auto& row = CentredRow("Apps", &root, {0, 20}, {1180, 220});
    for (const CrossAppConfig& config : controller->_configs)
        controller->_appsButtons.push_back(b::LabeledButton("App_" + config.CrossAppId(), &row.GetEntity(),
                                                            config.AppName(), {0, 0}, {300, 200},
                                                            Color32{250, 190, 60, 255}));
    controller->_backButton =
        b::LabeledButton("BackButton", &root, ShellTexts::Get(C::BackKey), {-520, 280}, {180, 70},
                         Color32{150, 160, 175, 255});
}

// The notice of what is new in this version: over the world on its own canvas, one button
// that closes it. It waits hidden until it is shown.
void BuildWhatsNewPopup(Entity& root) {
    engine::Canvas* canvas = b::ScreenCanvas("WhatsNewCanvas", 60, &root);
    auto& overlay = b::Stretch("Overlay", &canvas->GetEntity());
    overlay.GetEntity().AddComponent<engine::Image>()->color = Color32{0, 0, 0, 150};
    using C = WhatsNewPopupUIController;
    // The controller sits on the root, while the group it gets is on the overlay, so changing that
    // group affects the dark background and the body together.
    auto* controller = root.AddComponent<C>();
    controller->_canvasGroup = overlay.GetEntity().AddComponent<engine::CanvasGroup>();
    Entity& body = b::Panel("Body", &overlay.GetEntity(), {0, 0}, {760, 480}, Color32{255, 255, 255, 255})->GetEntity();
    auto* title = b::Label("Title", &body, ShellTexts::Get(C::TitleKey), {0, 160}, {700, 70}, 44,
                           Color32{40, 40, 60, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;
    b::Label("Text", &body, ShellTexts::Get(C::TextKey), {0, 20}, {680, 180}, 28, Color32{70, 70, 80, 255});
    controller->_actionButton = b::LabeledButton("ActionButton", &body, ShellTexts::Get(C::ButtonKey), {0, -160},
                                                 {280, 84}, Color32{80, 190, 100, 255});
    // Done last, once the whole tree exists. It switches off the canvas and the controller
    // together, so the call that shows the notice has to come from elsewhere.
    root.SetActive(false);
}

}  // namespace

// Puts the shell's own rows first and then appends those of the six families in the order listed.
// Rows are added as they come, with no check for an id that appears twice. The braced list needs
// one common function type, so a new family's row function has to match the others in parameters
// and return type.
std::vector<WindowData> ShellScenes::WindowTable() {
    std::vector<WindowData> rows{
        WindowRow(WindowId::TestWindow, "TestWindow", false),
        WindowRow(WindowId::TestWindowModal, "TestWindowModal", false),
        WindowRow(WindowId::InGameResetConfirmation, "InGameResetConfirmation", false),
        WindowRow(WindowId::FriendlyPopup, "FriendlyPopup", true),
        WindowRow(WindowId::Login, AccountWindows::LoginTemplate, false),
        WindowRow(WindowId::Signup, AccountWindows::SignupTemplate, false),
        WindowRow(WindowId::PasswordRecover, AccountWindows::RecoverTemplate, false),
        WindowRow(WindowId::AskForReview, "AskForReview", false),
        WindowRow(WindowId::InsufficientBalancePopup, "InsufficientBalancePopup", false),
        WindowRow(WindowId::MoreApps, "MoreApps", false),
        WindowRow(WindowId::WelcomeAvatarSelection, "WelcomeAvatarSelection", false),
    };
    // Each family of windows lists its own rows beside its builders.
    for (auto family : {MenuScenes::WindowRows, EconomyScenes::WindowRows, InGameInterfaceWindows::Rows,
                        MissionWindows::WindowRows, StoreWindows::Rows, EventWindows::Rows})
        for (WindowData& row : family()) rows.push_back(std::move(row));
    return rows;
}

// Only hands over names and builders; no window is built here. It has to run before any of these
// names is asked for. Each family registers its own templates, just as it supplies its own rows to
// WindowTable.
void ShellScenes::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(NavigationRoot, BuildNavigationRoot);
    runtime.RegisterTemplate(WindowHolder, BuildWindowHolder);
    runtime.RegisterTemplate(LoadingWindow, BuildLoadingWindow);
    // The lambdas fix the controller type and the modal flag, since a template builder receives
    // nothing but the root.
    runtime.RegisterTemplate("TestWindow",
                             [](Entity& root) { BuildTestWindow<TestWindowController>(root, false); });
    runtime.RegisterTemplate("TestWindowModal",
                             [](Entity& root) { BuildTestWindow<TestModalWindowController>(root, true); });
    runtime.RegisterTemplate("InGameResetConfirmation", BuildResetConfirmation);
    // The generic modal is known by this name, the one its row in WindowTable uses.
    runtime.RegisterTemplate("FriendlyPopup", BuildGenericModal);
    AccountWindows::Register(runtime);
    EconomyScenes::Register(runtime);
    InGameInterfaceWindows::Register(runtime);
    MissionWindows::Register(runtime);
    StoreWindows::Register(runtime);
    EventWindows::Register(runtime);
    runtime.RegisterTemplate("AskForReview", BuildAskForReview);
    runtime.RegisterTemplate("InsufficientBalancePopup", BuildInsufficientBalancePopup);
    runtime.RegisterTemplate("MoreApps", BuildMoreApps);
    runtime.RegisterTemplate(WhatsNewPopup, BuildWhatsNewPopup);
    MenuScenes::Register(runtime);
    // Scene builders receive a scene in place of a root entity; both of those registered here
    // ignore it and create their own root.
    runtime.RegisterScene("TestScene", BuildTestScene);
    // Almost empty on purpose: loading it unloads the scene being left.
    runtime.RegisterScene("TransitionScene", [](engine::Scene&) { Entity::Create("TransitionScene"); });
}

}  // namespace vg
