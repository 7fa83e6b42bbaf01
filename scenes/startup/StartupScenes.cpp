#include "scenes/startup/StartupScenes.h"

#include "app/startup/ApplicationManager.h"
#include "assets/audio/AudioManager.h"
#include "assets/download/AssetRequestManager.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "scenes/ShellScenes.h"
#include "scenes/startup/DevWorldLauncher.h"

namespace vg {
namespace {

using engine::Entity;

void BuildStartup(engine::Scene&) {
    Entity* bundles = Entity::Create("AssetBundleManager");
    bundles->AddComponent<AssetBundleManager>();
    Entity::Create("AssetRequestManager")->AddComponent<AssetRequestManager>();
    Entity* audio = Entity::Create("AudioManager");
    audio->AddComponent<engine::AudioListener>();
    audio->AddComponent<AudioManager>();
    engine::Runtime::Get().Instantiate(ShellScenes::NavigationRoot);
    Entity::Create("ApplicationManager")->AddComponent<ApplicationManager>();
}

void BuildGameStart(engine::Scene&) {
    Entity::Create("GameStartScene")->AddComponent<DevWorldLauncher>();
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
