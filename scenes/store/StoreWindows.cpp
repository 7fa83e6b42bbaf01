/*
 * Builds the store window in code and offers the store to the rest of the game. Register ties
 * BuildStore to its template name, lets StoreDetailWindows register cards and detail windows, and
 * installs the services; Rows describes the windows to the navigation by the same names.
 * BuildStore lays out title, tab bar and three content areas and hands them to the window
 * controller. Tab buttons and contents are kept in one order: characters, block packs, tools.
 */
#include "scenes/store/StoreWindows.h"

#include "app/navigation/NavigationManager.h"
#include "app/windows/ShellTexts.h"
#include "economy/store/StoreButtonViewController.h"
#include "economy/store/StoreTabButtonsController.h"
#include "economy/store/StoreWindowController.h"
#include "economy/store/blocks/BlocksPackStoreController.h"
#include "economy/store/characters/CharacterStoreController.h"
#include "economy/store/tools/ToolsStoreController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "scenes/UiBuild.h"
#include "scenes/store/StoreCatalogue.h"
#include "scenes/store/StoreDetailWindows.h"
#include "scenes/store/StoreLook.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector2;
namespace b = ui_build;
namespace look = store_look;

// The template's name is spelled into all three parts of the resource: "Store" gives
// "windows/Store", "windows" and "Store.template". It has to be a name that is also registered as
// a template.
WindowData Row(WindowId id, const std::string& templateName) {
    WindowData row;
    row._id = id;
    row._windowTemplate = ResourceInfo{"windows/" + templateName, "windows", templateName + ".template"};
    return row;
}

// A tab's content: the grid its cards go in, one row after another from the top left.
Entity& TabContent(const std::string& name, Entity& root, Vector2 cellSize, engine::RectMask2D*& mask,
                   Entity*& grid) {
    // The area spans -325 to 175 in height and the tab bar begins at 205, so 30 units stay free
    // between them.
    auto& content = b::Rect(name, &root, {0, -75}, {1180, 500});
    // The mask sits on the content and the grid is its child, so cards that reach beyond the area
    // are cut off. Both are handed back because the tab's controllers need them.
    mask = content.GetEntity().AddComponent<engine::RectMask2D>();
    auto& gridRect = b::Stretch("Grid", &content.GetEntity());
    auto* layout = gridRect.GetEntity().AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = cellSize;
    layout->spacing = {26, 26};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five columns of 200 unit cells with four gaps of 26 take 1104 of the 1180 units.
    layout->constraintCount = 5;
    grid = &gridRect.GetEntity();
    return content.GetEntity();
}

// A tab made of the generic list: its content, the grid's list and the tab controller.
template <class Tab, class List>
Tab* ListTab(Entity& root, const std::string& name, Vector2 cellSize, const char* cellTemplate, Entity*& content) {
    engine::RectMask2D* mask = nullptr;
    Entity* grid = nullptr;
    content = &TabContent(name, root, cellSize, mask, grid);
    auto* tab = content->AddComponent<Tab>();
    auto* list = grid->AddComponent<List>();
    // The list gets the template's name for its cards and the grid as their parent; the grid's
    // layout then places what is added there.
    list->_uiCellTemplate = cellTemplate;
    list->_listElementsParent = grid;
    tab->_listController = list;
    tab->_gridMask = mask;
    return tab;
}

StoreTabButton* TabButton(Entity& bar, const std::string& name, const std::string& label, float x) {
    // The tabs are 300 wide and 320 apart, so 20 units stay free between them.
    engine::Button* button = b::LabeledButton(name, &bar, label, {x, 0}, {300, 70}, look::kTabIdle);
    Entity& entity = button->GetEntity();
    auto* tab = entity.AddComponent<StoreTabButton>();
    tab->_button = button;
    // The selected look: a bright plate under the label with a bar beneath it.
    engine::Image* active = b::Panel("Selected", &entity, {0, 0}, {300, 70}, look::kTabSelected);
    active->raycastTarget = false;
    b::Panel("Underline", &active->GetEntity(), {0, -38}, {300, 6}, look::kAccent)->raycastTarget = false;
    engine::Image* idle = b::Panel("Idle", &entity, {0, 0}, {300, 70}, look::kTabIdle);
    idle->raycastTarget = false;
    // The label stays on top of both looks.
    entity.Find("Text")->SetSiblingIndex(entity.Children().size());
    // Each look is a list of entities; both exist from the start, on the same spot, so only one of
    // them should be active at a time.
    tab->_activeObjects = {&active->GetEntity()};
    tab->_inactiveObjects = {&idle->GetEntity()};
    return tab;
}

void BuildStore(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = look::kBackdrop;
    auto* controller = root.AddComponent<StoreWindowController>();

    auto* title = b::Label("Title", &root, ShellTexts::Get("StoreTitleKey"), {0, 310}, {600, 70}, 46, look::kWhite);
    title->fontStyle = engine::Text::FontStyle::Bold;
    controller->_closeButton = b::LabeledButton("CloseButton", &root, "X", {-585, 310}, {72, 72}, look::kClose);

    auto& bar = b::Rect("TabBar", &root, {0, 240}, {960, 70});
    auto* buttons = bar.GetEntity().AddComponent<StoreTabButtonsController>();
    // In tab order: characters, block packs, tools.
    StoreTabButton* characters = TabButton(bar.GetEntity(), "CharactersTab", ShellTexts::Get("StoreTabCharactersKey"), -320);
    StoreTabButton* blocks = TabButton(bar.GetEntity(), "BlocksTab", ShellTexts::Get("StoreTabBlocksKey"), 0);
    StoreTabButton* tools = TabButton(bar.GetEntity(), "ToolsTab", ShellTexts::Get("StoreTabToolsKey"), 320);
    buttons->_buttonsList = {characters, blocks, tools};
    // Sits on the upper right of the block packs tab. It is added after TabButton has moved the
    // label to the end, so it is drawn above the label and both looks.
    engine::Image* dot = b::Panel("NotificationIcon", &blocks->GetEntity(), {135, 28}, {26, 26}, look::kDot);
    dot->raycastTarget = false;
    controller->_notificationIcon = &dot->GetEntity();
    controller->_storeTabButtonsController = buttons;

    engine::RectMask2D* mask = nullptr;
    Entity* grid = nullptr;

    // Built by hand and not through ListTab, because the character list names its template field
    // differently and its store controller also needs a picture.
    Entity& characterTab = TabContent("CharactersContent", root, look::kCharacterCell, mask, grid);
    auto* characterStore = characterTab.AddComponent<CharacterStoreController>();
    auto* characterList = grid->AddComponent<StoreWindowCharacterListController>();
    characterList->_characterUiCellTemplate = StoreWindows::CharacterCellTemplate;
    characterList->_listElementsParent = grid;
    characterStore->_storeWindowCharacterListController = characterList;
    characterStore->_gridMask = mask;
    // The picture is drawn from code, so it needs no asset from a bundle.
    characterStore->_firstTimeOpenningStoreImage = StoreCatalogue::Card(look::kAccent);

    // Filled in by ListTab, which returns the tab's controller and passes the content entity back
    // through this pointer.
    Entity* blocksTab = nullptr;
    auto* packStore = ListTab<BlocksPackStoreController, BlocksPackListController>(
        root, "BlocksContent", look::kPackCell, StoreWindows::BlocksPackCellTemplate, blocksTab);
    Entity* toolsTab = nullptr;
    auto* toolStore = ListTab<ToolsStoreController, ToolsStoreListController>(root, "ToolsContent", look::kToolCell,
                                                                             StoreWindows::ToolCellTemplate, toolsTab);

    controller->_characterStoreController = characterStore;
    controller->_blocksPackStoreController = packStore;
    controller->_toolsStoreController = toolStore;
    // The order must match _buttonsList above: index 0 characters, 1 block packs, 2 tools.
    controller->_tabs = {&characterTab, blocksTab, toolsTab};
}

}  // namespace

// One call sets up the whole store, the detail windows' templates and the services included.
void StoreWindows::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(StoreTemplate, BuildStore);
    StoreDetailWindows::Register(runtime);
    StoreCatalogue::Install();
}

// Only the four windows have rows. Cards and the pack cube are templates too, but they are made
// inside a window and are not navigated to.
std::vector<WindowData> StoreWindows::Rows() {
    return {Row(WindowId::Store, StoreTemplate), Row(WindowId::CharacterDetail, CharacterDetailTemplate),
            Row(WindowId::ToolsDetailWindow, ToolsDetailTemplate),
            Row(WindowId::BlocksPackDetail, BlocksPackDetailTemplate)};
}

// Each call makes a new button with its own controller, so several menus can have one.
StoreButtonViewController* StoreWindows::PlaceStoreButton(Entity& parent, Vector2 position) {
    engine::Button* button =
        b::LabeledButton("StoreButton", &parent, ShellTexts::Get("StoreButtonKey"), position, {200, 80}, look::kAccent);
    auto* controller = button->GetEntity().AddComponent<StoreButtonViewController>();
    controller->_storeButton = button;
    // The dot covers the button's top right corner: it spans 77 to 103 across, where the button
    // ends at 100. It lets touches through, so a tap on it still reaches the button.
    engine::Image* dot = b::Panel("NotificationDot", &button->GetEntity(), {90, 32}, {26, 26}, look::kDot);
    dot->raycastTarget = false;
    controller->_iconNotification = &dot->GetEntity();
    return controller;
}

}  // namespace vg
