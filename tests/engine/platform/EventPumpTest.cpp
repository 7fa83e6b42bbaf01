// SDL events in, lifecycle calls and input out. Events are made by hand, so no window is needed.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Screen.h"

namespace enginetest {
namespace {

using namespace engine;

// Writes each call as a word into one list, so a single comparison checks the number of calls and
// their order.
struct LifecycleProbe : Component {
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnLowMemory() override { calls.push_back("low-memory"); }
};

class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The pointer test relies on this size: positions are turned into pixels with width 200
        // and height 100.
        Screen::SetSize(200, 100);
        probe = Entity::Create("Probe")->AddComponent<LifecycleProbe>();
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }
    static SDL_Event Of(Uint32 type) {
        // Zeroing the whole event gives fields a test does not set, such as the mouse's "which", a
        // defined value.
        SDL_Event e{};
        e.type = type;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e = Of(SDL_WINDOWEVENT);
        e.window.event = what;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e = Of(type);
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    Runtime rt;
    // Declared after rt because members are built in declaration order and the pump is handed rt.
    EventPump pump{rt};
    LifecycleProbe* probe = nullptr;
};

TEST_F(EventPumpTest, AppEventsReachTheLifecycleOncePerChange) {
    // SDL announces a change in two steps and may repeat itself. The three background events must
    // give one pause, the three foreground events one resume, and the second focus loss nothing.
    const std::vector<SDL_Event> events = {
        Of(SDL_APP_WILLENTERBACKGROUND),      Of(SDL_APP_DIDENTERBACKGROUND),
        Of(SDL_APP_WILLENTERBACKGROUND),      Of(SDL_APP_WILLENTERFOREGROUND),
        Of(SDL_APP_DIDENTERFOREGROUND),       Of(SDL_APP_DIDENTERFOREGROUND),
        Window(SDL_WINDOWEVENT_FOCUS_LOST),   Window(SDL_WINDOWEVENT_FOCUS_LOST),
        Window(SDL_WINDOWEVENT_FOCUS_GAINED), Of(SDL_APP_LOWMEMORY)};
    int resumed = 0;
    pump.onResume = [&] { ++resumed; };
    // Writes into the probe's own list, which makes the order visible: the hook has to run before
    // the components hear of the pause.
    pump.onPause = [&] { probe->calls.push_back("(suspend drawing)"); };
    for (const SDL_Event& e : events) pump.Handle(e);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"(suspend drawing)", "pause", "resume", "blur", "focus",
                                                      "low-memory"}));
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(rt.QuitRequested());
}

TEST_F(EventPumpTest, QuitAndTerminatingAskTheRuntimeToQuit) {
    for (Uint32 type : {SDL_QUIT, SDL_APP_TERMINATING}) {
        // A new runtime for each type, so the quit asked for by the first event cannot pass the
        // check for the second.
        Runtime local;
        EventPump p(local);
        p.Handle(Of(type));
        EXPECT_TRUE(local.QuitRequested()) << type;
    }
}

TEST_F(EventPumpTest, KeysMapToKeyCodesAndRepeatsAreNotNewPresses) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // The Android back key shares Escape with the real Escape key. F12 stands for keys without a
    // code of their own, which map to None.
    const Case cases[] = {{SDLK_a, KeyCode::A},
                          {SDLK_z, KeyCode::Z},
                          {SDLK_0, KeyCode::Alpha0},
                          {SDLK_9, KeyCode::Alpha9},
                          {SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_LEFT, KeyCode::LeftArrow},
                          {SDLK_SPACE, KeyCode::Space},
                          {SDLK_F12, KeyCode::None}};
    for (const Case& c : cases) EXPECT_EQ(EventPump::TranslateKey(c.sdl), c.key) << c.sdl;

    pump.Handle(Key(SDL_KEYDOWN, SDLK_w));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // While a key is held, SDL sends more key-down events with the repeat flag set. Such an event
    // leaves the key held but must not count as a new press, or holding W would fire its action
    // again and again.
    pump.Handle(Key(SDL_KEYDOWN, SDLK_w, /*repeat=*/1));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    pump.Handle(Key(SDL_KEYUP, SDLK_w));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(EventPumpTest, MouseAndFingersArriveInPixelsFromTheBottomLeft) {
    // The left button is still held when the finger lands further down. If it also counted as a
    // touch, the expected touch count of 1 would be wrong.
    Input::SetMouseAsTouch(false);
    SDL_Event down = Of(SDL_MOUSEBUTTONDOWN);
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 10;
    pump.Handle(down);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL measures y from the top and the input layer from the bottom: 100 - 10 = 90.
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 90));

    // A mouse event SDL made up from a touch is not a second pointer.
    SDL_Event synthetic = down;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    // The right button is used because the left one is still down from the first event and would
    // hide the result.
    synthetic.button.button = SDL_BUTTON_RIGHT;
    pump.Handle(synthetic);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(1));

    SDL_Event finger = Of(SDL_FINGERDOWN);
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window, not pixels: 0.25 * 200 = 50 across,
    // and (1 - 0.2) * 100 = 80 up from the bottom.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.2f;
    pump.Handle(finger);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_NEAR(t.position.x, 50, 1e-3);
    EXPECT_NEAR(t.position.y, 80, 1e-3);
}

TEST_F(EventPumpTest, ResizeUpdatesTheScreenAndTellsTheListener) {
    int w = 0, h = 0;
    pump.onResize = [&](int nw, int nh) {
        w = nw;
        h = nh;
    };
    SDL_Event e = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    // For a size change, SDL puts the new width in data1 and the new height in data2. The pump has
    // to pass them both to the static Screen and to the listener.
    e.window.data1 = 640;
    e.window.data2 = 360;
    pump.Handle(e);
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 360);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
}

}  // namespace
}  // namespace enginetest
