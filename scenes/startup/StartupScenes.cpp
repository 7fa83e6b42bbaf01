#include "scenes/startup/StartupScenes.h"

#include "app/AndroidBackButtonListener.h"
#include "app/startup/ApplicationManager.h"
#include "app/windows/ErrorHandlerController.h"
#include "app/windows/SimpleErrorController.h"
#include "assets/audio/AudioManager.h"
#include "assets/download/AssetRequestManager.h"
#include "assets/localization/EmbeddedLocalization.h"
#include "assets/localization/LocationProvider.h"
#include "assets/manager/AssetBundleManager.h"
#include "backend/AccountManager.h"
#include "backend/devtools/BrimbleCloudsTests.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/UiBuild.h"
#include "scenes/economy/EconomyScenes.h"
#include "scenes/events/StarHuntSceneWiring.h"
#include "scenes/missions/MissionWindows.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/player/PlayerSceneWiring.h"
#include "scenes/startup/AdsSetup.h"
#include "scenes/startup/BackKeyNavigator.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/shell/SeasonScenes.h"
#include "scenes/start/StartPlayerData.h"
#include "scenes/start/StartScenes.h"

namespace vg {
namespace {

using engine::Entity;
namespace b = ui_build;

// The managers that live for the whole run beside the navigation root: the back key, the
// loading window and the error handler with its banner.
void BuildShellManagers() {
    // Touches reach the shell's windows in every scene, the game start scene's too.
    if (!engine::EventSystem::Current()) {
        Entity* events = Entity::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->DontDestroyOnLoad();
    }

    Entity* back = Entity::Create("AndroidBackButtonListener");
    auto* listener = back->AddComponent<AndroidBackButtonListener>();
    for (const char* scene : {StartupScenes::GameStartScene, StartScenes::WorldSelectorScene, PlayerScene::SceneName,
                              SeasonScenes::SeasonScene, SeasonScenes::SocialGalleryScene})
        listener->scenes.push_back(BackButtonAvailableInSceneData{scene, true});
    back->AddComponent<BackKeyNavigator>();

    engine::Runtime::Get().Instantiate(ShellScenes::LoadingWindow);

    Entity* errors = Entity::Create("ErrorHandler");
    auto* handler = errors->AddComponent<ErrorHandlerController>();
    engine::Canvas* canvas = b::ScreenCanvas("ErrorCanvas", 150, errors);
    engine::Image* banner =
        b::Panel("SimpleError", &canvas->GetEntity(), {0, 300}, {900, 90}, engine::Color32{200, 60, 50, 230});
    banner->raycastTarget = false;
    auto* simple = banner->GetEntity().AddComponent<SimpleErrorController>();
    simple->_message = b::Label("Message", &banner->GetEntity(), "", {0, 0}, {860, 80}, 32);
    banner->GetEntity().SetActive(false);
    handler->_simpleErrorController = simple;

    // The game backend's manager; it calls the backend once a session token arrives.
    Entity* backend = Entity::Create("BrimbleCloudsManager");
    auto* clouds = backend->AddComponent<BrimbleCloudsManager>();
    clouds->_backendRoot = BrimbleCloudsManager::ConfiguredRoot();
    clouds->_embeddedBrimbleCloudLocal = StartupScenes::EmbeddedBackendCache;
    // A refused session token is renewed by the account manager; "" means no session.
    clouds->_authenticate = [](std::function<void(std::optional<std::string>)> done) {
        auto* accounts = AccountManager::Instance();
        if (!accounts) {
            done(std::nullopt);
            return;
        }
        accounts->Authenticate([done](const std::string& token) {
            done(token.empty() ? std::nullopt : std::optional<std::string>(token));
        });
    };
    clouds->Setup();

    // The player's wallet, inventory and equipment, started from the backend's cache.
    Entity::Create("PlayerDataManager")->AddComponent<PlayerDataManager>()->Setup();
    EconomyScenes::BuildManagers();
    StarHuntSceneWiring::BuildEventsControl();
}

// The shipped texts, read before any bundle is loaded, so the first windows already speak the
// player's language.
void BuildLocalization() {
    if (LocationProvider::Instance()) return;
    std::string error;
    auto data = EmbeddedLocalization::Load(error);
    if (!data) {
        engine::Log::Error("[Startup] No texts: " + error);
        return;
    }
    auto* provider = Entity::Create("LocationProvider")->AddComponent<LocationProvider>();
    provider->_localizationData = std::move(data);
    provider->BuildLocalizationMap();
}

void BuildStartup(engine::Scene&) {
    BuildLocalization();
    Entity* bundles = Entity::Create("AssetBundleManager");
    bundles->AddComponent<AssetBundleManager>();
    Entity::Create("AssetRequestManager")->AddComponent<AssetRequestManager>();
    Entity* audio = Entity::Create("AudioManager");
    audio->AddComponent<engine::AudioListener>();
    audio->AddComponent<AudioManager>();
    engine::Runtime::Get().Instantiate(ShellScenes::NavigationRoot);
    BuildShellManagers();
    MissionWindows::BuildMissionControl(Entity::Create("AccountManager")->AddComponent<AccountManager>());
    StartScenes::BuildWelcomeChoice();
    StartPlayerData::InstallMapOwnership();
    AdsSetup::Build();
    Entity::Create("ApplicationManager")->AddComponent<ApplicationManager>();
}

// Beside the title screen: the development shortcut into a world, the loot box button and the
// interface sounds (none when start-up's, kept for the whole run, are there).
void BuildGameStartExtras() {
    Entity::Create("DevWorldLauncher")->AddComponent<DevWorldLauncher>();
    engine::Runtime::Get().Instantiate(EconomyScenes::LootBoxButtonTemplate);
    PlayerSceneWiring::BuildInterfaceSounds();
}

// Before start-up's service steps: the interface sounds for the whole run (the notification
// permission question plays one of them), their bundle kept loaded.
engine::Routine PrepareServices() {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    if (!bundles) co_return;
    try {
        co_await bundles->LoadEmbeddedAssetBundle(PlayerSceneWiring::UiSoundsBundle, true);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[Startup] No interface sounds: ") + error.what());
        co_return;
    }
    PlayerSceneWiring::BuildInterfaceSounds(true);
}

// The backend test screen: ten buttons in two rows and the outcome label beneath.
[[maybe_unused]] void BuildBackendTests(engine::Scene&) {
    Entity* root = Entity::Create("BrimbleCloudsTests");
    engine::Canvas* canvas = b::ScreenCanvas("BackendTestsCanvas", 10, root);
    auto* tests = root->AddComponent<BrimbleCloudsTests>();
    const char* labels[] = {"Start session", "Wallet",     "Inventory",  "(unused)",   "Missions",
                            "Redeem",        "Offers",     "Offers asc", "Offers desc", "Purchase"};
    for (int i = 0; i < 10; ++i) {
        const float x = -480.f + 240.f * static_cast<float>(i % 5);
        const float y = i < 5 ? 260.f : 160.f;
        tests->_buttonList.emplace_back(b::LabeledButton(std::string("Button") + std::to_string(i), &canvas->GetEntity(),
                                                         labels[i], {x, y}, {220, 80}));
    }
    tests->_responseText = b::Label("Response", &canvas->GetEntity(), "", {0, -120}, {1200, 420}, 22);
    tests->_backendRoot = BrimbleCloudsManager::ConfiguredRoot();
    tests->_startVelko = [] {
        if (auto* accounts = AccountManager::Instance()) accounts->Authenticate(nullptr);
    };
}

}  // namespace

void StartupScenes::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(StartupScene, BuildStartup);
    StartScenes::Register(runtime, BuildGameStartExtras);
    if constexpr (HasBackendTestScene) runtime.RegisterScene(BackendTestScene, BuildBackendTests);
    ApplicationManager::ServicesPreparation() = PrepareServices;
    ApplicationManager::MuteSink() = [](bool music, bool sfx) {
        if (AudioManager* manager = AudioManager::Instance()) {
            manager->SetMusicMute(music);
            manager->SetSfxMute(sfx);
        }
    };
}

}  // namespace vg
