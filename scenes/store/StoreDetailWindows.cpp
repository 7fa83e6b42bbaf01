/*
 * Builds the store's cards, its three detail windows and the pack cube as entity trees in code.
 * Register gives the runtime one Build function per template name; a Build function gets the root
 * entity, adds the template's controller to it and fills the controller's fields with the widgets
 * it makes. The detail windows follow one path: DetailPage lays out the panel and the preview
 * area, PreviewStage builds the 3D stage and ties its camera to that area's image, and the small
 * helpers below add texts, price, buttons and arrows. The character and tool windows share the one
 * TryWorld entry, and Register also sets the service hook that looks its world up.
 */
#include "scenes/store/StoreDetailWindows.h"

#include "app/navigation/NavigationManager.h"
#include "assets/TextAsset.h"
#include "assets/loading/Resources.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayer.h"
#include "app/windows/ShellTexts.h"
#include "economy/store/StoreServices.h"
#include "economy/store/blocks/BlockPackCubeSpin.h"
#include "economy/store/blocks/BlockPackPreviewController.h"
#include "economy/store/blocks/BlockPresentationController.h"
#include "economy/store/blocks/BlocksPackDetailWindow.h"
#include "economy/store/blocks/BlocksPackThumbsHolder.h"
#include "economy/store/blocks/BlocksPackUiCell.h"
#include "economy/store/characters/CharacterDetailWindowController.h"
#include "economy/store/characters/CharacterUiCell.h"
#include "economy/store/tools/ToolPreviewController.h"
#include "economy/store/tools/ToolsDetailWindowController.h"
#include "economy/store/tools/ToolsUiCell.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Slider.h"
#include "gameplay/character/CharacterPreviewController.h"
#include "scenes/UiBuild.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/store/StoreLook.h"
#include "scenes/store/StoreWindows.h"
#include "ui/animation/AnimationEventDispatcher.h"
#include "ui/effects/VideoController.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector2;
using engine::Vector3;
namespace b = ui_build;
namespace look = store_look;

// --- cards ---

// A tappable card: the root takes the touch, its "Visual" child is what the tap animation scales.
Entity& Card(Entity& root, ButtonWithAnimatedTap& cell) {
    // A starting size, the same for the three kinds of card; each tab's grid is given a cell size
    // of its own, for example 200 by 230 for tools.
    root.UseTransform<engine::RectTransform>().sizeDelta = {200, 250};
    auto* hit = root.AddComponent<engine::Image>();
    // Invisible but still the button's touch target. It sits on the root and not on the visual, so
    // the area that takes the tap keeps its size while the tap animation scales the child.
    hit->color = Color32{0, 0, 0, 0};
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = hit;
    auto& visual = b::Stretch("Visual", &root);
    visual.GetEntity().AddComponent<engine::Image>()->color = look::kCard;
    // The plate covers the whole root, so it must let touches through to the transparent image
    // beneath it. Pictures and tags laid on the card turn their raycastTarget off for the same
    // reason.
    visual.GetEntity().GetComponent<engine::Image>()->raycastTarget = false;
    cell._uiButton = button;
    cell._parentAnimator = &visual.GetEntity();
    return visual.GetEntity();
}

engine::Image* Picture(Entity& parent, Vector2 position, Vector2 size) {
    // White is a neutral tint, so a sprite put here later keeps its own colours.
    engine::Image* image = b::Panel("Thumb", &parent, position, size, look::kWhite);
    image->raycastTarget = false;
    return image;
}

// The price line: a coin and the amount.
engine::Text* PriceLine(Entity& parent, Entity*& holder, Vector2 position) {
    // Gives back two things: the amount's label as the result and, through holder, the entity of
    // the whole line, so a cell can show or hide coin and amount together. Across the 180 units of
    // the line the coin spans -77 to -47 and the left-aligned label -42 to 78, which leaves a gap
    // of 5 between them.
    auto& line = b::Rect("PriceHolder", &parent, position, {180, 44});
    b::Panel("Coin", &line.GetEntity(), {-62, 0}, {30, 30}, look::kAccent)->raycastTarget = false;
    holder = &line.GetEntity();
    return b::Label("Price", &line.GetEntity(), "", {18, 0}, {120, 40}, 28, look::kInk, engine::TextAnchor::MiddleLeft);
}

void BuildCharacterCell(Entity& root) {
    // The cell component has to exist before Card runs, because Card writes the button and the
    // animated child into it. BuildToolCell and BuildPackCell keep the same order.
    auto* cell = root.AddComponent<CharacterUiCell>();
    Entity& visual = Card(root, *cell);
    cell->_characterImage = Picture(visual, {0, 30}, {160, 160});
    // Positions count from the card's centre: the tag spans 23 to 97 across and 89 to 121 up, just
    // inside the top right corner of a 200 by 250 card.
    engine::Image* tag = b::Panel("NewTag", &visual, {60, 105}, {74, 32}, look::kNewTag);
    tag->raycastTarget = false;
    b::Label("Text", &tag->GetEntity(), ShellTexts::Get("StoreNewTagKey"), {0, 0}, {74, 32}, 20, look::kWhite);
    cell->_newTag = tag;
    Entity* priceHolder = nullptr;
    cell->_characterPrice = PriceLine(visual, priceHolder, {0, -95});
    Entity& owned = b::Label("Owned", &visual, ShellTexts::Get("StoreOwnedKey"), {0, -95}, {180, 44}, 26, look::kSoftInk)
                        ->GetEntity();
    engine::Image* worn = b::Panel("Equipped", &visual, {0, -95}, {170, 44}, look::kEquip);
    worn->raycastTarget = false;
    b::Label("Text", &worn->GetEntity(), ShellTexts::Get("StoreEquippedKey"), {0, 0}, {170, 44}, 24, look::kWhite);
    // The three lie on the same spot at the foot of the card, so they overlap unless a single one
    // is active. Their order in the list is price, owned, equipped; keep it when changing the
    // card.
    cell->_bottomTagsList = {priceHolder, &owned, &worn->GetEntity()};
}

void BuildToolCell(Entity& root) {
    auto* cell = root.AddComponent<ToolsUiCell>();
    Entity& visual = Card(root, *cell);
    cell->_toolThumb = Picture(visual, {0, 25}, {150, 150});
    Entity* priceHolder = nullptr;
    cell->_toolPrice = PriceLine(visual, priceHolder, {0, -85});
    // A tool is either for sale or owned, so two separate holders at the same place are enough
    // here, without the list the character card needs for its third state.
    cell->_priceHolder = priceHolder;
    cell->_ownedHolder =
        &b::Label("Owned", &visual, ShellTexts::Get("StoreOwnedKey"), {0, -85}, {180, 44}, 26, look::kSoftInk)->GetEntity();
}

void BuildPackCell(Entity& root) {
    auto* cell = root.AddComponent<BlocksPackUiCell>();
    Entity& visual = Card(root, *cell);
    // At 230 units the background is wider than the 200 Card starts with; it fits the 260 of
    // look::kPackCell. The icon is its child, so it is drawn over the background and moves with
    // it.
    engine::Image* background = Picture(visual, {0, 25}, {230, 150});
    cell->_thumbBackground = background;
    cell->_thumb = Picture(background->GetEntity(), {0, 0}, {100, 100});
    Entity* priceHolder = nullptr;
    cell->_priceText = PriceLine(visual, priceHolder, {0, -85});
    cell->_priceHolder = priceHolder;
    cell->_ownedHolder =
        &b::Label("Owned", &visual, ShellTexts::Get("StoreOwnedKey"), {0, -85}, {180, 44}, 26, look::kSoftInk)->GetEntity();
}

// --- detail windows ---

// The window's page: the info panel on the right, the preview area on the left (a drag there
// turns the model). The area shows what the stage's camera draws into its own image.
struct Page {
    Entity* panel;
    Entity* dragArea;
    engine::RawImage* view;
};

Page DetailPage(Entity& root) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = look::kBackdrop;
    // The panel spans -40 to 640 across and the preview area -620 to -60, so 20 units stay free
    // between them. Moving or widening one means checking the other.
    engine::Image* panel = b::Panel("InfoPanel", &root, {300, 0}, {680, 720}, look::kPanel);
    auto& area = b::Rect("PreviewArea", &root, {-340, 0}, {560, 560});
    auto* view = area.GetEntity().AddComponent<engine::RawImage>();
    area.GetEntity().layer = StoreWindows::PreviewLayer;
    return {&panel->GetEntity(), &area.GetEntity(), view};
}

// The 3D stage the preview camera looks at; far from any world, seen only by its own camera,
// which draws into the page's preview image.
void PreviewStage(Entity& root, engine::RawImage& view, Vector3 cameraOffset, Entity*& previewParent,
                  Entity*& holder) {
    Entity* stage = Entity::Create("PreviewStage", &root);
    // The stage is a child of the window's root, so it belongs to the window's tree and the offset
    // is measured from that root.
    stage->GetTransform().SetLocalPosition({0, -20000, 0});
    Entity* cameraEntity = Entity::Create("PreviewCamera", stage);
    cameraEntity->GetTransform().SetLocalPosition(cameraOffset);
    auto* camera = cameraEntity->AddComponent<engine::Camera>();
    // A mask with the single bit 11 set, that is 2048: the camera draws entities on the preview
    // layer and leaves out those on other layers.
    camera->cullingMask = 1u << StoreWindows::PreviewLayer;
    camera->depth = 50;
    camera->fieldOfView = 40;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::FromColor32(look::kPreviewStage).ToVector4();
    // The texture is square like the 560 by 560 preview area, so the picture is scaled evenly;
    // give the area another shape and the model looks stretched. Camera and image hold the same
    // texture, one writing it and the other showing it.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(512, 512);
    view.renderTexture = camera->targetTexture;
    // The drag that turns the model lands on this image, so unlike the pictures on the cards it
    // has to take touches.
    view.raycastTarget = true;
    previewParent = Entity::Create("PreviewParent", stage);
    // The model faces the camera.
    previewParent->GetTransform().SetLocalEulerAngles({0, 180, 0});
    // Two nested entities, so that a window can scale, lift or tilt its holder without disturbing
    // the half turn set on the parent.
    holder = Entity::Create("Holder", previewParent);
    // The layer is set on each entity by itself, and the camera's mask goes by it. Whatever is
    // placed under the holder needs the preview layer too, as BuildPackCube sets for its root.
    for (Entity* e : {stage, cameraEntity, previewParent, holder}) e->layer = StoreWindows::PreviewLayer;
}

engine::Text* Title(Entity& panel, float y) {
    engine::Text* name = b::Label("NameText", &panel, "", {0, y}, {600, 70}, 44, look::kInk);
    name->fontStyle = engine::Text::FontStyle::Bold;
    return name;
}

engine::Text* Description(Entity& panel, float y) {
    return b::Label("DescriptionText", &panel, "", {0, y}, {600, 110}, 26, look::kSoftInk);
}

engine::Slider* Rating(Entity& panel, const std::string& name, const std::string& label, float y) {
    b::Label(name + "Label", &panel, label, {-200, y}, {180, 40}, 26, look::kInk, engine::TextAnchor::MiddleLeft);
    engine::Image* track = b::Panel(name, &panel, {90, y}, {340, 22}, Color32{215, 222, 235, 255});
    // The fill starts with no width at the track's left edge and the track's full height; its size
    // is zero so that the anchors alone decide its shape. The slider then works on it through
    // fillRect.
    auto& fill = b::Rect("Fill", &track->GetEntity(), {0, 0}, {0, 0});
    fill.anchorMin = {0, 0};
    fill.anchorMax = {0, 1};
    fill.GetEntity().AddComponent<engine::Image>()->color = look::kAccent;
    auto* slider = track->GetEntity().AddComponent<engine::Slider>();
    slider->fillRect = &fill;
    slider->minValue = 0;
    // Ratings are whole steps from 0 to 3, so a rating of 2 stands for two thirds of the 340 unit
    // track, about 227 units.
    slider->maxValue = 3;
    slider->wholeNumbers = true;
    // The slider only displays a value; the player must not be able to drag it.
    slider->interactable = false;
    return slider;
}

engine::Text* Price(Entity& panel, float y) {
    // The coin spans -78 to -42 and the label starts at -40, so the amount grows to the right,
    // away from the coin.
    b::Panel("Coin", &panel, {-60, y}, {36, 36}, look::kAccent)->raycastTarget = false;
    return b::Label("PriceText", &panel, "", {40, y}, {160, 50}, 36, look::kInk, engine::TextAnchor::MiddleLeft);
}

// The buy button and, in its place once bought, the "owned" text.
void BuyOrOwned(Entity& panel, float y, engine::Ref<engine::Button>& buy, engine::Ref<Entity>& owned) {
    // Button and text share one rectangle and nothing here hides either of them; which one shows
    // is left to the controller that receives both references.
    buy = b::LabeledButton("BuyButton", &panel, ShellTexts::Get("StoreBuyKey"), {0, y}, {320, 84}, look::kBuy);
    owned = &b::Label("OwnedText", &panel, ShellTexts::Get("StoreOwnedKey"), {0, y}, {320, 84}, 34, look::kSoftInk)
                 ->GetEntity();
}

void Arrows(Entity& root, engine::Ref<engine::Button>& left, engine::Ref<engine::Button>& right) {
    // The arrows hang on the root and flank the preview area: its centre is at -340, and 260 units
    // to either side gives -600 and -80. The detail builders add them after the page, so they lie
    // above the preview image.
    left = b::LabeledButton("GoLeftButton", &root, "<", {-600, 0}, {64, 110}, look::kTabIdle);
    right = b::LabeledButton("GoRightButton", &root, ">", {-80, 0}, {64, 110}, look::kTabIdle);
}

engine::Button* Back(Entity& root) {
    return b::LabeledButton("BackButton", &root, "<", {-585, 310}, {72, 72}, look::kClose);
}

void BuildCharacterDetail(Entity& root) {
    Page page = DetailPage(root);
    auto* controller = root.AddComponent<CharacterDetailWindowController>();
    Entity* parent = nullptr;
    Entity* holder = nullptr;
    // The camera stands 4.5 units in front of the model at height 1. With a 40 degree view and a
    // square picture it sees 2 * 4.5 * tan(20), about 3.3 units at that distance, so roughly from
    // -0.6 to 2.6 in height.
    PreviewStage(root, *page.view, {0, 1.0f, -4.5f}, parent, holder);
    // The preview controller sits on the entity whose image takes the touches, and it gets both
    // parent and holder of the stage. The tool and pack windows are wired the same way.
    auto* preview = page.dragArea->AddComponent<CharacterPreviewController>();
    preview->_characterPreviewParent = parent;
    preview->_characterHolder = holder;
    controller->_characterPreviewController = preview;
    controller->_tryWorldSelectionConfig = StoreDetailWindows::TryWorld();

    Entity& panel = *page.panel;
    controller->_nameText = Title(panel, 270);
    controller->_descriptionText = Description(panel, 170);
    controller->_flySlider = Rating(panel, "FlySlider", ShellTexts::Get("StoreRatingFlyKey"), 60);
    controller->_runSlider = Rating(panel, "RunSlider", ShellTexts::Get("StoreRatingRunKey"), 0);
    controller->_jumpSlider = Rating(panel, "JumpSlider", ShellTexts::Get("StoreRatingJumpKey"), -60);
    controller->_priceText = Price(panel, -150);
    // One action at a time, in CharacterStoreButtonType order.
    controller->_buttons = {
        b::LabeledButton("BuyButton", &panel, ShellTexts::Get("StoreBuyKey"), {0, -250}, {320, 84}, look::kBuy),
        b::LabeledButton("EquipButton", &panel, ShellTexts::Get("StoreEquipKey"), {0, -250}, {320, 84}, look::kEquip),
        b::LabeledButton("EquippedButton", &panel, ShellTexts::Get("StoreEquippedKey"), {0, -250}, {320, 84},
                         look::kDisabled)};
    // Index 2 is the "equipped" entry of the list: it looks like a button but only tells a state,
    // so it must not react to taps. All three buttons share one place.
    controller->_buttons[2]->interactable = false;
    controller->_tryButton =
        b::LabeledButton("TryButton", &root, ShellTexts::Get("StoreTryKey"), {-340, -285}, {220, 70}, look::kAccent);
    Arrows(root, controller->_goLeftButton, controller->_goRightButton);
    controller->_backButton = Back(root);
}

// The tool's looping demo clip: a video image over a still, the clip read from the windows bundle.
std::function<void(const std::string&)> DemoVideo(Entity& panel, Vector2 position, Vector2 size) {
    auto& background = b::Rect("DemoVideoArea", &panel, position, size);
    background.GetEntity().AddComponent<engine::Image>()->color = Color32{30, 34, 48, 255};
    VideoController* video = b::VideoPanel("DemoVideoPanel", &background.GetEntity(), {0, 0}, size,
                                           Color32{60, 66, 84, 255});
    // The returned function can outlive the window's video panel, so it holds a Ref and asks it
    // again on each call; once the panel is gone the call does nothing.
    engine::Ref<VideoController> player = video;
    return [player](const std::string& clipName) {
        VideoController* target = player.Get();
        if (!target) return;
        std::shared_ptr<engine::VideoClip> clip;
        // With an empty name nothing is loaded and the clip stays null, but Setup still runs with
        // that null instead of being skipped.
        if (!clipName.empty())
            clip = b::VideoClipOf(clipName, StoreDetailWindows::ClipsBundle, "[StoreDetailWindows] demo:");
        target->Setup(clip, nullptr, {}, {});
    };
}

void BuildToolsDetail(Entity& root) {
    Page page = DetailPage(root);
    auto* controller = root.AddComponent<ToolsDetailWindowController>();
    Entity* parent = nullptr;
    Entity* holder = nullptr;
    PreviewStage(root, *page.view, {0, 0.3f, -3.2f}, parent, holder);
    // Models under the holder appear 2.5 times their size: one 0.4 units long takes up 1 unit of
    // the roughly 2.3 the camera sees from 3.2 units away.
    holder->GetTransform().SetLocalScale(Vector3(2.5f));
    auto* preview = page.dragArea->AddComponent<ToolPreviewController>();
    preview->_toolPreviewParent = parent;
    preview->_toolHolder = holder;
    controller->_toolPreviewController = preview;
    controller->_tryWorldSelectionConfig = StoreDetailWindows::TryWorld();

    Entity& panel = *page.panel;
    controller->_nameText = Title(panel, 280);
    controller->_descriptionText = Description(panel, 200);
    // This field receives a function and not a component; the controller calls it with a clip
    // name.
    controller->_toolVideoDemoController = DemoVideo(panel, {0, 20}, {420, 280});
    controller->_priceText = Price(panel, -160);
    BuyOrOwned(panel, -255, controller->_buyButton, controller->_ownedText);
    controller->_tryButton =
        b::LabeledButton("TryButton", &root, ShellTexts::Get("StoreTryKey"), {-340, -285}, {220, 70}, look::kAccent);
    Arrows(root, controller->_goLeftButton, controller->_goRightButton);
    controller->_backButton = Back(root);
}

void BuildBlocksPackDetail(Entity& root) {
    Page page = DetailPage(root);
    auto* controller = root.AddComponent<BlocksPackDetailWindow>();
    Entity* parent = nullptr;
    Entity* holder = nullptr;
    PreviewStage(root, *page.view, {0, 0.9f, -4.4f}, parent, holder);
    // The cube at the camera's height, tipped towards it so its top shows.
    holder->GetTransform().SetLocalPosition({0, 0.9f, 0});
    holder->GetTransform().SetLocalEulerAngles({20, 0, 0});
    auto* preview = page.dragArea->AddComponent<BlockPackPreviewController>();
    preview->_previewParent = parent;
    preview->_objHolder = holder;
    // The preview is given the template's name and not an entity; that name has to be registered,
    // which Register does with BuildPackCube.
    preview->_blocksPackPreviewTemplate = StoreWindows::BlocksPackCubeTemplate;
    controller->_blocksPackPreviewController = preview;

    Entity& panel = *page.panel;
    controller->_nameText = Title(panel, 270);
    controller->_descriptionText = Description(panel, 180);
    auto& row = b::Rect("BlocksThumbs", &panel, {0, 40}, {600, 100});
    auto* thumbs = row.GetEntity().AddComponent<BlocksPackThumbsHolder>();
    // Six slots from left to right, with centres at -250, -150 and so on up to 250. Each is 84
    // wide, which leaves 16 between neighbours, and the row ends at 292 on either side, within its
    // 600 units. The order in blocksThumbsImage is the order on screen.
    for (int i = 0; i < 6; ++i) {
        engine::Image* slot = b::Panel("BlockIcon" + std::to_string(i), &row.GetEntity(), {-250.f + 100.f * i, 0},
                                       {84, 84}, look::kWhite);
        slot->raycastTarget = false;
        thumbs->blocksThumbsImage.push_back(slot);
    }
    controller->_blocksPackThumbsHolder = thumbs;
    controller->_priceText = Price(panel, -120);
    BuyOrOwned(panel, -240, controller->_buyButton, controller->_ownedText);
    // Unlike the other two detail windows, this one has neither a try button nor a try world
    // entry.
    Arrows(root, controller->_goLeftButton, controller->_goRightButton);
    controller->_backButton = Back(root);
}

// The pack cube: six faces, one material each (front, top, back, bottom, left, right), turning.
void BuildPackCube(Entity& root) {
    root.layer = StoreWindows::PreviewLayer;
    std::shared_ptr<engine::Mesh> cube = engine::MeshPrimitives::Cube();
    // The primitive's faces come as +y, -y, +z, -z, +x, -x; the renderer's order faces the
    // camera (-z) first.
    const int faceOf[6] = {3, 0, 2, 1, 5, 4};
    // A copy of the full index list, taken first because the loop below overwrites subMeshes[0],
    // the very list it reads from.
    std::vector<uint32_t> all = cube->subMeshes[0];
    cube->SetSubMeshCount(6);
    // Each face is two triangles, so six indices. Submesh 0 takes face 3, indices 18 to 23, which
    // is the front (-z); submesh 1 takes face 0, indices 0 to 5, which is the top. The primitive
    // must hold at least 36 indices in the face order given above.
    for (int i = 0; i < 6; ++i)
        cube->subMeshes[i].assign(all.begin() + faceOf[i] * 6, all.begin() + faceOf[i] * 6 + 6);
    root.AddComponent<engine::MeshFilter>()->SetMesh(cube);
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> materials;
    // One material object per face, although the shader is the same, so that each face can carry
    // its own texture. Material i belongs to submesh i, so both counts must stay at six.
    for (int i = 0; i < 6; ++i) materials.push_back(std::make_shared<engine::Material>(engine::shaders::kUnlitTexture));
    renderer->SetSharedMaterials(materials);
    auto* presentation = root.AddComponent<BlockPresentationController>();
    presentation->_fullBlockMeshRenderer = renderer;
    auto* dispatcher = root.AddComponent<AnimationEventDispatcher>();
    auto* spin = root.AddComponent<BlockPackCubeSpin>();
    spin->_dispatcher = dispatcher;
}

}  // namespace

// The entry is built on the first call and kept for the rest of the run. Callers get the same
// object, so whatever is filled into it for one window is there for the other as well.
std::shared_ptr<WorldSelectionConfig> StoreDetailWindows::TryWorld() {
    static std::shared_ptr<WorldSelectionConfig> config = [] {
        auto c = std::make_shared<WorldSelectionConfig>();
        // The same id goes into the level name and the world data; the hook set in Register looks
        // the world up by the one in WorldData.
        c->LevelName = TryWorldId;
        c->WorldData.WorldId = TryWorldId;
        c->IsDemoMap = true;
        return c;
    }();
    return config;
}

void StoreDetailWindows::Register(engine::Runtime& runtime) {
    // The names come from StoreWindows, where the cards' lists and the navigation rows take them
    // from too, so a template is renamed in one place.
    runtime.RegisterTemplate(StoreWindows::CharacterCellTemplate, BuildCharacterCell);
    runtime.RegisterTemplate(StoreWindows::ToolCellTemplate, BuildToolCell);
    runtime.RegisterTemplate(StoreWindows::BlocksPackCellTemplate, BuildPackCell);
    runtime.RegisterTemplate(StoreWindows::BlocksPackCubeTemplate, BuildPackCube);
    runtime.RegisterTemplate(StoreWindows::CharacterDetailTemplate, BuildCharacterDetail);
    runtime.RegisterTemplate(StoreWindows::ToolsDetailTemplate, BuildToolsDetail);
    runtime.RegisterTemplate(StoreWindows::BlocksPackDetailTemplate, BuildBlocksPackDetail);
    // The lookup is a routine run by the navigation manager, so it does not hang on the store
    // window that asked for it. Without a manager the request is dropped silently. The config must
    // not be null: its world id is read here, and the object itself is passed on to the lookup.
    StoreServices::Installed().PrepareTryWorld = [](std::shared_ptr<WorldSelectionConfig> config) {
        if (auto* nav = NavigationManager::Instance())
            nav->StartRoutine(DevWorldLauncher::FindWorldConfig(config->WorldData.WorldId, config), "StoreTryWorld");
    };
}

}  // namespace vg
