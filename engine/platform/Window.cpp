#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"

namespace engine {

Window::~Window() {
    Close();
}

bool Window::Open(const WindowOptions& options) {
    Close();
    // Keep the event loop running in the background on Android: the pause event must reach the
    // game on its own thread while it can still save, not after the activity comes back.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string why = SDL_GetError();
        if (!options.headlessFallback) {
            Log::Error(fmt::format("Window: no video: {}", why));
            return false;
        }
        Log::Debug(fmt::format("Window: no display ({}), running headless", why));
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(fmt::format("Window: no video at all: {}", SDL_GetError()));
            return false;
        }
    }
    _videoInit = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    _headless = driver && std::string(driver) == "offscreen";

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A multisampled window surface could not be switched off again (nor read back into an
    // image): anti-aliasing happens in the renderer's off-screen buffer instead.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    QualitySettings::SetAntiAliasing(options.antiAliasing);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    int w = options.width > 0 ? options.width : 1280, h = options.height > 0 ? options.height : 720;
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!_window) {
        Log::Error(fmt::format("Window: cannot create the window: {}", SDL_GetError()));
        Close();
        return false;
    }
    if (!CreateContext()) Log::Error(fmt::format("Window: no GLES 3.0 context: {}", SDL_GetError()));
    UpdateScreen();
    return true;
}

bool Window::CreateContext() {
    _context = SDL_GL_CreateContext(_window);
    if (!_context) return false;
    SDL_GL_MakeCurrent(_window, _context);
    SDL_GL_SetSwapInterval(0);  // the application paces frames itself
    return true;
}

bool Window::EnsureContext() {
    if (!_window) return false;
    if (_context && SDL_GL_MakeCurrent(_window, _context) == 0) return false;
    if (_context) SDL_GL_DeleteContext(_context);
    _context = nullptr;
    Log::Warning("Window: GL context lost; creating a new one");
    return CreateContext();
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoInit = false;
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    if (_window) SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    if (_window) SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

float Window::PixelScale() const {
    if (!_window) return 1;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    return ww > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(ww) : 1.0f;
}

void Window::Swap() {
    if (_window && _context) SDL_GL_SwapWindow(_window);
}

void Window::UpdateScreen() const {
    if (!_window) return;
    Screen::SetSize(DrawableWidth(), DrawableHeight());
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    Screen::SetDpi(ddpi);  // Screen turns an unknown 0 into its default
}

}  // namespace engine
