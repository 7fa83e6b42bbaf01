#include <cstdio>
#include <string>

#include "apps/voxelgame/TestScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiSystem.h"
#include "ui/screenshots/ScreenCapture.h"

int main(int argc, char** argv) {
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
        vg::ScreenCapture::SetReadBack([&renderer](engine::Camera& camera) { return renderer.CaptureCamera(camera); });

        voxelgame::RegisterTestScene(runtime);
        runtime.LoadScene("TestScene");
        code = app.Run();
        vg::ScreenCapture::SetReadBack(nullptr);
        engine::AudioMixer::Instance().CloseDevice();
    }
    engine::Log::Debug("voxelgame: clean exit");
    return code;
}
