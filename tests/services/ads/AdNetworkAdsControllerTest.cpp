// The ads library against the scripted network on its own thread: the queue, the interstitial,
// rewarded and banner objects, and the manager's rules.

#include <atomic>
#include <thread>

#include "services/ads/AdScenario.h"
#include "tests/services/ads/AdsFixture.h"
#include "tests/support/LogCapture.h"

namespace vg::testing {
namespace {

using Load = engine::DesktopAdNetwork::LoadOutcome;
using Show = engine::DesktopAdNetwork::ShowOutcome;

TEST(AdExecutionQueue, RunsItsActionsOutsideTheLockInOrderAndLetsThemQueueMore) {
    AdNetworkAdsController::ClearQueue();
    AdNetworkAdsController controller;
    std::vector<int> ran;
    AdNetworkAdsController::Enqueue([&](AdNetworkAdsController&) {
        ran.push_back(1);
        // Would deadlock if the drain held the lock.
        AdNetworkAdsController::Enqueue([&](AdNetworkAdsController&) { ran.push_back(3); });
    });
    AdNetworkAdsController::Enqueue([&](AdNetworkAdsController&) { ran.push_back(2); });
    EXPECT_EQ(controller.DrainQueue(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "an action queued by an action waits for the next drain";
    EXPECT_EQ(controller.DrainQueue(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(AdExecutionQueue, ManyThreadsQueueWhileTheMainThreadDrains) {
    AdNetworkAdsController::ClearQueue();
    AdNetworkAdsController controller;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen, &finished] {
            for (int i = 0; i < kEach; ++i)
                AdNetworkAdsController::Enqueue([t, i, &seen](AdNetworkAdsController&) { seen[t].push_back(i); });
            ++finished;
        });
    size_t total = 0;
    while (finished < kThreads || AdNetworkAdsController::QueuedCount() > 0) total += controller.DrainQueue();
    for (auto& t : threads) t.join();
    total += controller.DrainQueue();
    EXPECT_EQ(total, size_t(kThreads * kEach));
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i) << "a thread's reports keep their order";
    }
}

TEST_F(AdsTest, InitialisationReachesTheDelegateOnTheMainThreadAndLoadsTheListedPlacements) {
    auto* delegate = UseRecordingDelegate();
    controller->_adConfigToLoad = {MakePlacement("inter", AdPlacementType::Interstitial),
                                   MakePlacement("banner", AdPlacementType::Banner),
                                   MakePlacement("video", AdPlacementType::AdsReward)};
    manager->Setup();
    EXPECT_TRUE(delegate->log.empty()) << "nothing reaches the game before a frame drains the queue";
    ASSERT_TRUE(StepUntil([&] { return delegate->log.size() >= 5; }));
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"inter:Loading", "video:Loading", "init:ready",
                                                       "inter:Loaded", "video:Loaded"}));
    EXPECT_FALSE(delegate->offMainThread);
    EXPECT_TRUE(Network::Instance().Banners().empty()) << "banners are not loaded ahead";
}

TEST_F(AdsTest, AnUnreadyNetworkLoadsNothing) {
    auto* delegate = UseRecordingDelegate();
    Scenario({.initReady = false});
    controller->_adConfigToLoad = {MakePlacement("inter", AdPlacementType::Interstitial)};
    manager->Setup();
    ASSERT_TRUE(StepUntil([&] { return !delegate->log.empty(); }));
    Settle();
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"init:not ready"}));
}

struct Sequence {
    const char* name;
    AdPlacementType type;
    std::deque<Load> loads;
    std::deque<Show> shows;
    bool pressClose;
    std::vector<std::string> expected;
};

class AdSequences : public AdsTest, public ::testing::WithParamInterface<Sequence> {};

// Load, then show once loaded, then the player closes the ad when it is on screen.
TEST_P(AdSequences, ReachTheDelegateInTheNetworksOrder) {
    const Sequence& s = GetParam();
    auto* delegate = UseRecordingDelegate();
    Scenario({.loads = s.loads, .shows = s.shows});
    Ready();
    delegate->log.clear();
    auto config = MakePlacement("p", s.type);
    manager->LoadAd(config);
    Settle();
    manager->ShowAd(config);
    Settle();
    if (s.pressClose) {
        ASSERT_TRUE(Network::Instance().FullScreen().has_value());
        Network::Instance().PressClose();
        Settle();
    }
    EXPECT_EQ(delegate->log, s.expected);
    EXPECT_FALSE(delegate->offMainThread);
    EXPECT_FALSE(Network::Instance().FullScreen().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdSequences,
    ::testing::Values(
        Sequence{"InterstitialShownAndClosed", AdPlacementType::Interstitial, {}, {}, true,
                 {"p:Loading", "p:Loaded", "p:appear", "p:Consumed", "p:closed"}},
        Sequence{"InterstitialFails", AdPlacementType::Interstitial, {Load::Fails}, {}, false,
                 {"p:Loading", "p:LoadingFailed", "p:loadFailed"}},
        Sequence{"InterstitialNoFill", AdPlacementType::Interstitial, {Load::NoFill}, {}, false,
                 {"p:Loading", "p:LoadingFailed", "p:loadFailed"}},
        Sequence{"RewardedPaysThenCloses", AdPlacementType::AdsReward, {}, {Show::Reward}, true,
                 {"p:Loading", "p:Loaded", "p:appear", "p:earned", "p:Consumed", "p:closed", "p:Consumed"}},
        Sequence{"RewardedClosedEarly", AdPlacementType::AdsReward, {}, {Show::Close}, true,
                 {"p:Loading", "p:Loaded", "p:appear", "p:closed", "p:Consumed"}},
        Sequence{"RewardedFailsToShow", AdPlacementType::AdsReward, {}, {Show::Fails}, false,
                 {"p:Loading", "p:Loaded", "p:ShowingFailed"}},
        Sequence{"RewardedNoFill", AdPlacementType::AdsReward, {Load::NoFill}, {}, false,
                 {"p:Loading", "p:LoadingFailed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, LoadingAnInterstitialInFlightKeepsItAndAFailedOneLoadsAgain) {
    auto* delegate = UseRecordingDelegate();
    Scenario({.loads = {Load::Fails}});
    Ready();
    delegate->log.clear();
    auto config = MakePlacement("p", AdPlacementType::Interstitial);
    manager->LoadAd(config);
    manager->LoadAd(config);  // before the network answered
    Settle();
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"p:Loading", "p:LoadingFailed", "p:loadFailed"}))
        << "the second load neither destroyed nor restarted the one in flight";
    delegate->log.clear();
    manager->LoadAd(config);
    manager->LoadAd(config);
    Settle();
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"p:Loading", "p:Loaded"}));
    delegate->log.clear();
    manager->LoadAd(config);
    Settle();
    EXPECT_TRUE(delegate->log.empty()) << "a loaded interstitial is kept";
}

TEST_F(AdsTest, LoadingARewardedAdThatIsLoadingOnlyReannouncesIt) {
    auto* delegate = UseRecordingDelegate();
    Ready();
    delegate->log.clear();
    auto config = MakePlacement("v", AdPlacementType::AdsReward);
    manager->LoadAd(config);
    manager->LoadAd(config);
    Settle();
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"v:Loading", "v:Loading", "v:Loaded"}));
    delegate->log.clear();
    manager->LoadAd(config);
    Settle();
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"v:Loaded"}));
}

TEST_F(AdsTest, ARewardedLoadWhileOnScreenWaitsForTheClose) {
    auto* delegate = UseRecordingDelegate();
    Ready();
    auto config = MakePlacement("v", AdPlacementType::AdsReward);
    manager->LoadAd(config);
    Settle();
    manager->ShowAd(config);
    Settle();
    delegate->log.clear();
    manager->LoadAd(config);  // a reward screen preloads while the video plays
    Settle();
    Network::Instance().PressClose();
    Settle();
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"v:Loaded", "v:earned", "v:Consumed", "v:closed",
                                                       "v:Consumed", "v:Loading", "v:Loaded"}))
        << "the close of the ad on screen still arrives; the next one loads after it";
}

TEST_F(AdsTest, ShowingWhatHasNotLoadedIsRefusedWithItsMessage) {
    UseRecordingDelegate();
    Scenario({.defaultLoad = Load::Fails});
    Ready();
    for (auto type : {AdPlacementType::Interstitial, AdPlacementType::AdsReward}) {
        vgtest::LogCapture log;
        auto config = MakePlacement(type == AdPlacementType::Interstitial ? "i" : "r", type);
        manager->ShowAd(config);
        EXPECT_TRUE(log.Has("Ad Was Not Loaded Before showing. Please check your ad load strategy."));
        manager->LoadAd(config);
        Settle();
        manager->ShowAd(config);
        EXPECT_TRUE(log.Has(type == AdPlacementType::Interstitial
                                     ? "Interstitial ad was not loaded before being shown"
                                     : "Rewarded ad is not loaded yet."));
        Settle();
        EXPECT_FALSE(Network::Instance().FullScreen().has_value());
    }
}

TEST_F(AdsTest, ABannerIsRequestedOnceUntilHiddenAndNeverLeaked) {
    auto* delegate = UseRecordingDelegate();
    delegate->ready = false;
    Ready();
    auto banner = MakePlacement("b", AdPlacementType::Banner);
    manager->ShowAd(banner);
    EXPECT_FALSE(manager->IsBannerShowing("b")) << "a banner that may not show is not marked showing";
    delegate->ready = true;
    manager->ShowAd(banner);
    manager->ShowAd(banner);
    Settle();
    EXPECT_TRUE(manager->IsBannerShowing("b"));
    EXPECT_EQ(Network::Instance().Banners().size(), 1u);
    manager->ShowAd(MakePlacement("b2", AdPlacementType::Banner));
    Settle();
    ASSERT_EQ(Network::Instance().Banners().size(), 1u) << "the banner before was taken down, not leaked";
    EXPECT_EQ(Network::Instance().Banners()[0].unitId, "unit/b2");
    manager->HideBannerAds();
    EXPECT_TRUE(Network::Instance().Banners().empty());
    EXPECT_FALSE(manager->IsBannerShowing("b"));
    manager->ShowAd(banner);
    Settle();
    EXPECT_EQ(Network::Instance().Banners().size(), 1u) << "after hiding, the next show asks again";
    EXPECT_EQ(Network::Instance().Banners()[0].height, 50);
}

TEST(BannerWidth, FollowsTheScreenAndStopsAt320) {
    struct Case {
        int w, h;
        float dpi;
        int expected;
    };
    for (const Case& c : {Case{1080, 2160, 480, 320}, Case{600, 800, 480, 213}, Case{480, 400, 160, 320}})
        EXPECT_EQ(AdNetworkAdsController::BannerWidth(c.w, c.h, c.dpi), c.expected) << c.w << "x" << c.h;
}

TEST_F(AdsTest, TwoReportsOfOneFrameArriveInTheNextInTheirOrder) {
    auto* delegate = UseRecordingDelegate();
    Ready();
    delegate->log.clear();
    manager->LoadAd(MakePlacement("a", AdPlacementType::Interstitial));
    manager->LoadAd(MakePlacement("b", AdPlacementType::Interstitial));
    Network::Instance().WaitIdle();
    EXPECT_EQ(AdNetworkAdsController::QueuedCount(), 2u) << "both reports wait in the queue";
    rt.Step(kStep);
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"a:Loading", "b:Loading", "a:Loaded", "b:Loaded"}));
}

TEST(AdScenarioFile, ReadsEveryOutcomeAndRefusesWhatItDoesNotKnow) {
    auto s = AdScenario::Parse(R"({"ready": false, "loads": ["fails", "nofill"], "defaultLoad": "loads",
                                   "shows": ["close"], "defaultShow": "fails", "closeButtonAfterSeconds": 1.5})");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->initReady);
    EXPECT_EQ(s->loads, (std::deque<Load>{Load::Fails, Load::NoFill}));
    EXPECT_EQ(s->shows, (std::deque<Show>{Show::Close}));
    EXPECT_EQ(s->defaultShow, Show::Fails);
    EXPECT_FLOAT_EQ(s->closeButtonAfterSeconds, 1.5f);
    EXPECT_TRUE(AdScenario::Parse("{}"));
    for (const char* bad : {"[]", "not json", R"({"ready": "yes"})", R"({"loads": ["sometimes"]})",
                            R"({"shows": "reward"})", R"({"defaultLoad": 3})"}) {
        std::string error;
        EXPECT_FALSE(AdScenario::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace vg::testing
