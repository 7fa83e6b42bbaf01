#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) frames = std::atol(argv[++i]);
    }
    engine::Runtime runtime;
    runtime.RegisterScene("Boot", [](engine::Scene&) { engine::Entity::Create("Boot"); });
    runtime.LoadScene("Boot");
    auto last = std::chrono::steady_clock::now();
    for (long f = 0; frames < 0 || f < frames; ++f) {
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Step(dt);
        if (runtime.QuitRequested()) break;
        int fps = engine::Time::TargetFrameRate();
        if (fps > 0) std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
    }
    engine::Log::Debug("voxelgame: clean exit");
    return 0;
}
