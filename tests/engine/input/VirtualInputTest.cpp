/*
 * Checks named buttons and axes that code sets directly instead of through device events. A
 * button's held state changes at once, while its down and up readings appear in the frame after
 * the call and last for that one frame. The registry is global and is cleared by Input::Reset(),
 * so the fixture installs Input on its own Runtime and resets it at the end.
 */
#include "engine/input/VirtualInput.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class VirtualInputTest : public ::testing::Test {
protected:
    // As a member, rt exists before this body runs and outlives the Reset() in the destructor
    // body.
    VirtualInputTest() { Input::Install(rt); }
    ~VirtualInputTest() override { Input::Reset(); }
    void Frame() { rt.Step(1 / 30.f); }

    Runtime rt;
};

struct ButtonRead {
    bool held, down, up;
};

ButtonRead Read(const char* name) {
    return {VirtualInput::GetButton(name), VirtualInput::GetButtonDown(name),
            VirtualInput::GetButtonUp(name)};
}

// The text given as when only labels a failure; it does not affect what is compared.
void Expect(const char* name, ButtonRead want, const char* when) {
    ButtonRead got = Read(name);
    EXPECT_EQ(got.held, want.held) << "held " << when;
    EXPECT_EQ(got.down, want.down) << "down " << when;
    EXPECT_EQ(got.up, want.up) << "up " << when;
}

TEST_F(VirtualInputTest, PressInFrameNReadsDownInFrameNPlusOneOnly) {
    Frame();
    VirtualInput::SetButtonDown("Jump");
    Expect("Jump", {true, false, false}, "in the frame of the press");
    Frame();
    Expect("Jump", {true, true, false}, "in the next frame");
    VirtualInput::SetButtonDown("Jump");  // a second press while held is no new press
    Frame();
    Expect("Jump", {true, false, false}, "two frames later");
    // Held drops at once, but the up reading waits for the next step, just as down did after the
    // press.
    VirtualInput::SetButtonUp("Jump");
    Expect("Jump", {false, false, false}, "in the frame of the release");
    Frame();
    Expect("Jump", {false, false, true}, "after the release");
    Frame();
    Expect("Jump", {false, false, false}, "two frames after the release");
}

// The press happens in step 2 and the reader sees down in step 3, giving "0010". Delaying it to
// the next frame makes the result independent of component order: if it showed at once, a
// component that had already run in step 2 would miss it.
TEST_F(VirtualInputTest, PressMadeInsideAComponentFrame) {
    struct Presser : Component {
        int frame = 0;
        void OnFrame() override {
            if (++frame == 2) VirtualInput::SetButtonDown("Fly");
        }
    };
    struct Reader : Component {
        std::string downs;
        void OnFrame() override { downs += VirtualInput::GetButtonDown("Fly") ? '1' : '0'; }
    };
    // The reader runs before the presser in each frame and still sees the press.
    auto* reader = Entity::Create("reader")->AddComponent<Reader>();
    Entity::Create("presser")->AddComponent<Presser>();
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(reader->downs, "0010");
}

// Unlike an injected key, a virtual button reports up even if it was never pressed.
TEST_F(VirtualInputTest, ReleaseIsRecordedWithoutAPress) {
    Frame();
    VirtualInput::SetButtonUp("FlyDown");
    Frame();
    Expect("FlyDown", {false, false, true}, "after a bare release");
}

TEST_F(VirtualInputTest, AxesAndRegistration) {
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    // Reading an unknown axis gives 0 and also creates it, which is why the later registration of
    // Horizontal is refused as a duplicate.
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(VirtualInput::AxisExists("Horizontal")) << "reading registers the axis";

    VirtualInput::SetAxis("Horizontal", 0.25f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.25f);
    // The raw value is a full step, not the stored one: 0.25 reads as 1, and 0 stays 0.
    EXPECT_EQ(VirtualInput::GetAxisRaw("Horizontal"), 1.0f);
    VirtualInput::SetAxisNegative("Horizontal");
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), -1.0f);
    VirtualInput::SetAxisZero("Horizontal");
    EXPECT_EQ(VirtualInput::GetAxisRaw("Horizontal"), 0.0f);

    std::string errors;
    // The hook captures errors by reference, so it has to be removed before that string goes out
    // of scope. Stderr is off meanwhile because the two refused registrations below log errors on
    // purpose.
    int hook = Log::AddHook([&](const std::string& line, const std::string&, LogType type) {
        if (type == LogType::Error) errors += line;
    });
    Log::SetStderrEnabled(false);
    EXPECT_FALSE(VirtualInput::RegisterVirtualAxis("Horizontal"));
    // Jump is new at this point and is accepted; only the second attempt is a duplicate.
    EXPECT_TRUE(VirtualInput::RegisterVirtualButton("Jump"));
    EXPECT_FALSE(VirtualInput::RegisterVirtualButton("Jump"));
    Log::SetStderrEnabled(true);
    Log::RemoveHook(hook);
    EXPECT_NE(errors.find("virtual axis named Horizontal"), std::string::npos) << errors;
    EXPECT_NE(errors.find("virtual button named Jump"), std::string::npos) << errors;

    VirtualInput::SetAxis("Vertical", 0.5f);
    VirtualInput::UnRegisterVirtualAxis("Vertical");
    EXPECT_FALSE(VirtualInput::AxisExists("Vertical"));
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f) << "a fresh axis after unregistering";
    VirtualInput::UnRegisterVirtualButton("Jump");
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
}

TEST_F(VirtualInputTest, InputResetClearsTheRegistry) {
    VirtualInput::SetAxis("Horizontal", 1);
    VirtualInput::SetButtonDown("Jump");
    // The fixture's destructor resets once more, so Reset() also has to cope with being called
    // twice.
    Input::Reset();
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
}

}  // namespace
}  // namespace engine
