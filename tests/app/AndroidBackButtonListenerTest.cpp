/*
 * Tests the Android back button listener by injecting Escape key events into a runtime and
 * stepping it. Two counters tell its effects apart: messages received on the broadcaster, and log
 * lines that show the listener acted. Each full press should broadcast, but only a scene with an
 * enabled entry should act, and then lock until it is unlocked. The fixture loads "Boot" first,
 * because that scene creates the listener.
 */
#include "app/AndroidBackButtonListener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/AndroidBackButtonClickedMessage.h"

namespace vg {
namespace {

// Counts the broadcasts, which go out whether or not the listener also acts.
struct BackCounter : IMessageSubscriber<AndroidBackButtonClickedMessage> {
    int count = 0;
    void OnMessageReceived(const AndroidBackButtonClickedMessage&) override { ++count; }
};

// The listener lives in "Boot" with entries for "Menu" (enabled) and "Game" (disabled);
// "Gallery" has no entry.
class BackButtonTest : public ::testing::Test {
protected:
    BackButtonTest() {
        engine::Input::Install(rt);
        rt.RegisterScene("Boot", [](engine::Scene&) {
            auto* l = engine::Entity::Create("BackButton")->AddComponent<AndroidBackButtonListener>();
            l->scenes = {{"Menu", true}, {"Game", false}};
        });
        for (const char* name : {"Menu", "Game", "Gallery"}) rt.RegisterScene(name, [](engine::Scene&) {});
        rt.LoadScene("Boot");
        MessageBroadcaster::Instance().Subscribe(&counter);
        hook = engine::Log::AddHook([this](const std::string& line, const std::string&, engine::LogType) {
            // The exact text is compared, so a change to the listener's log line must be made here
            // too, or the count stays at 0.
            if (line == "Android Back Button listener executing") ++logLines;
        });
    }
    // The hook and the subscription both refer to this fixture, so they must be removed before it
    // is destroyed; the broadcaster is a shared instance that later tests use as well.
    ~BackButtonTest() override {
        engine::Log::RemoveHook(hook);
        MessageBroadcaster::Instance().Unsubscribe(&counter);
        engine::Input::Reset();
    }

    // Each key change gets its own step, so the listener sees the key down in one frame and up in
    // the next.
    void PressAndRelease() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        rt.Step(1 / 60.f);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        rt.Step(1 / 60.f);
    }

    engine::Runtime rt;
    BackCounter counter;
    int hook = 0;
    int logLines = 0;
};

TEST_F(BackButtonTest, ScenesWithoutAnEnabledEntryOnlyBroadcast) {
    for (const char* scene : {"Gallery", "Game"}) {
        SCOPED_TRACE(scene);
        rt.LoadScene(scene);
        // The counter runs on across both scenes, so the check is on the difference.
        int before = counter.count;
        PressAndRelease();
        EXPECT_EQ(counter.count, before + 1);
        // A disabled entry must behave like a missing one: no action and no lock.
        EXPECT_EQ(logLines, 0);
        EXPECT_FALSE(AndroidBackButtonListener::Instance()->IsBackButtonLocked());
    }
}

TEST_F(BackButtonTest, EnabledSceneActsOnceUntilUnlocked) {
    rt.LoadScene("Menu");
    auto* listener = AndroidBackButtonListener::Instance();
    // Stops the test here on null, as the pointer is used below. It is fetched after "Menu" has
    // loaded, although "Boot" created the listener.
    ASSERT_NE(listener, nullptr) << "kept across the scene load";

    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    rt.Step(1 / 60.f);
    // A second step with the key still down shows that time alone triggers nothing; the release
    // does.
    rt.Step(1 / 60.f);
    EXPECT_EQ(counter.count, 0) << "holding the key does nothing";

    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    rt.Step(1 / 60.f);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(logLines, 1);
    EXPECT_TRUE(listener->IsBackButtonLocked());

    // The lock holds back the action only: the broadcast count still rises to 2.
    PressAndRelease();
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(logLines, 1) << "locked";

    // After unlocking, one more press acts again, which brings the totals to 3 broadcasts and 2
    // actions.
    listener->UnlockBackButton();
    PressAndRelease();
    EXPECT_EQ(counter.count, 3);
    EXPECT_EQ(logLines, 2);
}

}  // namespace
}  // namespace vg
