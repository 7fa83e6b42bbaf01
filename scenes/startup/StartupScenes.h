#pragma once
// The first scene ("Startup": the application manager, the bundle and audio managers and the
// navigation root); start-up then opens the title screen ("GameStartScene", built by
// scenes/start), beside which the development world launcher enters a world asked for on the
// command line.

namespace engine {
class Runtime;
}

namespace vg {

struct StartupScenes {
    static constexpr const char* StartupScene = "Startup";
    static constexpr const char* GameStartScene = "GameStartScene";
    // The game backend's test screen; registered in development builds only.
    static constexpr const char* BackendTestScene = "BrimbleCloudsTests";
    static constexpr bool HasBackendTestScene =
#ifdef VG_DEVELOPMENT_SCENES
        true;
#else
        false;
#endif

    // The backend cache's embedded default: the profile shown before the first answer.
    static constexpr const char* EmbeddedBackendCache =
        R"({"Inventory":{"Characters":[],"CharacterSkins":[],"Tools":[],"Maps":[],"Blocks":[]},)"
        R"("ItemBoard":{"userId":"","characters":[],"characterSkins":[],"maps":[],"mapPasses":[],"tools":[],)"
        R"("blockPacks":[]},"CurrentCoinsBalance":0})";

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
