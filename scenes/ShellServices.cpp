/*
 * Fills the replaceable hooks of the shell's lower layers with lambdas that forward to the asset,
 * localisation, audio, save and device code, so those layers never name it themselves. Install
 * assigns each hook and Uninstall resets the same ones to empty values. The lambdas capture
 * nothing and look up their manager at the time of the call, so a manager may appear or go away
 * between two calls. When a manager is missing, the hook logs an error, does nothing or returns a
 * plain fallback.
 */
#include "scenes/ShellServices.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/SceneBundles.h"
#include "app/navigation/SceneNavigationController.h"
#include "app/navigation/WindowData.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/windows/ShellTexts.h"
#include "assets/SceneReferenceAsset.h"
#include "assets/audio/AudioManager.h"
#include "assets/loading/Resources.h"
#include "assets/localization/LocationProvider.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "services/device/DevicePlatformLevel.h"
#include "services/device/VelkoDeviceInfo.h"
#include "services/notifications/NotificationManager.h"
#include "ui/effects/VideoController.h"
#include "ui/animation/UiSound.h"
#include "world/WorldSaveFileController.h"
#include "world/effects/PerformanceManager.h"

namespace vg {

namespace {

// The name is taken by value because this is a coroutine: its frame then owns the text, however
// long the caller's string lives. It waits for nothing and ends after the error, so whoever runs
// the load gets a routine that completes rather than no routine at all.
engine::Routine NoBundleManager(std::string name) {
    engine::Log::Error("[NavigationManager] No bundle manager to load " + name);
    co_return;
}

}  // namespace

void ShellServices::Install() {
    SceneBundles::Installed().load = [](const std::string& name) -> engine::Routine {
        AssetBundleManager* manager = AssetBundleManager::Instance();
        if (!manager) return NoBundleManager(name);
        return manager->LoadEmbeddedAssetBundle(name, true);
    };
    SceneBundles::Installed().unload = [](const std::string& name) {
        if (AssetBundleManager* manager = AssetBundleManager::Instance()) manager->UnloadBundle(name);
    };
    // A template that cannot be loaded comes back as null, whether the load returned nothing or
    // threw. Only the thrown case is logged here, and no exception gets past the hook.
    WindowData::TemplateLoader() = [](const ResourceInfo& info) -> std::shared_ptr<WindowTemplate> {
        try {
            auto reference = Resources::Load<SceneReferenceAsset>(info.AssetName(), info.AssetBundleName());
            if (!reference) return nullptr;
            return std::make_shared<WindowTemplate>(WindowTemplate{reference->builderName});
        } catch (...) {
            engine::LogCurrentException("WindowData.WindowTemplate");
            return nullptr;
        }
    };
    ShellTexts::Installed() = [](const std::string& key) {
        LocationProvider* provider = LocationProvider::Instance();
        // Without a provider the key itself is shown, so "LoginTitleKey" would appear on screen as
        // that very word.
        return provider ? provider->GetLocalizedString(key) : key;
    };
    UiSound::Installed() = [](const std::string& id, bool loop, float pitch) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(id, loop, pitch);
    };
    UiSound::InstalledStopper() = [](const std::string& id) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Stop(id);
    };
    // Goes through UiSound rather than straight to the audio manager, so this sound follows
    // whatever player is installed there.
    NotificationManager::InterfaceSound() = [](const std::string& id) { UiSound::Play(id); };
    BrimvalePlayerSceneIntent::DeleteLocalSave() = [](const std::string& worldId) {
        WorldSaveFileController::DeleteLocalSave(worldId);
    };
    // The shorter scene transitions of weak devices, and multi-touch per view.
    SceneNavigationController::LowEndDeviceSource() = [] { return PerformanceManager::IsLowEndDevice(); };
    // Video panels refuse old platforms: the level comes from the device information, on every
    // platform (the desktop's does not report one, and plays).
    VideoController::PlatformLevel() = DevicePlatformLevel(std::shared_ptr<IVelkoDeviceInfoExtractor>(
        VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor()));
    NavigationManager::MultitouchSwitch() = [](bool enabled) {
        engine::Input::SetMultiTouchEnabled(enabled);
    };
}

// Has to mirror Install: a hook added there and not cleared here would keep pointing at this layer
// after the shell is disconnected.
void ShellServices::Uninstall() {
    SceneBundles::Installed() = {};
    WindowData::TemplateLoader() = {};
    ShellTexts::Installed() = {};
    UiSound::Installed() = {};
    UiSound::InstalledStopper() = {};
    NotificationManager::InterfaceSound() = {};
    BrimvalePlayerSceneIntent::DeleteLocalSave() = {};
    SceneNavigationController::LowEndDeviceSource() = {};
    VideoController::PlatformLevel() = {};
    NavigationManager::MultitouchSwitch() = {};
}

}  // namespace vg
