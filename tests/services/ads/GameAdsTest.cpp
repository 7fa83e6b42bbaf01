// The game's side of the ads: the delegate's retries and muting, the rewarded-ad flow of the
// reward screens, and the interstitial of a stay in a world.

#include "services/ads/BrimvaleAdManagerDelegate.h"
#include "services/ads/InGameAdsController.h"
#include "services/ads/RewardedAdsController.h"
#include "tests/services/ads/AdsFixture.h"

namespace vg::testing {
namespace {

using Load = engine::DesktopAdNetwork::LoadOutcome;
using Show = engine::DesktopAdNetwork::ShowOutcome;

// Runs the ads delegate and the rewarded controller against the scripted desktop network of
// AdsTest. The loading window and audio hooks are lambdas that write to `loading`, `volume` and
// `music`, so a test reads there what the player would have seen and heard.
class GameAdsTest : public AdsTest {
protected:
    void SetUp() override {
        // The base set-up goes first because `root` and `manager` are used right after it.
        AdsTest::SetUp();
        delegate = root->AddComponent<BrimvaleAdManagerDelegate>();
        manager->_delegateObject = delegate;
        rewarded = engine::Entity::Create("RewardedAdsController")->AddComponent<RewardedAdsController>();
        RewardedAdsController::LoadingWindow() = [this](bool show) { loading.push_back(show); };
        BrimvaleAdManagerDelegate::Audio() = AdAudioHooks{[this] { return volume; }, [this](float v) { volume = v; },
                                                          [this] { return music; }, [this](bool on) { music = on; }};
    }
    void TearDown() override {
        rt.Destroy(&rewarded->GetEntity());
        // Both hooks capture this fixture and sit behind static accessors. Left set, they would
        // outlive the test object they point to.
        RewardedAdsController::LoadingWindow() = {};
        BrimvaleAdManagerDelegate::Audio() = {};
        AdsTest::TearDown();
    }
    bool OnScreen() const { return Network::Instance().FullScreen().has_value(); }

    BrimvaleAdManagerDelegate* delegate = nullptr;
    RewardedAdsController* rewarded = nullptr;
    std::vector<bool> loading;
    // Neither start value is a plain default: a restore that wrote full volume or switched music
    // on would differ from 0.4 and false.
    float volume = 0.4f;
    bool music = false;
    AdConfig video = MakePlacement("video", AdPlacementType::AdsReward);
};

TEST_F(GameAdsTest, AnUnreadyNetworkIsSetUpThreeMoreTimesFiveSecondsApart) {
    Scenario({.initReady = false});
    manager->Setup();
    ASSERT_TRUE(StepUntil([&] { return delegate->RetryCount() == 1; }, GameFrames(6)));
    EXPECT_FALSE(delegate->IsReady());
    ASSERT_TRUE(StepUntil([&] { return delegate->RetryCount() == 3; }, GameFrames(12)));
    // Long after the last failure nothing more is tried.
    Settle(GameFrames(20));
    // The twenty seconds just stepped would hold four more retries at five-second spacing, so a
    // count still at 3 shows that the retries ended.
    EXPECT_EQ(delegate->RetryCount(), 3);
    EXPECT_FALSE(delegate->IsReady());
    EXPECT_FALSE(manager->LoadAd(video)) << "nothing loads while the network is not ready";
}

TEST_F(GameAdsTest, ARetryThatSucceedsMakesAdsAvailable) {
    Scenario({.initReady = false});
    manager->Setup();
    Settle();
    // A copy of the running scenario with one field changed, so the rest of the script stays as it
    // was. The first set-up has already failed by now, and the first retry is the one that finds
    // the network ready.
    auto next = Network::Instance().CurrentScenario();
    next.initReady = true;
    Scenario(next);
    ASSERT_TRUE(StepUntil([&] { return delegate->IsReady(); }, GameFrames(7)));
    EXPECT_EQ(delegate->RetryCount(), 1);
    EXPECT_TRUE(manager->LoadAd(video));
}

TEST_F(GameAdsTest, ARewardedVideoPaysOnceAndTheLoadingWindowFollowsTheRequest) {
    Ready();
    int paid = 0;
    rewarded->ShowAd(video, [&] { ++paid; }, true);
    ASSERT_TRUE(StepUntil([&] { return delegate->IsMutedForAd(); }));
    EXPECT_TRUE(OnScreen());
    EXPECT_EQ(loading, (std::vector<bool>{true, false})) << "shown while loading, hidden once loaded";
    EXPECT_FALSE(rewarded->AskedForRewardedAd());
    EXPECT_EQ(volume, 0) << "muted while the video plays";
    Network::Instance().PressClose();
    // Waits for both the reward and the unmute, so the test does not depend on which comes first.
    // The steps after it leave room for a second payment to show up in `paid`.
    ASSERT_TRUE(StepUntil([&] { return paid > 0 && !delegate->IsMutedForAd(); }));
    Settle(5);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(rewarded->HasRewardCallback());
    EXPECT_FLOAT_EQ(volume, 0.4f) << "the player's own volume comes back, not full volume";
    EXPECT_FALSE(music) << "music the player had off stays off";
}

TEST_F(GameAdsTest, AVideoAlreadyLoadedIsShownAfterTheReannouncedState) {
    Ready();
    rewarded->LoadAd(video);
    Settle();
    rewarded->ShowAd(video, [] {}, false);
    // Even with the video loaded, ShowAd returns before anything is on screen; the next step
    // brings it up.
    EXPECT_FALSE(OnScreen());
    Settle(1);
    EXPECT_TRUE(OnScreen());
    EXPECT_TRUE(loading.empty() || !loading.back()) << "no loading window without blocking";
}

TEST_F(GameAdsTest, AVideoClosedEarlyPaysNothingAndALaterRewardNeverPaysThatScreen) {
    // The first show closes without a reward and the second grants one. The third show below is
    // beyond the script and is expected to pay.
    Scenario({.shows = {Show::Close, Show::Reward}});
    Ready();
    int first = 0, second = 0;
    rewarded->ShowAd(video, [&] { ++first; }, true);
    ASSERT_TRUE(StepUntil([&] { return OnScreen(); }));
    Network::Instance().PressClose();
    Settle(5);
    EXPECT_FALSE(rewarded->HasRewardCallback()) << "the request ended with the close";
    EXPECT_EQ(loading.back(), false);
    // A reward of an ad the game did not ask for through this controller pays no one.
    rewarded->LoadAd(video);
    Settle();
    // Goes straight to the manager, so the reward arrives while the controller holds no callback.
    // Had the first screen's callback survived its close, `first` would become 1 here.
    manager->ShowAd(video);
    ASSERT_TRUE(StepUntil([&] { return OnScreen(); }));
    Network::Instance().PressClose();
    Settle(5);
    EXPECT_EQ(first, 0);
    rewarded->ShowAd(video, [&] { ++second; }, false);
    ASSERT_TRUE(StepUntil([&] { return OnScreen(); }));
    Network::Instance().PressClose();
    ASSERT_TRUE(StepUntil([&] { return second == 1; }));
    EXPECT_EQ(first, 0);
}

TEST_F(GameAdsTest, ARequestActsOnlyOnItsOwnPlacement) {
    Ready();
    auto other = MakePlacement("other", AdPlacementType::AdsReward);
    int paid = 0;
    Scenario({.loads = {Load::Loads, Load::Loads}});
    rewarded->ShowAd(video, [&] { ++paid; }, true);
    // Starts a second load while the request for `video` is still open, so the controller hears
    // about both placements.
    rewarded->LoadAd(other);
    ASSERT_TRUE(StepUntil([&] { return OnScreen(); }));
    EXPECT_EQ(Network::Instance().FullScreen()->unitId, "unit/video") << "the other placement's Loaded showed nothing";
    Network::Instance().PressClose();
    ASSERT_TRUE(StepUntil([&] { return paid == 1; }));
}

TEST_F(GameAdsTest, ARequestBeforeTheNetworkIsReadyEndsAndIsNeverShownLater) {
    int paid = 0;
    rewarded->ShowAd(video, [&] { ++paid; }, true);
    // No frame has been stepped yet: the refusal happens inside ShowAd itself. The window hook
    // gets a single hide with no show before it.
    EXPECT_FALSE(rewarded->AskedForRewardedAd());
    EXPECT_FALSE(rewarded->HasRewardCallback());
    EXPECT_EQ(loading, (std::vector<bool>{false}));
    Ready();
    rewarded->LoadAd(video);  // a reward screen preloads
    Settle(5);
    EXPECT_FALSE(OnScreen()) << "the refused request did not come back to show the preloaded video";
    EXPECT_EQ(paid, 0);
}

TEST_F(GameAdsTest, AFailedLoadEndsTheRequest) {
    Scenario({.loads = {Load::NoFill}});
    Ready();
    int paid = 0;
    rewarded->ShowAd(video, [&] { ++paid; }, true);
    // This flag also falls when a video loads and is shown, so the dropped callback and the empty
    // screen below are what mark a failed load.
    ASSERT_TRUE(StepUntil([&] { return !rewarded->AskedForRewardedAd(); }));
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_FALSE(rewarded->HasRewardCallback());
    EXPECT_FALSE(OnScreen());
}

TEST_F(GameAdsTest, AMissingPlacementIsRefusedAndReported) {
    Ready();
    EXPECT_FALSE(manager->LoadAd(nullptr));
    const auto crashes = Lines("crash.jsonl");
    ASSERT_FALSE(crashes.empty());
    EXPECT_NE(crashes.back().dump().find("[BrimvaleAdManagerDelegate] Null AdPlacement"), std::string::npos);
}

class InGameAdsTest : public GameAdsTest {
protected:
    // The placement and the intent are set after AddComponent but before the first step, so the
    // controller's first frame already runs with them.
    InGameAdsController* Enter(bool showInterstitial) {
        auto* ads = engine::Entity::Create("InGameAdsController")->AddComponent<InGameAdsController>();
        ads->_interstitialOnSessionEnd = interstitial;
        // Captures the flag by value, since the controller calls this after Enter has returned.
        ads->showInterstitialOnDestroy = [showInterstitial] { return showInterstitial; };
        rt.Step(kStep);
        return ads;
    }
    AdConfig interstitial = MakePlacement("session_end", AdPlacementType::Interstitial);
};

TEST_F(InGameAdsTest, LeavingAWorldShowsTheInterstitialLoadedWhenItStarted) {
    Ready();
    InGameAdsController* ads = Enter(true);
    Settle();
    // Destroying the entity stands for leaving the world; the Settle before it gives the load time
    // to finish.
    rt.Destroy(&ads->GetEntity());
    ASSERT_TRUE(StepUntil([&] { return delegate->IsMutedForAd(); }));
    EXPECT_EQ(Network::Instance().FullScreen()->unitId, "unit/session_end");
    Network::Instance().PressClose();
    ASSERT_TRUE(StepUntil([&] { return !delegate->IsMutedForAd(); }));
    EXPECT_FLOAT_EQ(volume, 0.4f);
}

TEST_F(InGameAdsTest, AWorldWhoseIntentAsksForNoInterstitialLoadsAndShowsNone) {
    Ready();
    InGameAdsController* ads = Enter(false);
    Settle();
    rt.Destroy(&ads->GetEntity());
    Settle(5);
    EXPECT_FALSE(OnScreen());
    // An empty screen could still leave an ad waiting its turn, so the queue is checked too.
    EXPECT_EQ(AdNetworkAdsController::QueuedCount(), 0u);
}

TEST_F(InGameAdsTest, FailedLoadsAreRetriedAfterLongerAndLongerPauses) {
    Scenario({.loads = {Load::Fails, Load::NoFill, Load::Fails}});
    Ready();
    InGameAdsController* ads = Enter(true);
    // With pauses of 1 and 2 seconds, the third failure falls about three seconds in, well inside
    // the limit of ten. A successful load sets the count back to 0.
    ASSERT_TRUE(StepUntil([&] { return ads->FailuresInARow() == 3; }, GameFrames(10)));
    ASSERT_TRUE(StepUntil([&] { return ads->FailuresInARow() == 0; }, GameFrames(10)))
        << "the fourth load, four seconds after the third failure, succeeded";
    rt.Destroy(&ads->GetEntity());
    ASSERT_TRUE(StepUntil([&] { return OnScreen(); }));
    Network::Instance().PressClose();
    Settle();
}

TEST(InGameAdsRetryDelay, DoublesAndStopsAtTheCap) {
    // The pause is 2 to the power of failures minus one: 1 failure gives 1, 6 give 32, and 7 would
    // give 64 but stop at 32.
    const float expected[] = {1, 2, 4, 8, 16, 32, 32, 32};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_FLOAT_EQ(InGameAdsController::RetryDelay(failures), expected[failures - 1]) << failures;
    // Uncapped doubling would reach 2 to the power 999 here, far beyond a float's range, so the
    // cap has to hold for huge counts as well.
    EXPECT_FLOAT_EQ(InGameAdsController::RetryDelay(1000), 32);
}

}  // namespace
}  // namespace vg::testing
