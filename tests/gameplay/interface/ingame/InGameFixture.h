/*
 * Runs each test in its own engine::Runtime with input, UI and the shell's scenes installed, and
 * moves time only when the test asks for it. SetUp builds that world and fills nav and bus, so a
 * derived fixture has to call it before touching either. Tests then press buttons or start
 * navigations and use Step for single frames or Settle to wait for a navigation to finish. A tool
 * request that reaches BusRecorder is logged and, unless the test turns answers off, echoed as the
 * matching changed message.
 */
#pragma once
// A runtime with the shell's navigation, a 1280 x 720 screen, a stand-in for the character's
// skills that answers tool and block requests as the real ones do, and a record of what the
// panels asked for on the bus.

#include <gtest/gtest.h>

#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/SceneBundles.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/ToolKind.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/BlockChangedMessage.h"
#include "vocabulary/messages/ChangeBlockMessage.h"
#include "vocabulary/messages/ChangeToolMessage.h"
#include "vocabulary/messages/CoinAnimationEndedMessage.h"
#include "vocabulary/messages/OnBlockGroupListOpenedMessage.h"
#include "vocabulary/messages/OnToolGroupListOpenedMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"

namespace ingametest {

using vg::BlockType;
using vg::ToolKind;

// Answers requests like the character skills; records every request and announcement.
class BusRecorder : public engine::Component,
                    public vg::IMessageSubscriber<vg::ChangeToolMessage>,
                    public vg::IMessageSubscriber<vg::ChangeBlockMessage>,
                    public vg::IMessageSubscriber<vg::OnToolGroupListOpenedMessage>,
                    public vg::IMessageSubscriber<vg::OnBlockGroupListOpenedMessage>,
                    public vg::IMessageSubscriber<vg::CoinAnimationEndedMessage> {
public:
    // With false, requests are still logged but get no reply, so a test can look at a panel whose
    // request was never confirmed.
    bool answer = true;
    std::vector<ToolKind> toolRequests;
    std::vector<BlockType> blockRequests;
    int toolListOpened = 0, blockListOpened = 0, coinAnimationsEnded = 0;

    void OnCreate() override { vg::MessageBroadcaster::Instance().Subscribe<vg::ChangeToolMessage>(this); }
    void OnDestroy() override { vg::MessageBroadcaster::Instance().Unsubscribe<vg::ChangeToolMessage>(this); }
    void OnMessageReceived(const vg::ChangeToolMessage& m) override {
        toolRequests.push_back(m.ToolType);
        if (answer) vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ToolChangedMessage(m.ToolType));
    }
    void OnMessageReceived(const vg::ChangeBlockMessage& m) override {
        blockRequests.push_back(m.BlockType);
        if (answer) vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BlockChangedMessage(m.BlockType));
    }
    void OnMessageReceived(const vg::OnToolGroupListOpenedMessage&) override { ++toolListOpened; }
    void OnMessageReceived(const vg::OnBlockGroupListOpenedMessage&) override { ++blockListOpened; }
    void OnMessageReceived(const vg::CoinAnimationEndedMessage&) override { ++coinAnimationsEnded; }
};

class InGameFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1 / 30.f;

    // Screen, input and the installed bundles are reached through static calls and outlive a
    // single test, so they are put into a known state first. The manager is fetched only after the
    // navigation root has been instantiated.
    void SetUp() override {
        engine::Screen::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install(rt);
        engine::UiSystem::Install(rt);
        vg::ShellScenes::Register(rt);
        vg::SceneBundles::Installed() = {};
        rt.Instantiate(vg::ShellScenes::NavigationRoot);
        nav = vg::NavigationManager::Instance();
        bus = engine::Entity::Create("Bus")->AddComponent<BusRecorder>();
    }
    // The UI system is uninstalled while rt still exists: as a member, the runtime is destroyed
    // only after TearDown has returned.
    void TearDown() override {
        engine::UiSystem::Uninstall(rt);
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    void Step(int frames = 1, float dt = kStep) {
        for (int i = 0; i < frames; ++i) rt.Step(dt);
    }
    // Steps until no navigation runs (at least one frame).
    void Settle() {
        // The limit is 600 frames, or 20 simulated seconds at kStep. The loop steps before it
        // tests, so a navigation that was requested but hasn't started yet gets a frame to begin.
        int frames = 0;
        do {
            Step();
        } while (nav->IsNavigating() && ++frames < 600);
        // A fatal assertion in a helper only returns from the helper: the test is marked as
        // failed, but its body goes on after the Settle call.
        ASSERT_FALSE(nav->IsNavigating()) << "navigation never ended";
        Step(2);
    }

    engine::Runtime rt;
    // Neither pointer owns its object; both belong to the world inside rt and must not be used
    // after it.
    vg::NavigationManager* nav = nullptr;
    BusRecorder* bus = nullptr;
};

}  // namespace ingametest
