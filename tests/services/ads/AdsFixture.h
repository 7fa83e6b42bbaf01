#pragma once
// The ads library against the desktop's scripted network, which answers on its own thread: a
// runtime to step, the manager with its controller, and a record of what reached the delegate.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/platform/desktop/DesktopAdNetwork.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdNetwork.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/StepUntil.h"

namespace vg::testing {

// Game seconds in frames of the fixture's step.
constexpr int GameFrames(float seconds) { return int(seconds * 30 + 1); }

inline AdConfig MakePlacement(const std::string& id, AdPlacementType type) {
    auto config = std::make_shared<AdPlacementConfig>();
    config->_id = id;
    config->_placementIdAndroid = "unit/" + id;
    config->_placementType = type;
    return config;
}

// Notes every report with the placement, and whether it came on the main thread.
class RecordingDelegate : public engine::Component, public IAdManagerDelegate {
public:
    bool ready = true;
    std::vector<std::string> log;
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;

    void Note(const std::string& what) {
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
        log.push_back(what);
    }
    static std::string Id(const AdConfig& c) { return c ? c->Id() : "null"; }

    bool CanShowAd(const AdConfig& config) override { return config && ready; }
    void InterstitialAdStatusUpdated(const AdConfig& c, InterstitialAdState s) override {
        static const char* names[] = {"Loading", "Loaded", "LoadingFailed", "Consumed", "Unknown"};
        Note(Id(c) + ":" + names[static_cast<int>(s)]);
    }
    void InterstitialAdWillAppear(const AdConfig& c) override { Note(Id(c) + ":appear"); }
    void InterstitialAdClosed(const AdConfig& c) override { Note(Id(c) + ":closed"); }
    void InterstitialAdLoadFailed(const AdConfig& c) override { Note(Id(c) + ":loadFailed"); }
    void RewardedAdStatusUpdated(const AdConfig& c, RewardedAdLoadState s) override {
        Note(Id(c) + ":" + RewardedAdLoadStateName(s));
    }
    void RewardedAdWillAppear(const AdConfig& c) override { Note(Id(c) + ":appear"); }
    void RewardedAdClosed(const AdConfig& c) override { Note(Id(c) + ":closed"); }
    void UserEarnedRewardFromAd(const AdConfig& c) override { Note(Id(c) + ":earned"); }
    std::vector<std::string> TestDeviceList() override { return {"TEST1"}; }
    std::string AdNetworkAppIdIos() override { return "ios"; }
    std::string AdNetworkAppIdAndroid() override { return "android"; }
    bool IsAppOnDebug() override { return false; }
    void OnInitializationEnds(bool isReady, const std::string&) override {
        Note(std::string("init:") + (isReady ? "ready" : "not ready"));
    }
};

class AdsTest : public DataFolderTest {
protected:
    using Network = engine::DesktopAdNetwork;

    void SetUp() override {
        DataFolderTest::SetUp();
        Network::Instance().Reset();
        AdNetworkAdsController::ClearQueue();
        engine::Dispatcher::Main().Clear();
        root = engine::Entity::Create("AdManager");
        controller = root->AddComponent<AdNetworkAdsController>();
        controller->_network = MakeDesktopAdNetwork();
        manager = root->AddComponent<AdManager>();
        manager->_adNetworkAdsController = controller;
    }
    void TearDown() override {
        rt.Destroy(root);
        rt.Step(kStep);
        Network::Instance().Reset();
        AdNetworkAdsController::ClearQueue();
        engine::Dispatcher::Main().Clear();
        DataFolderTest::TearDown();
    }
    RecordingDelegate* UseRecordingDelegate() {
        auto* delegate = root->AddComponent<RecordingDelegate>();
        manager->_delegateObject = delegate;
        return delegate;
    }
    void Scenario(Network::Scenario scenario) { Network::Instance().SetScenario(std::move(scenario)); }
    // Before every frame the network has reported all it was asked so far: the frame that
    // follows drains it. No wall-clock wait.
    bool StepUntil(const std::function<bool()>& done, int frames = 300) {
        return vgtest::StepUntil(rt, kStep, frames, done, [] { Network::Instance().WaitIdle(); });
    }
    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            Network::Instance().WaitIdle();
            rt.Step(kStep);
        }
    }
    // Sets up the network and waits for its report.
    void Ready() {
        manager->Setup();
        Settle();
    }

    static constexpr float kStep = 1 / 30.f;
    engine::Runtime rt;
    engine::Entity* root = nullptr;
    AdNetworkAdsController* controller = nullptr;
    AdManager* manager = nullptr;
};

}  // namespace vg::testing
