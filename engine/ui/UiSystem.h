#pragma once
// Hooks the UI into the frame: every frame, after input, the canvases are fitted to the screen,
// laid out and the touches routed; the renderer collects the draw list after the 3D passes.

namespace engine {

class Runtime;
struct UiDrawList;

class UiSystem {
public:
    // Install after Input::Install so the UI sees the frame's touches.
    static void Install(Runtime& runtime);
    static void Uninstall(Runtime& runtime);

    // Fits and lays out every root canvas for the screen size.
    static void UpdateLayout(int screenWidth, int screenHeight);
    // Lays out and appends the commands of every canvas, lowest sorting order first.
    static void BuildDrawList(UiDrawList& out, int screenWidth, int screenHeight);
};

}  // namespace engine
