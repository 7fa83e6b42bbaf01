#include <cstdio>
#include <string>

#include "apps/voxelgame/TestScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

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
        voxelgame::RegisterTestScene(app.GetRuntime());
        app.GetRuntime().LoadScene("TestScene");
        code = app.Run();
    }
    engine::Log::Debug("voxelgame: clean exit");
    return code;
}
