/*
 * Drains SDL's queue during the runtime's input phase and routes each event by type, either to the
 * runtime's lifecycle calls or to the input layer. Positions are converted to bottom-left pixels
 * on the way. The pause and focus flags remember the last state reported, so a repeated event does
 * not notify the game twice. Touches and mouse events that SDL synthesises from one another are
 * dropped, so one gesture is not injected twice.
 */
#include "engine/platform/EventPump.h"

#include <SDL2/SDL.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// SDL reports window coordinates from the top-left; the game counts pixels from the bottom-left.
Vector2 ToScreen(int x, int y, float scale) {
    // The scale turns window units into pixels before the flip: with a screen height of 720 and
    // scale 2, y 100 becomes 720 - 200 = 520.
    return {static_cast<float>(x) * scale,
            static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale};
}

// SDL numbers the middle button before the right one, while the game has right as 1 and middle as
// 2, so the values cannot simply be shifted.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

EventPump::~EventPump() {
    // The installed callback holds this pump's address, so it must be removed before the pump goes
    // away. Comparing with the current runtime first avoids calling into one that is no longer
    // current.
    if (_installed && Runtime::Current() == &_runtime) _runtime.RemoveSystem("PlatformEvents");
}

void EventPump::Install() {
    // Removed first so that installing again replaces the system instead of adding a second pump.
    _runtime.RemoveSystem("PlatformEvents");
    _runtime.AddSystem(FramePhase::Input, "PlatformEvents", [this] { PumpAll(); });
    _installed = true;
}

void EventPump::PumpAll() {
    // Without SDL's video subsystem, as in a run with no window, nothing is polled.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

KeyCode EventPump::TranslateKey(SDL_Keycode key) {
    // Relies on KeyCode listing its letters in the same unbroken order as SDL: SDLK_c is two past
    // SDLK_a and maps to A + 2. The digits below work the same way from Alpha0.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the device back key
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            // Handle drops None, so a key has to be mapped here before the game can see it.
            return KeyCode::None;
    }
}

void EventPump::Handle(const SDL_Event& e) {
    const float scale = _window ? _window->PixelScale() : 1.0f;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            _runtime.RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Possibly the last moment the game runs: saving happens in this call.
            if (!_paused) {
                // Set before the callbacks run, so a second background event does not pause again
                // until the game has returned to the foreground.
                _paused = true;
                if (onPause) onPause();
                _runtime.SendApplicationPause(true);
            }
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (_paused) {
                _paused = false;
                if (onResume) onResume();
                _runtime.SendApplicationPause(false);
            }
            break;
        case SDL_APP_LOWMEMORY:
            _runtime.SendLowMemory();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    // The flag starts as true, so a focus gain that arrives first, before a loss,
                    // is not reported.
                    if (focused != _focused) {
                        _focused = focused;
                        _runtime.SendApplicationFocus(focused);
                    }
                    break;
                }
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // The drawable is measured in pixels and can be larger than the window on
                    // high-density displays; the event's own numbers are window units and serve
                    // when there is no window object.
                    int w = _window ? _window->DrawableWidth() : e.window.data1;
                    int h = _window ? _window->DrawableHeight() : e.window.data2;
                    // Must come before onResize, which is given the size read back from Screen;
                    // ToScreen and the touch code use this height as well.
                    Screen::SetSize(w, h);
                    if (onResize) onResize(Screen::Width(), Screen::Height());
                    break;
                }
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;  // held keys stay down; repeats are not new presses
            KeyCode key = TranslateKey(e.key.keysym.sym);
            if (key != KeyCode::None) Input::InjectKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // already seen as a touch
            int button = MouseButtonIndex(e.button.button);
            // Extra buttons translate to -1 and are ignored.
            if (button >= 0)
                Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                         ToScreen(e.button.x, e.button.y, scale));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectMouseMove(ToScreen(e.motion.x, e.motion.y, scale));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse is fed as the mouse
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // screen size and need no pixel scale. With height 720, y 0.25 from the top becomes
            // 540 from the bottom. Clamping keeps a touch that strays past the edge on the screen.
            Vector2 pos(glm::clamp(e.tfinger.x, 0.0f, 1.0f) * static_cast<float>(Screen::Width()),
                        (1.0f - glm::clamp(e.tfinger.y, 0.0f, 1.0f)) * static_cast<float>(Screen::Height()));
            Input::InjectTouch(static_cast<int>(e.tfinger.fingerId), phase, pos);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
