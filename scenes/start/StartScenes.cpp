/*
 * Builds the title screen in code and registers it, the world selector and the start windows with
 * the runtime. BuildTitleScreen makes the music entity, then one canvas filled in order with sky
 * and clouds, ground, title, buttons and banners. Pointers to these widgets go into controllers on
 * the root, on each banner and on the back-to-app holder, which drive them from then on. Events
 * and promotion clips are passed as functions, so building the screen does not fetch them.
 */
#include "scenes/start/StartScenes.h"

#include "app/windows/ShellTexts.h"
#include "assets/audio/AudioDataCollection.h"
#include "assets/loading/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/interface/start/BackToAppButtonController.h"
#include "gameplay/interface/start/BackgroundAnimationController.h"
#include "gameplay/interface/start/CrossAppBannerCanvasGroupController.h"
#include "gameplay/interface/start/CrossAppVideoBannerController.h"
#include "gameplay/interface/start/GameStartSceneController.h"
#include "gameplay/interface/worldselection/WorldSelectionList.h"
#include "scenes/UiBuild.h"
#include "scenes/start/StartPlayerData.h"
#include "scenes/start/StartWindows.h"
#include "scenes/store/StoreWindows.h"
#include "services/promotion/CrossAppPromotion.h"
#include "ui/effects/VideoController.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
namespace b = ui_build;

// The menu music as the scene's background music, once the "windows" bundle is loaded.
void BuildMenuMusic() {
    Entity* entity = Entity::Create("MenuMusic");
    // Kept inactive while the component is added and its clip loaded, so the collection first
    // becomes active with _bgm already set. Activating it earlier would start it without music.
    entity->SetActive(false);
    auto* collection = entity->AddComponent<AudioDataCollection>();
    try {
        collection->_bgm = Resources::LoadFromAssetBundle<engine::AudioClip>(StartScenes::MenuMusicAsset,
                                                                             StartScenes::MenuMusicBundle);
    } catch (const std::exception& error) {
        // A missing bundle or clip costs only the music: the error is logged, the entity is still
        // activated with no clip, and the rest of the title screen is built.
        engine::Log::Warning(std::string("[StartScenes] No menu music: ") + error.what());
    }
    entity->SetActive(true);
}

engine::RectTransform& Cloud(const std::string& name, Entity* sky, engine::Vector2 size) {
    engine::Image* cloud = b::Panel(name, sky, {0, 0}, size, Color32{255, 255, 255, 235});
    cloud->raycastTarget = false;
    // The cast relies on b::Panel giving its entity a RectTransform.
    auto& rect = static_cast<engine::RectTransform&>(cloud->GetEntity().GetTransform());
    // Anchored to the sky's top left corner with the pivot on the cloud's right edge, so x is the
    // distance from the sky's left edge to the cloud's right edge. At x 0 a cloud 220 wide spans
    // -220 to 0, just out of view, and it is out again on the right once x passes the sky's width
    // plus 220.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {1, 0.5f};
    // A puff on top, so it reads as a cloud.
    b::Panel("Puff", &cloud->GetEntity(), {-size.x * 0.1f, size.y * 0.45f}, {size.x * 0.45f, size.y * 0.6f},
             Color32{255, 255, 255, 235})
        ->raycastTarget = false;
    return rect;
}

// A cross-promotion banner: the promoted app's clip (a placeholder in the banner's colour until
// one plays) under the caption and the app's name, the advertising label in a corner, the whole
// banner the button that opens the app. Shown and set up by the controller.
Entity* Banner(const std::string& name, Entity* parent, engine::Vector2 position, Color32 color) {
    const engine::Vector2 size{300, 120};
    engine::Button* button = b::LabeledButton(name, parent, "", position, size, color);
    Entity& banner = button->GetEntity();
    // The button helper makes a "Text" child even for an empty caption, and it is found by that
    // name. The result is used at once, so the helper has to keep creating a child called that.
    banner.Find("Text")->SetActive(false);  // the banner's own labels below say it

    // Created before the labels, so that they lie over the clip and stay readable while it plays.
    VideoController* video = b::VideoPanel("Video", &banner, {0, 0}, size, color);

    b::Label("Caption", &banner, ShellTexts::Get("GameStartBannerKey"), {0, 30}, {280, 40}, 24,
             Color32{255, 255, 255, 255})
        ->raycastTarget = false;
    // Left empty, because the app's name depends on which promotion the controller picks; the
    // pointer is passed on below.
    engine::Text* title = b::Label("AppName", &banner, "", {0, -15}, {280, 50}, 34, Color32{255, 255, 255, 255});
    title->raycastTarget = false;
    // Centred at (125, 48) and 44 x 22, the tag reaches x 147 and y 59, just inside the banner's
    // corner at (150, 60).
    engine::Image* adsTag = b::Panel("AdsTag", &banner, {125, 48}, {44, 22}, Color32{250, 210, 60, 255});
    adsTag->raycastTarget = false;
    b::Label("Text", &adsTag->GetEntity(), ShellTexts::Get("GameStartAdsTagKey"), {0, 0}, {44, 22}, 14)
        ->raycastTarget = false;

    // Its fading states (nothing asks for them yet: the banner stays as the controller shows it).
    auto* states = banner.AddComponent<CrossAppBannerCanvasGroupController>();
    states->_canvasGroup = banner.AddComponent<engine::CanvasGroup>();
    states->_canvasGroupHolder = &banner;

    auto* controller = banner.AddComponent<CrossAppVideoBannerController>();
    controller->_videoController = video;
    controller->_crossAppHighlightButton = button;
    controller->_title = title;
    controller->_adsTag = &adsTag->GetEntity();
    controller->_crossAppConfigs = CrossAppPromotion::Configs();
    // The controller gets a loader rather than a clip, so a video is loaded only for a path it
    // asks for. The lambda captures nothing and may be kept for as long as the banner lives.
    controller->loadClip = [](const std::string& path) {
        return b::VideoClipOf(path, StartScenes::MenuMusicBundle, "[StartScenes] cross-promotion:");
    };
    // Starts hidden, so an unfilled banner with no app name is not seen before its controller
    // shows it.
    banner.SetActive(false);
    return &banner;
}

// The way back to our hub app, shown by its controller only when the game was opened from there.
void BackToApp(Entity* parent) {
    // The controller sits on the holder and not on the button. Only the button is switched off
    // below, so the holder stays active and its controller can still run and bring the button
    // back.
    auto& holder = b::Rect("BackToApp", parent, {-520, 200}, {200, 70});
    auto* controller = holder.GetEntity().AddComponent<BackToAppButtonController>();
    controller->_backButton = b::LabeledButton("BackToAppButton", &holder.GetEntity(),
                                               ShellTexts::Get("GameStartBackToAppKey"), {0, 0}, {200, 70},
                                               Color32{120, 90, 210, 255});
    controller->_backButton->GetEntity().SetActive(false);
}

}  // namespace

void StartScenes::BuildTitleScreen() {
    BuildMenuMusic();
    // The canvas entity serves as the root: it carries the background image and the cloud and
    // scene controllers, and the widgets below are its children.
    engine::Canvas* canvas = b::ScreenCanvas("GameStartCanvas", 0);
    Entity& root = canvas->GetEntity();
    root.AddComponent<engine::Image>()->color = Color32{110, 190, 245, 255};

    auto& sky = b::Stretch("Sky", &root);
    auto* clouds = root.AddComponent<BackgroundAnimationController>();
    // The view port is the stretched sky that is also the clouds' parent, so the clouds are moved
    // and measured in the same rectangle. The scaler is read from the root, where the canvas
    // helper is expected to have put it.
    clouds->_viewPort = &sky;
    clouds->_canvasScaler = root.GetComponent<engine::CanvasScaler>();
    clouds->_cloud01 = &Cloud("Cloud01", &sky.GetEntity(), {220, 70});
    clouds->_cloud02 = &Cloud("Cloud02", &sky.GetEntity(), {180, 60});
    clouds->_cloud03 = &Cloud("Cloud03", &sky.GetEntity(), {260, 80});

    // Takes y -360 to -240 across the full 1280 width. It is made after the sky so it covers it,
    // and it is no raycast target because it is only scenery.
    engine::Image* ground = b::Panel("Ground", &root, {0, -300}, {1280, 120}, Color32{96, 170, 70, 255});
    ground->raycastTarget = false;
    auto* title = b::Label("Title", &root, ShellTexts::Get("GameStartTitleKey"), {0, 170}, {900, 140}, 96,
                           Color32{255, 255, 255, 255});
    title->fontStyle = engine::Text::FontStyle::Bold;

    auto* controller = root.AddComponent<GameStartSceneController>();
    controller->_playGameButton = b::LabeledButton("PlayButton", &root, ShellTexts::Get("GameStartPlayKey"), {0, -20},
                                                   {360, 130}, Color32{90, 190, 70, 255});
    controller->_loginButton = b::LabeledButton("LoginButton", &root, ShellTexts::Get("GameStartLoginKey"), {520, 300},
                                                {200, 70}, Color32{245, 160, 40, 255});
    controller->_settingsButton = b::LabeledButton("SettingsButton", &root, ShellTexts::Get("GameStartSettingsKey"),
                                                   {-520, 300}, {200, 70}, Color32{150, 160, 175, 255});
    controller->_moreAppsButton = b::LabeledButton("MoreAppsButton", &root, ShellTexts::Get("GameStartMoreAppsKey"),
                                                   {-500, -290}, {240, 80}, Color32{70, 140, 230, 255});
    // The store, on the left between the settings and the more-apps buttons.
    StoreWindows::PlaceStoreButton(root, {-520, 20});
    // Both banners share one place and start hidden, so they are alternatives for the same spot;
    // showing both at once would stack them.
    controller->_crossAppButtons = {Banner("CrossAppBanner", &root, {470, -250}, Color32{60, 150, 220, 255}),
                                    Banner("CrossAppBannerVeskara", &root, {470, -250}, Color32{200, 80, 150, 255})};
    BackToApp(&root);
    // Hands over the function without calling it, so the events are requested when the controller
    // chooses to.
    controller->fetchAllEvents = StartPlayerData::FetchAllEvents();
}

// The extra build step is copied into the scene's lambda, so it stays valid for each later build
// of the title scene. It may be empty, and it runs after the title screen is complete, so it can
// rely on those entities being there.
void StartScenes::Register(engine::Runtime& runtime, std::function<void()> extraTitleBuild) {
    // The list's asset type is registered before the scenes are, so it is known by the time a
    // scene is built.
    WorldSelectionList::RegisterAssetType();
    runtime.RegisterScene(GameStartScene, [extraTitleBuild](engine::Scene&) {
        BuildTitleScreen();
        if (extraTitleBuild) extraTitleBuild();
    });
    runtime.RegisterScene(WorldSelectorScene, [](engine::Scene&) { BuildWorldSelection(); });
    StartWindows::Register(runtime);
}

}  // namespace vg
