#pragma once
// The in-game interface of the player scene, placed on the HUD canvas: the game panel (tool list,
// block panel, store button, the perspective button the HUD already holds), the corner buttons,
// the event-map panel, the daily quest widget (the quest panel over the world), the countdown
// widget and the coin display.
// The world controller sets it up once the theme is known.

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class AnimatorController;
class Entity;
class Runtime;
class Sprite;
}  // namespace engine

namespace vg {

class CoinsValueHolderController;
class PerspectiveChangerController;
class UiController;
class VoxelWorldController;

struct InGameInterface {
    // The template of one block cell of the block lists.
    static constexpr const char* BlockCellTemplate = "BlockCell";
    static constexpr const char* PanelBundle = "theme-0-common";

    // The countdown widget's animation, driven by its "Blend" parameter (the share of the time
    // gone): calm, then red and beating once more than `CountdownHurryFrom` of it is gone.
    static constexpr const char* CountdownCalmState = "Calm";
    static constexpr const char* CountdownHurryState = "Hurry";
    static constexpr float CountdownHurryFrom = 0.75f;
    static std::shared_ptr<engine::AnimatorController> CountdownAnimation();
    // The picture in a loaded bundle's image file; none when the bundle lacks it.
    static std::shared_ptr<engine::Sprite> BundleSprite(const std::string& file, const std::string& bundle);

    static void Register(engine::Runtime& runtime);
    // Builds the interface under the HUD's root and hands it to the world controller;
    // `questPanel` is the daily quest panel the interface shows for this world's quest of today.
    static UiController* Build(engine::Entity& hudRoot, VoxelWorldController& controller,
                               PerspectiveChangerController* perspective, engine::Entity* questPanel);
    // The coin display with its earn-coins effect, its centre `fromTopLeft` of `parent`'s top left
    // corner; the world selection screen shows one too.
    static CoinsValueHolderController* BuildCoinDisplay(engine::Entity& parent, engine::Vector2 fromTopLeft);
};

}  // namespace vg
