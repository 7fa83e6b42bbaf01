#include "scenes/start/StartScenes.h"

#include "app/windows/ShellTexts.h"
#include "assets/audio/AudioDataCollection.h"
#include "assets/loading/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/interface/start/BackgroundAnimationController.h"
#include "gameplay/interface/start/GameStartSceneController.h"
#include "gameplay/interface/worldselection/WorldSelectionList.h"
#include "scenes/UiBuild.h"
#include "scenes/start/StartPlayerData.h"
#include "scenes/start/StartWindows.h"
#include "scenes/store/StoreWindows.h"
#include "services/promotion/CrossAppPromotion.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
namespace b = ui_build;

// The menu music as the scene's background music, once the "windows" bundle is loaded.
void BuildMenuMusic() {
    Entity* entity = Entity::Create("MenuMusic");
    entity->SetActive(false);
    auto* collection = entity->AddComponent<AudioDataCollection>();
    try {
        collection->_bgm = Resources::LoadFromAssetBundle<engine::AudioClip>(StartScenes::MenuMusicAsset,
                                                                             StartScenes::MenuMusicBundle);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[StartScenes] No menu music: ") + error.what());
    }
    entity->SetActive(true);
}

engine::RectTransform& Cloud(const std::string& name, Entity* sky, engine::Vector2 size) {
    engine::Image* cloud = b::Panel(name, sky, {0, 0}, size, Color32{255, 255, 255, 235});
    cloud->raycastTarget = false;
    auto& rect = static_cast<engine::RectTransform&>(cloud->GetEntity().GetTransform());
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {1, 0.5f};
    // A puff on top, so it reads as a cloud.
    b::Panel("Puff", &cloud->GetEntity(), {-size.x * 0.1f, size.y * 0.45f}, {size.x * 0.45f, size.y * 0.6f},
             Color32{255, 255, 255, 235})
        ->raycastTarget = false;
    return rect;
}

// A cross-promotion banner: the app's name over a strip; shown by the controller.
Entity* Banner(const std::string& name, Entity* parent, engine::Vector2 position, Color32 color) {
    engine::Image* banner = b::Panel(name, parent, position, {300, 120}, color);
    b::Label("Caption", &banner->GetEntity(), ShellTexts::Get("GameStartBannerKey"), {0, 30}, {280, 40}, 24,
             Color32{255, 255, 255, 255});
    b::Label("AppName", &banner->GetEntity(), "", {0, -15}, {280, 50}, 34, Color32{255, 255, 255, 255});
    banner->GetEntity().SetActive(false);
    return &banner->GetEntity();
}

}  // namespace

void StartScenes::BuildTitleScreen() {
    BuildMenuMusic();
    engine::Canvas* canvas = b::ScreenCanvas("GameStartCanvas", 0);
    Entity& root = canvas->GetEntity();
    root.AddComponent<engine::Image>()->color = Color32{110, 190, 245, 255};

    auto& sky = b::Stretch("Sky", &root);
    auto* clouds = root.AddComponent<BackgroundAnimationController>();
    clouds->_viewPort = &sky;
    clouds->_canvasScaler = root.GetComponent<engine::CanvasScaler>();
    clouds->_cloud01 = &Cloud("Cloud01", &sky.GetEntity(), {220, 70});
    clouds->_cloud02 = &Cloud("Cloud02", &sky.GetEntity(), {180, 60});
    clouds->_cloud03 = &Cloud("Cloud03", &sky.GetEntity(), {260, 80});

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
    controller->_crossAppButtons = {Banner("CrossAppBanner", &root, {470, -250}, Color32{60, 150, 220, 255}),
                                    Banner("CrossAppBannerVeskara", &root, {470, -250}, Color32{200, 80, 150, 255})};
    // The promoted app's name on the banner chosen.
    controller->setupBanner = [](Entity& banner, const std::string& appId) {
        std::string name = appId;
        for (const CrossAppConfig& app : CrossAppPromotion::Configs())
            if (app.CrossAppId() == appId) name = app.AppName();
        if (Entity* label = banner.Find("AppName"))
            if (auto* text = label->GetComponent<engine::Text>()) text->text = name;
    };
    controller->fetchAllEvents = StartPlayerData::FetchAllEvents();
}

void StartScenes::Register(engine::Runtime& runtime, std::function<void()> extraTitleBuild) {
    WorldSelectionList::RegisterAssetType();
    runtime.RegisterScene(GameStartScene, [extraTitleBuild](engine::Scene&) {
        BuildTitleScreen();
        if (extraTitleBuild) extraTitleBuild();
    });
    runtime.RegisterScene(WorldSelectorScene, [](engine::Scene&) { BuildWorldSelection(); });
    StartWindows::Register(runtime);
}

}  // namespace vg
