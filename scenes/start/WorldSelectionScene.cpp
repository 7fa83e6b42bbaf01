/*
 * Lays out the world selection scene and the cell that stands for one world in it.
 * BuildWorldSelection creates the camera, the canvas, the grid and the floor strip, then fills the
 * WorldSelectionController with references to them, the world list and the name of the cell
 * template. BuildWorldSelectionCell is the builder registered under that name, so
 * StartWindows::Register has to run before cells can be made from it. A cell starts blank with its
 * state markers hidden, and gets its icon and name through two callbacks.
 */
#include "app/windows/ShellTexts.h"
#include "assets/loading/Resources.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "gameplay/interface/worldselection/BottomFloorSizeController.h"
#include "gameplay/interface/worldselection/WorldSelectionCell.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"
#include "gameplay/interface/worldselection/WorldSelectionList.h"
#include "scenes/events/StarHuntSceneWiring.h"
#include "scenes/missions/MissionWindows.h"
#include "scenes/player/InGameInterface.h"
#include "scenes/UiBuild.h"
#include "scenes/start/StartPlayerData.h"
#include "scenes/start/StartScenes.h"
#include "scenes/start/StartWindows.h"
#include "scenes/start/WorldIcons.h"
#include "scenes/startup/AdsSetup.h"
#include "ui/layout/UpdateColliderSize.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
namespace b = ui_build;

constexpr engine::Vector2 kCellSize{270, 210};
// Four columns and three gaps: 1080 + 66 = 1146. The column count, the cell width and the
// horizontal spacing of the grid below have to stay in step with this.
constexpr float kGridWidth = 4 * 270 + 3 * 22;

// A failed load is logged and gives an empty pointer, so the screen is still built, just without a
// list. The worlds are resolved here, before the controller sees the list.
std::shared_ptr<WorldSelectionList> LoadWorldList() {
    std::shared_ptr<WorldSelectionList> list;
    try {
        list = Resources::LoadFromAssetBundle<WorldSelectionList>(StartScenes::WorldListAsset,
                                                                 StartScenes::WorldListBundle);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[StartScenes] No world list: ") + error.what());
    }
    if (list) list->ResolveWorlds();
    return list;
}

// A marker child of the cell's visual, hidden until the state shows it.
Entity* Marker(const std::string& name, Entity* parent, engine::Vector2 position, engine::Vector2 size, Color32 color,
               const std::string& text = {}) {
    // Markers and their texts take no pointer hits, so one lying over the cell does not keep a tap
    // from the button beneath. An empty text makes no label at all.
    engine::Image* panel = b::Panel(name, parent, position, size, color);
    panel->raycastTarget = false;
    if (!text.empty())
        b::Label("Text", &panel->GetEntity(), text, {0, 0}, size, 24, Color32{255, 255, 255, 255})->raycastTarget =
            false;
    panel->GetEntity().SetActive(false);
    return &panel->GetEntity();
}

}  // namespace

void StartWindows::BuildWorldSelectionCell(Entity& root) {
    auto& rect = root.UseTransform<engine::RectTransform>();
    rect.sizeDelta = kCellSize;
    auto* cell = root.AddComponent<WorldSelectionCell>();
    // The outline sits behind the visual that the tap animation scales.
    cell->_normalOutline =
        Marker("NormalOutline", &root, {0, 0}, kCellSize + engine::Vector2(10, 10), Color32{255, 255, 255, 255});
    // Marker hands everything back hidden; the normal outline is the one that shows from the
    // start. It is 10 units larger than the cell each way, so 5 show on each side.
    cell->_normalOutline->SetActive(true);
    engine::Image* visual = b::Panel("Visual", &root, {0, 0}, kCellSize, Color32{255, 250, 235, 255});
    auto* button = visual->GetEntity().AddComponent<engine::Button>();
    button->targetGraphic = visual;
    cell->_uiButton = button;
    // The icon, the name and the markers below are children of this visual, so they scale along
    // with it, while the outline, a child of the root, keeps its size.
    cell->_parentAnimator = &visual->GetEntity();
    Entity& body = visual->GetEntity();
    // The cell's flat collider takes the visual's rectangle once the list is laid out.
    auto* hitBox = body.AddComponent<engine::BoxCollider2D>();
    body.AddComponent<UpdateColliderSize>()->_collider = hitBox;
    // The icon covers y -53 to 97 and the name -102 to -58, so the two do not overlap inside the
    // cell's half height of 105.
    cell->_iconImage = b::Panel("Icon", &body, {0, 22}, {250, 150}, Color32{255, 255, 255, 255});
    cell->_iconImage->raycastTarget = false;
    cell->_nameLabel = b::Label("Name", &body, "", {0, -80}, {250, 44}, 28, Color32{40, 40, 60, 255});
    cell->_nameLabel->raycastTarget = false;
    // Children added later draw over earlier ones: the tint lies on the icon, the tags on the
    // tint, and the locked overlay, added last, over them all.
    cell->_crossAppOverlay = Marker("CrossAppOverlay", &body, {0, 22}, {250, 150}, Color32{120, 60, 190, 110});
    cell->_adTag = Marker("AdTag", &body, {100, 80}, {60, 36}, Color32{240, 190, 40, 255},
                          ShellTexts::Get("WorldSelectionAdKey"));
    cell->_unlockedPremium = Marker("UnlockedPremium", &body, {85, 80}, {90, 36}, Color32{230, 150, 30, 255},
                                    ShellTexts::Get("WorldSelectionPassKey"));
    cell->_lockedOverlay = Marker("LockedOverlay", &body, {0, 22}, {250, 150}, Color32{60, 60, 70, 200},
                                  ShellTexts::Get("WorldSelectionLockedKey"));
    // The cell asks for its icon and name through these, so it needs no knowledge of how icons are
    // drawn or texts are keyed. A level name is appended to the prefix "WorldSelection_" to form
    // the text key. An icon name that WorldIcons does not know yields an empty sprite pointer.
    cell->iconSource = [](const std::string& name) { return WorldIcons::Icon(name); };
    cell->nameSource = [](const std::string& levelName) {
        return ShellTexts::Get("WorldSelection_" + levelName);
    };
}

void StartScenes::BuildWorldSelection() {
    // The welcome window's character previews are drawn by this scene's camera.
    Entity* cameraEntity = Entity::Create("Main Camera");
    cameraEntity->tag = "MainCamera";
    auto* camera = cameraEntity->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.43f, 0.75f, 0.96f, 1};
    // The welcome stages stand at z 0 between x -2.4 and 2.4, so the camera looks at them from 6
    // units in front and a little above their base.
    cameraEntity->GetTransform().SetLocalPosition({0, 1.1f, -6});

    engine::Canvas* canvas = b::ScreenCanvas("WorldSelectionCanvas", 0);
    Entity& root = canvas->GetEntity();
    root.AddComponent<engine::Image>()->color = Color32{110, 190, 245, 255};
    // The group sits on the canvas root together with the background image. Setting its alpha to
    // 0, as CoverWorldSelection does, therefore clears the whole screen down to the camera's view,
    // including the buttons added at the end.
    auto* input = root.AddComponent<engine::CanvasGroup>();
    auto* title = b::Label("Title", &root, ShellTexts::Get("WorldSelectionTitleKey"), {0, 310}, {800, 70}, 52,
                           Color32{255, 255, 255, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;

    // The content runs from the screen's left edge to 86 units past the grid; the grid hangs
    // from its upper-left corner.
    auto& content = b::Rect("Content", &root);
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.SetOffsetMin({(1280 - kGridWidth) / 2, 100});
    content.SetOffsetMax({kGridWidth, 0});
    auto& anchor = b::Rect("CellAnchor", &content.GetEntity(), {0, 0}, {kGridWidth, 450});
    // Anchors and pivot share the upper-left corner, so the grid's top edge hangs 60 units below
    // the top of the content.
    anchor.anchorMin = anchor.anchorMax = {0, 1};
    anchor.pivot = {0, 1};
    anchor.SetAnchoredPosition({0, -60});
    auto* grid = anchor.GetEntity().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCellSize;
    grid->spacing = {22, 30};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = engine::TextAnchor::UpperLeft;

    engine::Image* floorTile = b::Panel("BottomTile", &root, {0, -330}, {kGridWidth, 60}, Color32{96, 170, 70, 255});
    floorTile->raycastTarget = false;
    // The strip keeps its height; its width follows the ratio the controller gives it.
    auto* floorFitter = floorTile->GetEntity().AddComponent<engine::AspectRatioFitter>();
    floorFitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    // 1146 / 60 = 19.1, so at a height of 60 the strip starts exactly as wide as the grid.
    floorFitter->SetAspectRatio(kGridWidth / 60.0f);
    auto* floor = root.AddComponent<BottomFloorSizeController>();
    floor->_bottomTile = floorFitter;

    auto* controller = root.AddComponent<WorldSelectionController>();
    controller->_cellAnchor = &anchor;
    controller->_cellGrid = &anchor.GetEntity();
    controller->_content = &content;
    // The controller gets a name, not an entity; it has to be the one StartWindows::Register uses
    // for the cell builder.
    controller->_cellTemplate = WorldSelectionCellTemplate;
    controller->_worldsList = LoadWorldList();
    controller->_bottomFloorSizeController = floor;
    controller->_listScreenAdsConfig = GameAdPlacements::WorldSelectionBanner();
    // This is the canvas group of the root, and CoverWorldSelection reaches it through this field.
    // Left unset, the welcome window would open over a screen that stays visible.
    controller->_mainCanvasRaycaster = input;
    controller->playerData = StartPlayerData::ForWorldSelection();

    StarHuntSceneWiring::BuildEventButton(root);
    MissionWindows::PlaceMenuButtons(root);
    // Between the back button and the title: coins the screen's gifts and the star hunt's prize
    // bring fly in here.
    InGameInterface::BuildCoinDisplay(root, {290, -50});

    auto* back = root.AddComponent<MainMenuToggleController>();
    back->_backToOtherAppButton = b::LabeledButton("BackButton", &root, ShellTexts::Get("WorldSelectionBackKey"),
                                                   {-540, 310}, {160, 64}, Color32{150, 160, 175, 255});
}

}  // namespace vg
