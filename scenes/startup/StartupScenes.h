#pragma once
// The first scene ("Startup": the application manager, the bundle and audio managers and the
// navigation root) and the game start scene ("GameStartScene", empty for now but for the
// development world launcher).

namespace engine {
class Runtime;
}

namespace vg {

struct StartupScenes {
    static constexpr const char* StartupScene = "Startup";
    static constexpr const char* GameStartScene = "GameStartScene";

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
