// The shell's messages travel the bus with their fields intact.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/BlockChangedMessage.h"
#include "vocabulary/messages/ChangeBlockMessage.h"
#include "vocabulary/messages/ChangeToolMessage.h"
#include "vocabulary/messages/OnOrientationChangeMessage.h"
#include "vocabulary/messages/OpenAppChangeMessage.h"
#include "vocabulary/messages/SoundsMuteChangedMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"
#include "vocabulary/messages/UsingToolMessage.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"

namespace vg {
namespace {

// One object receives all nine message types and appends to one string, so a single comparison
// checks the fields, the order and that nothing arrived twice.
struct Panel : IMessageSubscriber<BlockChangedMessage>,
               IMessageSubscriber<ChangeBlockMessage>,
               IMessageSubscriber<ChangeToolMessage>,
               IMessageSubscriber<ToolChangedMessage>,
               IMessageSubscriber<UsingToolMessage>,
               IMessageSubscriber<OnOrientationChangeMessage>,
               IMessageSubscriber<OpenAppChangeMessage>,
               IMessageSubscriber<SoundsMuteChangedMessage>,
               IMessageSubscriber<WorldCreationFinishedMessage> {
    std::string seen;
    void OnMessageReceived(const BlockChangedMessage& m) override {
        // The enum is turned into a number first, so the expected text holds the raw value of each
        // kind.
        seen += "block" + std::to_string(int(m.BlockTypeSelected)) + ";";
    }
    void OnMessageReceived(const ChangeBlockMessage& m) override {
        seen += "change" + std::to_string(int(m.BlockType)) + ";";
    }
    void OnMessageReceived(const ChangeToolMessage& m) override {
        seen += "tool" + std::to_string(int(m.ToolType)) + ";";
    }
    void OnMessageReceived(const ToolChangedMessage& m) override {
        seen += "toolchanged" + std::to_string(int(m.ToolTypeSelected)) + ";";
    }
    // No field is read from this message; the word alone marks its arrival and its place in the
    // order.
    void OnMessageReceived(const UsingToolMessage&) override { seen += "using;"; }
    void OnMessageReceived(const OnOrientationChangeMessage& m) override {
        seen += "orientation" + std::to_string(int(m.Orientation)) + ";";
    }
    void OnMessageReceived(const OpenAppChangeMessage& m) override {
        seen += "app" + std::to_string(int(m.App)) + ";";
    }
    void OnMessageReceived(const SoundsMuteChangedMessage& m) override {
        // isMuted() is called during delivery, so the text shows the state at that moment and not
        // at the time of the broadcast.
        seen += std::string(m.isMuted() ? "muted" : "unmuted") + ";";
    }
    void OnMessageReceived(const WorldCreationFinishedMessage& m) override {
        seen += "world " + m.WorldId + ";";
    }
};

TEST(ShellMessages, TravelWithTheirFields) {
    engine::Runtime rt;
    Panel panel;
    auto& bus = MessageBroadcaster::Instance();
    // Subscribing for one type is enough: the bus holds one entry per object and offers it every
    // message it has a receiver for.
    bus.Subscribe<UsingToolMessage>(&panel);

    // The mute message's function refers to this variable, so it must live until the step below
    // has run.
    bool sfxMuted = false;
    bus.BroadcastMessage(BlockChangedMessage(static_cast<BlockType>(12)));
    // 255 is the top of a byte's range; it must come back as 255 and not as a negative number.
    bus.BroadcastMessage(ChangeBlockMessage(static_cast<BlockType>(255)));
    bus.BroadcastMessage(ChangeToolMessage(ToolKind::RobotHand));
    bus.BroadcastMessage(ToolChangedMessage(ToolKind::Drill));
    bus.BroadcastMessage(UsingToolMessage{});
    bus.BroadcastMessage(OnOrientationChangeMessage(OnOrientationChangeMessage::ScreenOrientation::Portrait));
    bus.BroadcastMessage(OpenAppChangeMessage(OpenFromApps::TZORB));
    bus.BroadcastMessage(SoundsMuteChangedMessage([&] { return sfxMuted; }));
    bus.BroadcastMessage(WorldCreationFinishedMessage("w-1"));
    // The mute message reads the switch when received, not when sent.
    sfxMuted = true;
    // Nothing has reached the panel before this step; all nine deliveries run inside it, in the
    // order they were broadcast.
    rt.Step(1 / 60.f);
    // The numbers are the enum values, such as 6 for RobotHand and 3 for Drill, so renumbering one
    // of these enums breaks this check even if the bus works.
    EXPECT_EQ(panel.seen, "block12;change255;tool6;toolchanged3;using;orientation1;app3;muted;world w-1;");
    bus.Unsubscribe<UsingToolMessage>(&panel);
}

}  // namespace
}  // namespace vg
