/*
 * Runs the desktop game: it parses the command line, starts the application, settles which servers
 * to talk to, registers asset types and scenes, then loads the startup scene and runs until the
 * application ends. The order matters: the server addresses, the requested world and the launch
 * link are all stored before the startup scene is loaded, and the shell services, the capture
 * callback and the audio device are shut down while the application still exists.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/BuiltInAssetTypes.h"
#include "assets/manager/AssetBundleManager.h"
#include "backend/account/AccountServiceSettings.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/Application.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "server/GameService.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "ui/screenshots/ScreenCapture.h"
#include "world/data/WorldDataAssetTypes.h"

namespace {

// The outside peers this run talks to: a configured address (command line, then stored
// setting) or, when one is missing, the local service started here on a free loopback port
// with its database in the data folder, so the game plays offline on one machine.
std::unique_ptr<vg::GameService> StartPeers(const engine::ApplicationOptions& options) {
    std::string accountUrl = options.accountUrl;
    if (accountUrl.empty()) accountUrl = engine::Settings::GetString(vg::AccountServiceSettings::BaseUrlKey);
    std::string backendRoot = options.backendUrl;
    if (backendRoot.empty()) backendRoot = engine::Settings::GetString(vg::BrimbleCloudsManager::BackendRootKey);
    std::unique_ptr<vg::GameService> service;
    // One missing address is enough to start the service, but it fills only the gap: with an
    // account address configured and no backend root, the account address is kept and just the
    // root comes from the service.
    if (accountUrl.empty() || backendRoot.empty()) {
        const vg::AccountServiceSettings keys = vg::AccountServiceSettings::FromStoredSettings();
        vg::GameService::Options serviceOptions;
        const std::filesystem::path folder = engine::DataFolders::PersistentDataPath();
        std::error_code ignored;
        // The overload with an error code reports a failure without throwing, which matters
        // because this call is outside the try block below.
        std::filesystem::create_directories(folder, ignored);
        serviceOptions.databasePath = (folder / vg::GameService::DatabaseFileName).string();
        serviceOptions.accountKeys = {keys.applicationKey, keys.applicationSecret};
        try {
            serviceOptions.catalogue = vg::BackendCatalogue::Load(
                (std::filesystem::path(engine::DataFolders::EmbeddedDataPath()) / "backend" / "catalogue.json").string());
            service = std::make_unique<vg::GameService>(serviceOptions);
            // Turns a false return into an exception, so a failed start takes the same path as a
            // catalogue that cannot be loaded.
            if (!service->Start()) throw std::runtime_error("no free loopback port");
            engine::Log::Debug("voxelgame: local service on " + service->BaseUrl());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("voxelgame: the local service could not start; playing without it: ") +
                               e.what());
            // A service that was built but did not start must not be asked for its addresses; the
            // null pointer makes the two lines below skip it.
            service.reset();
        }
    }
    if (accountUrl.empty() && service) accountUrl = service->BaseUrl();
    if (backendRoot.empty() && service) backendRoot = service->BackendRootUrl();
    // Both are written even when empty, which is what remains when nothing is configured and the
    // local service failed.
    vg::AccountServiceSettings::ProcessBaseUrl() = accountUrl;
    vg::BrimbleCloudsManager::ConfiguredRoot() = backendRoot;
    return service;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything logs or asks for a folder.
    engine::DesktopPlatform::Install();
    engine::ApplicationOptions options;
    std::string error;
    if (!engine::ApplicationOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "voxelgame: %s\n%s\n", error.c_str(), engine::ApplicationOptions::Usage());
        return 2;
    }
    // Declared outside the block so that it outlives the application; the last log line is then
    // written after the application and the local service are destroyed.
    int code = 0;
    {
        engine::Application app(options);
        app.Start();  // without a window it still runs, drawing nothing
        engine::Runtime& runtime = app.GetRuntime();
        // Not used again by name, but it owns the local service, which would stop existing if the
        // result were dropped. Declared after app, it is destroyed before it.
        std::unique_ptr<vg::GameService> peers = StartPeers(options);
        engine::UiSystem::Install(runtime);
        // Without a sound device the frame still advances playback.
        engine::AudioMixer::Instance().OpenDevice();
        engine::AudioMixer::Instance().Install(runtime);
        engine::Renderer& renderer = app.GetRenderer();
        vg::ScreenCapture::SetReadBack(
            [&renderer](engine::Camera& camera) { return renderer.CaptureCamera(camera); });

        // Bundles that are not embedded come from this asset server, e.g. a vg_local_service:
        // VG_ASSET_SERVER=http://127.0.0.1:<port>/bundles/
        if (const char* host = std::getenv("VG_ASSET_SERVER"))
            vg::AssetBundleManager::DefaultRemoteHost() = host;
        vg::RegisterBuiltInAssetTypes();
        vg::RegisterWorldDataAssetTypes();
        vg::ShellServices::Install();
        vg::ShellScenes::Register(runtime);
        vg::StartupScenes::Register(runtime);
        vg::PlayerScene::Register(runtime);
        vg::DevWorldLauncher::RequestedWorldId() = options.worldId;
        vg::UrlSchemePluginDesktop::LaunchLink() = options.deepLink;
        runtime.LoadScene(vg::StartupScenes::StartupScene);
        code = app.Run();
        vg::ShellServices::Uninstall();
        // The callback holds a reference to the renderer obtained from app, so it has to be
        // removed before the block ends and app is destroyed.
        vg::ScreenCapture::SetReadBack(nullptr);
        engine::AudioMixer::Instance().CloseDevice();
    }
    engine::Log::Debug("voxelgame: clean exit");
    return code;
}
