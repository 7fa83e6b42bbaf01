#pragma once
// The in-game interface of the player scene, placed on the HUD canvas: the game panel (tool list,
// block panel, store button, the perspective button the HUD already holds), the corner buttons,
// the event-map panel, the daily quest widget's place, the countdown widget and the coin display.
// The world controller sets it up once the theme is known.

#include "engine/math/Math.h"

namespace engine {
class Entity;
class Runtime;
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

    static void Register(engine::Runtime& runtime);
    // Builds the interface under the HUD's root and hands it to the world controller.
    static UiController* Build(engine::Entity& hudRoot, VoxelWorldController& controller,
                               PerspectiveChangerController* perspective);
    // The coin display with its earn-coins effect, its centre `fromTopLeft` of `parent`'s top left
    // corner; the world selection screen shows one too.
    static CoinsValueHolderController* BuildCoinDisplay(engine::Entity& parent, engine::Vector2 fromTopLeft);
};

}  // namespace vg
