#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/BuiltInAssetTypes.h"
#include "assets/manager/AssetBundleManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/Application.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "ui/screenshots/ScreenCapture.h"
#include "world/data/WorldDataAssetTypes.h"

int main(int argc, char** argv) {
    // Before anything logs or asks for a folder.
    engine::DesktopPlatform::Install();
    engine::ApplicationOptions options;
    std::string error;
    if (!engine::ApplicationOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "voxelgame: %s\n%s\n", error.c_str(), engine::ApplicationOptions::Usage());
        return 2;
    }
    int code = 0;
    {
        engine::Application app(options);
        app.Start();  // without a window it still runs, drawing nothing
        engine::Runtime& runtime = app.GetRuntime();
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
        vg::ScreenCapture::SetReadBack(nullptr);
        engine::AudioMixer::Instance().CloseDevice();
    }
    engine::Log::Debug("voxelgame: clean exit");
    return code;
}
