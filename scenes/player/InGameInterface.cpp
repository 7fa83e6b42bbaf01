/*
 * Builds the player scene's HUD out of entities and components, then wires the controllers
 * together by assigning their fields. Build creates the tree from the top down, using small
 * helpers for buttons, pictures, list cells and whole panels, and hands the finished UiController
 * to the world controller as its last step. Player data is attached as functions from
 * InGameInterfaceSources, so the controllers can ask for it later instead of holding a snapshot.
 * Pictures come from asset bundles, with plain colours as the fallback. Register has to run before
 * a block list creates cells, because the lists know the cell template by name alone.
 */
#include "scenes/player/InGameInterface.h"

#include <string>

#include "assets/AssetBundleCache.h"
#include "assets/loading/Resources.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "gameplay/camera/PerspectiveChangerController.h"
#include "gameplay/interface/coins/CoinsValueHolderController.h"
#include "gameplay/interface/coins/EarnCoinsUIController.h"
#include "gameplay/interface/coins/SingleCoinUIController.h"
#include "gameplay/interface/ingame/GamePanelUiController.h"
#include "gameplay/interface/ingame/MultiFunctionButtonsController.h"
#include "gameplay/interface/ingame/TrialButtonController.h"
#include "gameplay/interface/ingame/UiController.h"
#include "gameplay/interface/panels/BlockSelectionUiController.h"
#include "gameplay/interface/panels/HighlightNewPremiumBlocksEffect.h"
#include "gameplay/interface/panels/PremiumBlockSelectionListController.h"
#include "gameplay/interface/panels/ToolSelectionUiController.h"
#include "scenes/UiBuild.h"
#include "scenes/player/InGameInterfaceSources.h"
#include "world/controller/VoxelWorldController.h"

namespace vg {
namespace {

namespace b = ui_build;
using engine::Color32;
using engine::Entity;
using engine::Vector2;

// White with zero alpha: the image is invisible, yet raising its alpha alone shows a sprite in its
// own colours.
constexpr Color32 kClear{255, 255, 255, 0};
constexpr Color32 kWhite{255, 255, 255, 255};
// Side of the square buttons and list cells. The steps of 110 between cells and the offsets of the
// corner buttons are written by hand to leave gaps around this size, so a change here needs those
// changed too.
constexpr float kButton = 100;
// The block panel across the top between the coin display and the perspective button, the
// group button at its left end.
constexpr float kPanelWidth = 600;
// Width kept free for the group button. A block list gets the rest less a margin of 20: 600 - 110
// - 20 = 470.
constexpr float kGroupWidth = 110;

// Takes the name without its extension and returns null when the bundle lacks the picture; callers
// test for that to pick a fallback colour.
std::shared_ptr<engine::Sprite> PanelSprite(const char* name) {
    return InGameInterface::BundleSprite(std::string(name) + ".png", InGameInterface::PanelBundle);
}

// Places a rect by a single anchor point, given as a fraction of the parent: {0, 1} is the top
// left corner, {0.5f, 1} the middle of the top edge. A position of {80, -80} from the top left is
// then 80 right and 80 down.
engine::RectTransform& Anchored(const std::string& name, Entity* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = b::Rect(name, parent, position, size);
    rect.anchorMin = rect.anchorMax = anchor;
    // Set again because the position counts from the anchors, which have just moved.
    rect.SetAnchoredPosition(position);
    return rect;
}

// A button showing a panel picture (a plain colour without the bundle).
engine::Button* PictureButton(const std::string& name, Entity* parent, Vector2 anchor, Vector2 position, float size,
                              const char* picture, Color32 plain) {
    auto& rect = Anchored(name, parent, anchor, position, {size, size});
    auto* image = rect.GetEntity().AddComponent<engine::Image>();
    image->sprite = PanelSprite(picture);
    // The colour multiplies the sprite, so a picture needs white to keep its own colours.
    image->color = image->sprite ? kWhite : plain;
    return rect.GetEntity().AddComponent<engine::Button>();
}

// A centred, decorative picture. It ignores taps so that they reach the button under it; a caller
// that wants taps has to switch raycastTarget back on, as BuildCountdown does.
engine::Image* Picture(const std::string& name, Entity* parent, Vector2 size, const char* picture, Color32 plain) {
    engine::Image* image = b::Panel(name, parent, {0, 0}, size, plain);
    image->sprite = PanelSprite(picture);
    if (image->sprite) image->color = kWhite;
    image->raycastTarget = false;
    return image;
}

// The menu button of a retractable list: its picture, the current choice over it, and a close
// mark shown while the list is open. The close mark's button sits on top, so a tap toggles the
// list whichever state it is in.
template <class Panel>
void BuildMenuButton(Panel& panel, Entity& parent, Vector2 anchor, Vector2 position, const char* closedPicture,
                     engine::Button*& arrow) {
    arrow = PictureButton("MenuButton", &parent, anchor, position, kButton, closedPicture, Color32{240, 150, 40, 255});
    engine::Image* current = Picture("CurrentChoice", &arrow->GetEntity(), {kButton - 20, kButton - 20}, "", kClear);
    auto* close = PictureButton("Close", &arrow->GetEntity(), {0.5f, 0.5f}, {0, 0}, kButton, "PanelClose",
                                Color32{220, 75, 65, 255});
    auto* closeImage = close->GetEntity().GetComponent<engine::Image>();
    // Overrides the colour PictureButton chose, so the mark starts invisible for a closed list.
    // Its entity stays active, and the button still covers the menu button.
    closeImage->color = kClear;
    panel._listOpenMenuButton = {arrow, close};
    panel._selectionMenuTransform = &arrow->GetEntity();
    panel._currentCellSelectedImage = current;
    panel._closeMenuImage = closeImage;
}

// One cell of a retractable list in its slot; the cell flies out of the menu button into it.
template <class Cell, class TEnum>
Cell* BuildListCell(Entity& list, const std::string& name, Vector2 slot, TEnum type, const char* picture) {
    // Two nested entities: the slot keeps its place in the list and carries the cell component,
    // while the child holds the picture and the button and is the part that moves.
    Entity& slotEntity = b::Rect(name, &list, slot, {kButton, kButton}).GetEntity();
    auto& cellRect = b::Rect("Cell", &slotEntity, {0, 0}, {kButton, kButton});
    Entity& cellEntity = cellRect.GetEntity();
    auto* image = cellEntity.AddComponent<engine::Image>();
    image->sprite = PanelSprite(picture);
    if (!image->sprite) image->color = Color32{240, 150, 40, 255};
    auto* cell = slotEntity.AddComponent<Cell>();
    cell->_cellTransform = &cellEntity;
    cell->_cellImage = image;
    cell->_cellButton = cellEntity.AddComponent<engine::Button>();
    cell->_cellType = type;
    // A bar along the cell's lower edge: centred at -50 + 6 = -44 and 8 high, it covers -48 to
    // -40, just inside the cell.
    engine::Image* overlay = b::Panel("Selected", &cellEntity, {0, -kButton / 2 + 6}, {kButton - 30, 8}, kWhite);
    overlay->raycastTarget = false;
    overlay->GetEntity().SetActive(false);
    cell->_selectionOverlay = overlay;
    return cell;
}

// Starts a list hidden. Alpha 0 alone would leave its cells able to take taps, so interaction and
// raycasts are off as well; whoever shows the list has to turn all three back on.
engine::CanvasGroup* ListGroup(Entity& entity) {
    auto* group = entity.AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    return group;
}

// The tool button at the left edge, with its row of tools to the right. At -190 and 100 high it
// covers -140 to -240, which leaves 10 below the pause button's lower edge at -130.
ToolSelectionUiController* BuildToolPanel(Entity& root) {
    Entity& entity = Anchored("ToolPanel", &root, {0, 1}, {80, -190}, {kButton, kButton}).GetEntity();
    auto* panel = entity.AddComponent<ToolSelectionUiController>();
    engine::Button* arrow = nullptr;
    BuildMenuButton(*panel, entity, {0.5f, 0.5f}, {0, 0}, "PanelToolPickaxe", arrow);
    panel->_toolSelectionArrowButton = arrow;
    Entity& list = b::Rect("ToolList", &entity, {0, 0}, {kButton, kButton}).GetEntity();
    panel->_toolsCanvasGroup = ListGroup(list);
    // The order here is the order from left to right on screen; `name` only ends up in the
    // entity's name.
    const struct {
        ToolKind kind;
        const char* name;
        const char* picture;
    } tools[] = {{ToolKind::None, "None", "PanelToolNone"},
                 {ToolKind::Pickaxe, "Pickaxe", "PanelToolPickaxe"},
                 {ToolKind::TNT, "TNT", "PanelToolTnt"},
                 {ToolKind::Drill, "Drill", "PanelToolDrill"},
                 {ToolKind::MultiBlock, "MultiBlock", "PanelToolMultiBlock"},
                 {ToolKind::TNTFuturistic, "TNTFuturistic", "PanelToolTntFuturistic"},
                 {ToolKind::RobotHand, "RobotHand", "PanelToolRobotHand"}};
    // Cell centres run 120, 230, 340 and so on to 780 for the seventh. Cells 100 wide thus stand
    // 10 apart, and the first begins 20 clear of the menu button.
    float x = 120;
    for (const auto& tool : tools) {
        panel->_toolSelectionList.emplace_back(
            BuildListCell<ToolListCell>(list, std::string("Tool_") + tool.name, {x, 0}, tool.kind, tool.picture));
        x += 110;
    }
    // The cells are drawn over the menu button while they fly out of it.
    list.SetSiblingIndex(0);
    // The function itself is stored, not its result, so the panel can ask again when the player's
    // tools change.
    panel->_ownedTools = InGameInterfaceSources::OwnedTools;
    return panel;
}

// One horizontal row of blocks: a masked viewport with a content strip inside that grows with its
// cells. The lists built with this share the same rectangle, so each begins hidden through
// ListGroup and cannot catch taps meant for another.
BlockSelectionListController* BuildBlockList(Entity& panel, const std::string& name, BlockGroup group, bool premium) {
    // Shifted right by half the group button's width: centre 55 and width 470 cover -180 to 290 of
    // a panel reaching from -300 to 300.
    auto& viewport = b::Rect(name, &panel, {kGroupWidth / 2, 0}, {kPanelWidth - kGroupWidth - 20, 100});
    viewport.GetEntity().AddComponent<engine::RectMask2D>();
    // The premium list is kept behind the base pointer so that the shared set-up below serves both
    // kinds.
    BlockSelectionListController* list = premium ? viewport.GetEntity().AddComponent<PremiumBlockSelectionListController>()
                                                 : viewport.GetEntity().AddComponent<BlockSelectionListController>();
    auto& content = b::Rect("Content", &viewport.GetEntity(), {0, 0}, {kPanelWidth - kGroupWidth - 20, 100});
    // Anchored to the viewport's left edge with the pivot on the left, so added width extends to
    // the right and the first block stays in place.
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    // With both x anchors equal the first number is the real width; vertically the anchors
    // stretch, so 0 means exactly the viewport's height.
    content.sizeDelta = {kPanelWidth - kGroupWidth - 20, 0};
    content.SetAnchoredPosition({0, 0});
    auto* layout = content.GetEntity().AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    // The layout only positions the cells and leaves their size to BuildBlockCell. At 90 each plus
    // a spacing of 10, four whole cells take 390 of the 470 visible, and the fifth, ending at 490,
    // is cut off by the mask.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // The fitter replaces the starting width: ten cells give 10 * 90 + 9 * 10 = 990, wider than
    // the viewport, while two give 190.
    content.GetEntity().AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    list->_listParent = &content.GetEntity();
    // Has to match the name that Register binds to BuildBlockCell.
    list->_blockListElementTemplate = InGameInterface::BlockCellTemplate;
    list->_listCanvasGroup = ListGroup(viewport.GetEntity());
    list->_listScrollAnimation._viewPortRectTransform = &viewport;
    list->_listScrollAnimation._contentRectTransform = &content;
    list->_blockGroup = group;
    if (premium) {
        // The cast is valid because the same flag chose the premium type above; the two tests have
        // to stay in step.
        auto* p = static_cast<PremiumBlockSelectionListController*>(list);
        p->_premiumBlocksList = InGameInterfaceSources::PremiumBlocksList;
        p->_isBlockOwned = InGameInterfaceSources::IsBlockOwned;
        p->_registerBlocksPurchased = InGameInterfaceSources::RegisterBlocksPurchased;
    }
    return list;
}

BlockSelectionUiController* BuildBlockPanel(Entity& root) {
    constexpr float height = 110;
    auto& rect = b::Rect("BlockPanel", &root, {0, 0}, {kPanelWidth, height});
    // Shown, its lower edge sits `height` + 20 below the top of the screen; hidden it is above it.
    rect.anchorMin = rect.anchorMax = {0.5f, (720 - height - 20) / 720};
    // The pivot is the lower edge, so position 0 puts that edge on the anchor at 590 / 720, about
    // 0.82 of the height. On a canvas 720 high the panel covers 590 to 700 and leaves 20 above it.
    rect.pivot = {0.5f, 0};
    rect.SetAnchoredPosition({0, 0});
    Entity& entity = rect.GetEntity();
    b::Panel("Background", &entity, {0, 0}, {kPanelWidth, height}, Color32{20, 40, 70, 170})->raycastTarget = false;
    auto* panel = entity.AddComponent<BlockSelectionUiController>();
    panel->_blockSelectionRectTransform = &rect;

    auto* fade = entity.AddComponent<BlockSelectionListTransitionController>();
    panel->_baseBlockSelectionListController = BuildBlockList(entity, "BaseBlocks", BlockGroup::BaseBlock, false);
    panel->_furnitureBlockSelectionListController = BuildBlockList(entity, "Furniture", BlockGroup::Furniture, false);
    panel->_premiumBlockSelectionListController = BuildBlockList(entity, "PremiumBlocks", BlockGroup::PremiumBlocks, true);
    fade->_blockSelectionListController = {panel->_baseBlockSelectionListController,
                                           panel->_furnitureBlockSelectionListController,
                                           panel->_premiumBlockSelectionListController};

    // -300 + 55 = -245 centres the button in the strip of 110 that the lists leave free.
    Entity& groupsEntity = b::Rect("BlockGroups", &entity, {-kPanelWidth / 2 + kGroupWidth / 2, 0}, {kButton, kButton}).GetEntity();
    auto* groups = groupsEntity.AddComponent<BlockTypeSelectionListController>();
    engine::Button* arrow = nullptr;
    BuildMenuButton(*groups, groupsEntity, {0.5f, 0.5f}, {0, 0}, "PanelGroupBase", arrow);
    groups->_toolSelectionArrowButton = arrow;
    Entity& list = b::Rect("GroupList", &groupsEntity, {0, 0}, {kButton, kButton}).GetEntity();
    groups->_toolsCanvasGroup = ListGroup(list);
    // The group cells hang below the button at -115, -225 and -335, so the column opens downwards
    // out of the panel.
    groups->_toolSelectionList.emplace_back(
        BuildListCell<BlockTypeListCell>(list, "Group_BaseBlock", {0, -115}, BlockGroup::BaseBlock, "PanelGroupBase"));
    groups->_toolSelectionList.emplace_back(BuildListCell<BlockTypeListCell>(list, "Group_Furniture", {0, -225},
                                                                             BlockGroup::Furniture, "PanelGroupFurniture"));
    // Kept in a typed pointer because the highlight below needs this cell's button and transform.
    auto* premium = BuildListCell<PremiumBlockTypeListCell>(list, "Group_PremiumBlocks", {0, -335},
                                                            BlockGroup::PremiumBlocks, "PanelGroupPremium");
    groups->_toolSelectionList.emplace_back(premium);
    list.SetSiblingIndex(0);
    // The premium group glows while the backend has brought new blocks; tapping it switches the glow off.
    auto* highlight = premium->GetEntity().AddComponent<HighlightNewPremiumBlocksEffect>();
    // Parented to the cell's CellTransform and not to its slot, so the mark moves with the
    // picture. Centred at 38 and 22 wide, it covers 27 to 49 on both axes, inside the upper right
    // corner at 50.
    engine::Image* glow = b::Panel("NewBlocks", &premium->CellTransform()->GetTransform().GetEntity(),
                                   {kButton / 2 - 12, kButton / 2 - 12}, {22, 22}, Color32{255, 80, 60, 255});
    glow->raycastTarget = false;
    highlight->_objects = {&glow->GetEntity()};
    highlight->_deactivationButton = premium->_cellButton;
    panel->_blockTypeSelectionListController = groups;
    panel->_transitionController = fade;
    return panel;
}

// Fills the root of one new block cell. The root's fixed size of 90 by 90 matters, since the
// list's layout does not size its children; the visible parts hang under the holder.
void BuildBlockCell(Entity& root) {
    auto& rect = root.UseTransform<engine::RectTransform>();
    rect.sizeDelta = {90, 90};
    auto* cell = root.AddComponent<BlockUiCell>();
    // The button's picture is the cell's frame; the block's icon sits in it.
    engine::Image* frame = b::Panel("Holder", &root, {0, 0}, {90, 90}, Color32{120, 130, 145, 255});
    frame->sprite = PanelSprite("PanelSlot");
    if (frame->sprite) frame->color = kWhite;
    Entity& holder = frame->GetEntity();
    engine::Image* outline = b::Panel("Outline", &holder, {0, 0}, {90, 90}, Color32{255, 230, 80, 255});
    // The outline and the icon lie over the frame, so both let taps through to the button on it.
    outline->raycastTarget = false;
    outline->GetEntity().SetActive(false);
    engine::Image* image = b::Panel("Icon", &holder, {0, 0}, {70, 70}, kWhite);
    image->raycastTarget = false;
    cell->_cellHolder = &holder;
    cell->_blockImage = image;
    cell->_blockOutline = outline;
    cell->_button = holder.AddComponent<engine::Button>();
}

// The countdown widget at the top centre. Entity names matter here: the clips of
// CountdownAnimation address "Holder" and "Holder/Alarm" below the animator's entity, so a renamed
// or moved child would no longer be animated.
TrialButtonController* BuildCountdown(Entity& root) {
    Entity& entity = Anchored("Countdown", &root, {0.5f, 1}, {0, -210}, {120, 120}).GetEntity();
    auto* countdown = entity.AddComponent<TrialButtonController>();
    Entity& holder = b::Stretch("Holder", &entity).GetEntity();
    // The widget's button is its backdrop.
    engine::Image* back = Picture("Back", &holder, {120, 120}, "PanelSlot", Color32{20, 40, 70, 200});
    // Picture switches taps off; this image carries the button and needs them.
    back->raycastTarget = true;
    engine::Image* alarm = b::Panel("Alarm", &holder, {0, 0}, {120, 120}, Color32{225, 60, 50, 230});
    alarm->raycastTarget = false;
    alarm->GetEntity().SetActive(false);
    engine::Image* ring = b::Panel("Counter", &holder, {0, 0}, {110, 110}, Color32{250, 200, 50, 255});
    ring->type = engine::Image::Type::Filled;
    ring->raycastTarget = false;
    countdown->_counter = ring;
    countdown->_timer = b::Label("Timer", &holder, "", {0, 0}, {110, 50}, 30, kWhite);
    countdown->_timerButton = back->GetEntity().AddComponent<engine::Button>();
    countdown->_holder = &holder;
    // On the widget's own object, which stays active while the holder comes and goes.
    auto* animator = entity.AddComponent<engine::Animator>();
    animator->controller = InGameInterface::CountdownAnimation();
    countdown->_timerAnimator = animator;
    holder.SetActive(false);
    return countdown;
}

}  // namespace

// Builds the balance, its coin and the earn effect. The display gets two sources, the backend's
// last balance and the wallet, and shows "0" until its controller writes a value.
CoinsValueHolderController* InGameInterface::BuildCoinDisplay(Entity& parent, Vector2 fromTopLeft) {
    Entity& entity = Anchored("CoinDisplay", &parent, {0, 1}, fromTopLeft, {180, 70}).GetEntity();
    b::Panel("Background", &entity, {0, 0}, {180, 70}, Color32{20, 40, 70, 190})->raycastTarget = false;
    Picture("Coin", &entity, {56, 56}, "PanelCoin", Color32{250, 200, 50, 255})
        ->GetEntity()
        .GetTransform()
        .SetLocalPosition({-56, 0, 0});
    auto* display = entity.AddComponent<CoinsValueHolderController>();
    display->_coinsValue = b::Label("Value", &entity, "0", {28, 0}, {120, 60}, 36, kWhite);
    display->_backendBalance = InGameInterfaceSources::BackendBalance;
    display->_walletBalance = InGameInterfaceSources::WalletBalance;

    // The effect's component sits on this outer entity, which is left active; the inner `Coins`
    // entity is the one hidden, so the effect does not switch itself off with its coins.
    Entity& effectRoot = b::Stretch("EarnCoins", &entity).GetEntity();
    auto* effect = effectRoot.AddComponent<EarnCoinsUIController>();
    // The earned-coins sound of the interface sounds the scene registers.
    effect->_coinsAudioClipId = "EarnedCoinsSound";
    Entity& flying = b::Stretch("Coins", &effectRoot).GetEntity();
    // Where the flying coins finish: -56 is also the x of the coin picture in the display.
    Entity& end = b::Rect("End", &flying, {-56, 0}, {10, 10}).GetEntity();
    for (int i = 0; i < 6; ++i) {
        engine::Image* coin = Picture("FlyingCoin" + std::to_string(i), &flying, {40, 40}, "PanelCoin",
                                      Color32{250, 200, 50, 255});
        // Start points to the lower right of the display, spread so that the coins do not cover
        // each other: coin 0 at (200, -260), coin 4 at (360, -240), coin 5 at (400, -220).
        coin->GetEntity().GetTransform().SetLocalPosition({200.0f + 40 * i, -260.0f + 20 * (i % 3), 0});
        auto* single = coin->GetEntity().AddComponent<SingleCoinUIController>();
        single->end = &end;
        effect->_coins.emplace_back(single);
    }
    effect->_effect = &flying;
    flying.SetActive(false);
    display->_earnCoinsUIController = effect;
    return display;
}

// Two looping clips, switched by one float parameter. Both comparisons are strict: 0.8 leads to
// Hurry, 0.5 back to Calm, and exactly 0.75 leaves the current state as it is.
std::shared_ptr<engine::AnimatorController> InGameInterface::CountdownAnimation() {
    using engine::AnimatedProperty;
    using engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Countdown";
    // The same constant is used here and in the conditions below, so the names cannot drift apart.
    controller->AddParameter(TrialButtonController::_animatorParameter, engine::AnimatorParameterType::Float);
    auto& base = controller->AddLayer("Base");
    auto calm = std::make_shared<engine::AnimationClip>("countdown_calm", 1.0f, true);
    // Calm writes the resting values explicitly, alarm off and scale 1, so that coming back from
    // Hurry undoes what that clip set.
    calm->SetCurve("Holder/Alarm", AnimatedProperty::Active, engine::AnimationCurve({{0, 0}, {1, 0}}));
    for (AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY})
        calm->SetCurve("Holder", axis, engine::AnimationCurve({{0, 1}, {1, 1}}));
    // The last part of the time: the widget glows red and beats.
    auto hurry = std::make_shared<engine::AnimationClip>("countdown_hurry", 0.5f, true);
    hurry->SetCurve("Holder/Alarm", AnimatedProperty::Active, engine::AnimationCurve({{0, 1}, {0.5f, 1}}));
    // One beat lasts 0.5 seconds: from 1 up to 1.12 at 0.25 and back to 1, so the loop has no
    // jump. Both axes share the curve to keep the proportions.
    for (AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY})
        hurry->SetCurve("Holder", axis, engine::AnimationCurve({{0, 1}, {0.25f, 1.12f}, {0.5f, 1}}));
    base.AddState(CountdownCalmState, calm).loop = true;
    base.AddState(CountdownHurryState, hurry).loop = true;
    base.defaultState = CountdownCalmState;
    auto when = [](const char* destination, AnimatorConditionMode mode) {
        engine::AnimatorTransition t;
        t.destination = destination;
        t.conditions = {{mode, TrialButtonController::_animatorParameter, CountdownHurryFrom}};
        // The condition alone decides, without waiting for the clip to reach an exit time.
        t.hasExitTime = false;
        return t;
    };
    // Done after both states are added, since FindState's result is used without a check.
    base.FindState(CountdownCalmState)->transitions.push_back(when(CountdownHurryState, AnimatorConditionMode::Greater));
    base.FindState(CountdownHurryState)->transitions.push_back(when(CountdownCalmState, AnimatorConditionMode::Less));
    return controller;
}

// Returns null for an empty name, a bundle without the file or a texture that did not load. The
// bundle is asked first, so a missing picture is not requested from Resources. Nothing is cached
// here: each successful call goes through Sprite::Create again.
std::shared_ptr<engine::Sprite> InGameInterface::BundleSprite(const std::string& file, const std::string& bundle) {
    if (file.empty() || !AssetBundleCache::AssetBundleHasAsset(bundle, file)) return nullptr;
    auto texture = Resources::LoadFromAssetBundle<engine::Texture2D>(file, bundle);
    return texture ? engine::Sprite::Create(texture) : nullptr;
}

// Build does not do this itself, so the scene's set-up has to call it.
void InGameInterface::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(BlockCellTemplate, BuildBlockCell);
}

UiController* InGameInterface::Build(Entity& hudRoot, VoxelWorldController& controller,
                                     PerspectiveChangerController* perspective, Entity* questPanel) {
    // One source shared by the block cells, set before the panels are built. The bundle is found
    // from the icon's name, and an icon that the bundle lacks yields null.
    BlockUiCell::IconSource() = [](const std::string& icon) {
        return BundleSprite(icon, AssetBundleCache::GetAssetBundleNameByAssetName(icon));
    };
    Entity& root = b::Stretch("InGameInterface", &hudRoot).GetEntity();
    auto* ui = root.AddComponent<UiController>();

    Entity& gamePanelEntity = b::Stretch("GamePanel", &root).GetEntity();
    auto* gamePanel = gamePanelEntity.AddComponent<GamePanelUiController>();
    gamePanel->_toolSelectionUiController = BuildToolPanel(gamePanelEntity);
    gamePanel->_blockSelectionUiController = BuildBlockPanel(gamePanelEntity);
    gamePanel->_perspectiveChanger = perspective;
    gamePanel->_openStoreButton = PictureButton("StoreButton", &gamePanelEntity, {1, 1}, {-120, -250}, kButton,
                                                "PanelStore", Color32{80, 185, 70, 255});
    // Captured by value and tested on each call, so the answer is false when the reference is
    // empty.
    engine::Ref<VoxelWorldController> world = &controller;
    gamePanel->_isGamePlayMap = [world] { return world && world->IsGamePlayMap(); };
    // The daily quest widget is the quest panel over the world: shown for this world's quest of
    // today while it is not redeemed, from mission control's quests on the game's UTC clock.
    ui->_inGameDailyQuestController = questPanel;
    ui->_currentQuests = InGameInterfaceSources::CurrentQuests;
    ui->_watchQuests = InGameInterfaceSources::WatchQuests;
    // The clock is passed as a function too, so the controller reads the current time whenever it
    // checks.
    ui->_utcNow = engine::Clock::UtcNow;
    ui->_gamePanelUiController = gamePanel;

    ui->_pauseMenuButton = PictureButton("PauseMenuButton", &root, {0, 1}, {80, -80}, kButton, "PanelPause",
                                         Color32{60, 130, 225, 255});
    // The left corner: the pause-menu button, whose action the interface gives it.
    root.AddComponent<MultiFunctionButtonsController>()->_leftCornerButton = ui->_pauseMenuButton;
    ui->_trialProductBackButton = PictureButton("BackButton", &root, {0, 1}, {80, -80}, kButton, "PanelBack",
                                                Color32{60, 130, 225, 255});
    // Shares the pause button's place and starts inactive, so that the two do not cover each
    // other.
    ui->_trialProductBackButton->GetEntity().SetActive(false);
    Entity& eventPanel = Anchored("EventMapPanel", &root, {0.5f, 0}, {0, 40}, {360, 60}).GetEntity();
    b::Panel("Background", &eventPanel, {0, 0}, {360, 60}, Color32{140, 90, 200, 200})->raycastTarget = false;
    eventPanel.SetActive(false);
    ui->_gameplayMapUI = &eventPanel;

    BuildCountdown(root);
    // Centre 240 and width 180 cover 150 to 330 from the left, clear of the pause button, which
    // ends at 130.
    BuildCoinDisplay(root, {240, -80});
    // The block panel holds the top of the screen; the two-step tools' confirm and cancel buttons
    // and their hint go below the tool row.
    if (Entity* twoStep = hudRoot.Find("ToolTwoStep"))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&twoStep->GetTransform())) rect->SetAnchoredPosition({0, 20});
    // Set last, so that the world controller does not receive an interface with fields still
    // unset.
    controller._uiController = ui;
    return ui;
}

}  // namespace vg
