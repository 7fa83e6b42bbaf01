#include "scenes/startup/StartupScenes.h"

#include "app/AndroidBackButtonListener.h"
#include "app/startup/ApplicationManager.h"
#include "app/windows/ErrorHandlerController.h"
#include "app/windows/SimpleErrorController.h"
#include "assets/audio/AudioManager.h"
#include "assets/download/AssetRequestManager.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "scenes/ShellScenes.h"
#include "scenes/UiBuild.h"
#include "scenes/startup/AdsSetup.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/player/PlayerSceneWiring.h"
#include "scenes/startup/BackKeyNavigator.h"
#include "scenes/startup/DevWorldLauncher.h"

namespace vg {
namespace {

using engine::Entity;
namespace b = ui_build;

// The managers that live for the whole run beside the navigation root: the back key, the
// loading window and the error handler with its banner.
void BuildShellManagers() {
    Entity* back = Entity::Create("AndroidBackButtonListener");
    auto* listener = back->AddComponent<AndroidBackButtonListener>();
    for (const char* scene : {StartupScenes::GameStartScene, PlayerScene::SceneName})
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
}

void BuildStartup(engine::Scene&) {
    Entity* bundles = Entity::Create("AssetBundleManager");
    bundles->AddComponent<AssetBundleManager>();
    Entity::Create("AssetRequestManager")->AddComponent<AssetRequestManager>();
    Entity* audio = Entity::Create("AudioManager");
    audio->AddComponent<engine::AudioListener>();
    audio->AddComponent<AudioManager>();
    engine::Runtime::Get().Instantiate(ShellScenes::NavigationRoot);
    BuildShellManagers();
    AdsSetup::Build();
    Entity::Create("ApplicationManager")->AddComponent<ApplicationManager>();
}

void BuildGameStart(engine::Scene&) {
    Entity::Create("GameStartScene")->AddComponent<DevWorldLauncher>();
    PlayerSceneWiring::BuildInterfaceSounds();
}

}  // namespace

void StartupScenes::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(StartupScene, BuildStartup);
    runtime.RegisterScene(GameStartScene, BuildGameStart);
    ApplicationManager::MuteSink() = [](bool music, bool sfx) {
        if (AudioManager* manager = AudioManager::Instance()) {
            manager->SetMusicMute(music);
            manager->SetSfxMute(sfx);
        }
    };
}

}  // namespace vg
