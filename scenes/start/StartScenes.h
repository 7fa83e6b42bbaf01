#pragma once
// The scenes around play: the title screen ("GameStartScene"), the world selection
// ("VoxelPlayerWorldSelector") with its cell template, the welcome character selection window
// ("WelcomeAvatarSelection"), the loading screen of the player scene, and the keeper of the
// welcome choice that start-up places.

#include <functional>
#include <string>

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace vg {

class LoadingScreenController;
class WelcomeCharacterChoice;

struct StartScenes {
    static constexpr const char* GameStartScene = "GameStartScene";
    static constexpr const char* WorldSelectorScene = "VoxelPlayerWorldSelector";
    static constexpr const char* WorldSelectionCellTemplate = "WorldSelectionCell";
    static constexpr const char* WelcomeTemplate = "WelcomeAvatarSelection";
    static constexpr const char* WorldListAsset = "WorldSelectionList.json";
    static constexpr const char* WorldListBundle = "theme-0-common";
    static constexpr const char* MenuMusicAsset = "Music_Menu.wav";
    static constexpr const char* MenuMusicBundle = "windows";

    // The scenes, templates and the world list's asset type. `extraTitleBuild` runs after the
    // title screen is built (start-up places its development world launcher there).
    static void Register(engine::Runtime& runtime, std::function<void()> extraTitleBuild = {});
    // The player scene's loading screen, on its own canvas.
    static LoadingScreenController* BuildLoadingScreen();
    // The keeper of the welcome choice, for the whole run.
    static WelcomeCharacterChoice* BuildWelcomeChoice();

    // Builders of the scenes (for tests that build them alone).
    static void BuildTitleScreen();
    static void BuildWorldSelection();
};

}  // namespace vg
