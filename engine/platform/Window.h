#pragma once
// The game's window and its GLES 3.0 context (SDL2; EGL on Mesa). Where no display exists it
// falls back to SDL's offscreen driver, so headless runs still draw and read back frames.

#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "voxelgame";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    // Use the offscreen driver when no display can be opened.
    bool headlessFallback = true;
    // The anti-aliasing the game starts with (QualitySettings: 0, 2, 4 or 8 samples). The window's
    // own surface is single-sampled: the renderer multisamples off-screen, so the setting can be
    // switched while the game runs.
    int antiAliasing = 0;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when a window exists; HasContext() tells whether it can draw.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const { return _window != nullptr; }
    bool HasContext() const { return _context != nullptr; }
    bool IsHeadless() const { return _headless; }
    // Makes the context current again, recreating it when it was lost; true when it was rebuilt.
    bool EnsureContext();

    int DrawableWidth() const;
    int DrawableHeight() const;
    // Window coordinates to drawable pixels (HiDPI).
    float PixelScale() const;
    void Swap();
    // Refreshes Screen from the window (size, density).
    void UpdateScreen() const;
    SDL_Window* Handle() const { return _window; }

private:
    bool CreateContext();
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoInit = false;
    bool _headless = false;
};

}  // namespace engine
