// The star hunt in the running game: the event world opens from start-up with its sixty stars,
// the countdown starts the run's timer once the local backend's edition has arrived, the player
// walks into stars, and the run ends with the score window, either with every star (the prize
// is then collected into the wallet) or when the time runs out (closing leaves the world, and
// "Try again" after a rewarded ad builds the event world afresh for a new run).

#include <chrono>
#include <memory>
#include <thread>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "assets/localization/LocationProvider.h"
#include "economy/events/EventsControl.h"
#include "economy/events/StarHuntNavigationHelper.h"
#include "economy/events/StarHuntPersistence.h"
#include "economy/missions/ui/DailyRewardUiController.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/desktop/DesktopAdNetwork.h"
#include "engine/ui/Button.h"
#include "gameplay/interface/coins/CoinsValueHolderController.h"
#include "gameplay/interface/ingame/UiController.h"
#include "gameplay/interface/starhunt/StarHuntButtonController.h"
#include "gameplay/interface/starhunt/StarHuntInGameController.h"
#include "gameplay/interface/ingame/TrialButtonController.h"
#include "gameplay/interface/starhunt/windows/InGameEventBackConfirmationWindowController.h"
#include "gameplay/interface/starhunt/windows/InitStarHuntEventWindowController.h"
#include "gameplay/interface/starhunt/windows/StarHuntScoreWindowController.h"
#include "gameplay/interface/start/GameStartSceneController.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"
#include "gameplay/player/PlayerController.h"
#include "scenes/start/StartScenes.h"
#include "server/store/UserTokens.h"
#include "tests/live/LiveGame.h"
#include "tests/support/InProcessService.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/AccountMessages.h"
#include "vocabulary/messages/WalletValueChanged.h"

namespace live {
namespace {

using vg::StarHuntInGameController;
using vg::TrialButtonController;

// Plays the star hunt frame by frame against a service running in the same process, and checks
// each run from its first star to the score window and what follows. The fixture starts the
// service and then the game; EnterRun signs the player in, waits for the countdown and fills the
// shared pointers run and timer, which Touch and the tests then use. EnterRun therefore has to
// come before Touch, except in the title fixture, whose test reaches the event world through the
// menus and sets both pointers itself. Results are read from the interface, from the event's
// persistence and, for the wallet, from the service's database.
class StarHuntLive : public vgtest::GameFixture<> {
protected:
    // The service is up before Start, so the game finds it from its first frame. If it does not
    // start, the fatal assertion leaves SetUp before the game is launched.
    void SetUp() override {
        GameFixture::SetUp();
        service = std::make_unique<vgtest::InProcessService>(engine::DataFolders::PersistentDataPath());
        ASSERT_TRUE(service->started);
        Start(rt, WorldId());
    }
    // The world id handed to Start. SetUp runs on the fully constructed object, so this virtual
    // call reaches a derived fixture's override.
    virtual std::string WorldId() const { return "starhunt"; }
    // The order matters: transfers drain, the game stops, and then the service it talks to is
    // destroyed. The drain is an EXPECT, so a stuck transfer is reported and the rest of the
    // clean-up still runs.
    void TearDown() override {
        // Replies still on their way (the balance asked for after a prize) land before the end.
        EXPECT_TRUE(StepUntil(900, [] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
        // No active transfers means the replies are in; these frames let the game act on them
        // before it stops.
        Run(rt, 10);
        Stop(rt);
        service.reset();
        // The ad network is a shared instance that outlives the fixture, so an ad left over from
        // one test would otherwise show up in the next.
        engine::DesktopAdNetwork::Instance().Reset();
        GameFixture::TearDown();
    }
    // Frames while replies come in over the network.
    bool StepUntil(int frames, const std::function<bool()>& done) {
        // The callback gives other threads a millisecond of real time. Game frames advance by a
        // fixed step, so a frame budget could otherwise be used up before a reply has had time to
        // arrive.
        return GameFixture::StepUntil(rt, frames, done,
                                      [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    }
    // Returns a pointer the runtime owns, or null when no such object exists. Look it up again
    // after a change of world or scene.
    template <class T>
    T* Find() {
        return rt.FindObjectOfType<T>();
    }
    // Null while there is no events control, and the controller itself can be missing early on. It
    // is asked for afresh at each use, so the tests can still call it after the event world has
    // closed.
    vg::StarHuntEventController* Hunt() {
        auto* events = vg::EventsControl::Instance();
        return events ? events->GetStarHuntEventController() : nullptr;
    }

    // The event world is built, the player signed in and the run's timer started.
    void EnterRun() {
        ASSERT_NE(WaitForWorld(rt), nullptr);
        // Back on the start screen the game stays there instead of opening the world again.
        vg::DevWorldLauncher::RequestedWorldId().clear();
        // Looked up after WaitForWorld, because the interface belongs to the event world.
        run = Find<StarHuntInGameController>();
        ASSERT_NE(run, nullptr) << "the event world has the star hunt's interface";
        auto* manager = vg::BrimbleCloudsManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The token is written straight into the service's database for account 1, which skips the
        // sign-in screens. The wallet query in the first test reads the same account.
        const std::string token = service->service->Database().Transaction(
            [](vg::store::Connection& c) { return vg::store::UserTokens::Issue(c, 1); });
        // The account side announces the session; the backend manager and the events control
        // take it from the bus.
        ASSERT_NE(vg::EventsControl::Instance(), nullptr);
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::SessionTokenCreatedMessage(token));
        // The event info is an optional that gets its value when the edition arrives. Hunt() is
        // tested first on each pass because it may still be null.
        ASSERT_TRUE(StepUntil(600, [&] { return Hunt() && Hunt()->CurrentEventInfo().has_value(); }));
        // TotalCoins and CollectedCoins count stars here, not wallet coins: 60 stars later pay 80
        // coins.
        EXPECT_EQ(run->TotalCoins(), 60) << "every star of the map announced itself";
        timer = rt.FindObjectOfType<TrialButtonController>();
        ASSERT_NE(timer, nullptr) << "the event world has no countdown widget";
        ASSERT_TRUE(StepUntil(600, [&] { return timer->Running(); })) << "the countdown starts the timer";
        // Adding 0.5 before the cast rounds to the nearest second. A frame or so may have passed
        // since the start: 119.98 becomes 120.48 and then 120, while anything below 119.5 fails.
        EXPECT_EQ(int(timer->SecondsLeft() + 0.5f), 120);
        auto* nav = vg::NavigationManager::Instance();
        ASSERT_NE(nav, nullptr);
        EXPECT_NE(nav->GetCurrentWindowIntentId(), vg::WindowId::CountdownWindow)
            << "the countdown closed itself";
    }

    // Walks the player into a star and waits for the touch to count.
    bool Touch(engine::Entity& star) {
        // Returns false when there is no player or nothing counted within 60 frames. It returns
        // true as well when the run ends meanwhile, so a caller that needs an exact count checks
        // it separately.
        auto* player = Find<vg::PlayerController>();
        if (!player) return false;
        const int before = run->CollectedCoins();
        // Copied before the move, since the touch takes the star away.
        const engine::Vector3 at = star.GetTransform().Position();
        // The player is put half a unit below the star's position: a star at height 10.5 gives
        // 10.0.
        player->TeleportPlayer({at.x, at.y - 0.5f, at.z});
        // Greater than, not exactly one more, because a neighbouring star may be picked up in the
        // same move.
        return StepUntil(60, [&] { return run->CollectedCoins() > before || run->IsAlreadyFinished(); });
    }

    // Declared before the runtime, so C++ destroys it after the runtime.
    std::unique_ptr<vgtest::InProcessService> service;
    engine::Runtime rt;
    // This pointer and timer refer to objects of the current event world and own nothing. They are
    // stale once that world is left, so a test that enters a second world must look both up again.
    StarHuntInGameController* run = nullptr;
    TrialButtonController* timer = nullptr;
};

// Takes the first remaining star until none is left, then follows the prize from the collect
// button to the wallet and out of the event world.
TEST_F(StarHuntLive, CollectingEveryStarBeforeTheTimeEndsShowsTheScoreAndThePrizeReachesTheWallet) {
    EnterRun();
    // A fatal assertion inside EnterRun returns from that helper alone, so the test has to stop
    // itself before it uses run or timer.
    if (HasFatalFailure()) return;
    Run(rt, 10);
    Screenshot(rt, "starhunt-run.png");
    auto* world = vg::World::Instance();
    ASSERT_NE(world, nullptr);
    // The list is read again on each pass because a touched star leaves it. A touch that does not
    // count fails the assertion inside, so the loop cannot spin forever; if time runs out, it ends
    // and the count of 60 below fails.
    while (!run->RemainingStars().empty() && !run->IsAlreadyFinished()) {
        engine::Entity* star = run->RemainingStars().front().Get();
        ASSERT_NE(star, nullptr);
        // Kept as a copy because the block check and the failure message need the position after
        // the star entity may be gone.
        const engine::Vector3 at = star->GetTransform().Position();
        ASSERT_TRUE(Touch(*star)) << "star at " << at.x << "," << at.y << "," << at.z;
        // The casts turn a position into its block's cell, for example 12.5 into 12. Truncation
        // equals rounding down for coordinates of zero and above.
        EXPECT_NE(world->Get(int(at.x), int(at.y), int(at.z)).Type(), vg::BlockType::Star)
            << "the star's block is gone";
    }
    EXPECT_EQ(run->CollectedCoins(), 60);
    // Time left on the clock shows that the last star ended the run, not the timer.
    EXPECT_TRUE(timer->SecondsLeft() > 0) << "the run ended before its time";
    auto* nav = vg::NavigationManager::Instance();
    ASSERT_TRUE(
        StepUntil(120, [&] { return nav->GetCurrentWindowIntentId() == vg::WindowId::StarHuntScoreWindow; }));
    auto* score = Find<vg::StarHuntScoreWindowController>();
    ASSERT_NE(score, nullptr);
    // Gives the window time to fill in its lines and buttons before they are read.
    Run(rt, 30);
    EXPECT_TRUE(score->IsFullScore());
    EXPECT_FALSE(score->_tryAgainButton->GetEntity().ActiveSelf()) << "a full score is not tried again";
    EXPECT_TRUE(score->_fullScoreCheer->ActiveSelf());
    EXPECT_TRUE(score->_closeButton->GetEntity().ActiveSelf()) << "attempts remain";
    EXPECT_EQ(score->_scoreList->_lines[0]->_scoreText->text, "60/60");
    EXPECT_EQ(score->_grade->State(), "ThreeStar");
    // The attempt is already counted when the score shows, before the prize is collected.
    EXPECT_EQ(Hunt()->Persistence()->TotalAttempts(), 1);
    Screenshot(rt, "starhunt-score.png");

    auto* wallet = vg::PlayerDataManager::Instance();
    ASSERT_NE(wallet, nullptr);
    // Read from the database before the tap, so the expected sum does not depend on what the
    // client believes. A balance of 150 must become 230; a missing wallet row gives -1.
    const int32_t before = service->service->Database().Transaction([](vg::store::Connection& c) {
        auto q = c.Prepare("SELECT balance FROM wallets WHERE account_id = 1");
        return q.Step() ? int32_t(q.Int(0)) : -1;
    });
    Tap(rt, ScreenCentre(*score->_collectButton));
    ASSERT_TRUE(StepUntil(900, [&] { return Hunt()->Persistence()->EventWasRedeemed(); }))
        << "the prize was collected";
    // Waited for separately, because the new balance can arrive in a later reply than the one that
    // marks the event as redeemed.
    ASSERT_TRUE(StepUntil(300, [&] { return wallet->GetWallet().GetCoinsBalance() == before + 80; }))
        << "60 stars reach the top rank's 80 coins";
    // The event world counts as left when its world controller no longer exists.
    EXPECT_TRUE(StepUntil(600, [&] { return rt.FindObjectOfType<vg::VoxelWorldController>() == nullptr; }))
        << "collecting left the event world";
}

// Also checks that backing out of the leave question keeps the run going: the same run must then
// end by its timer with the two stars still counted.
TEST_F(StarHuntLive, ATimedOutRunShowsTheScoreWhoseCloseLeavesTheWorldAfterOneAttempt) {
    EnterRun();
    if (HasFatalFailure()) return;
    auto* nav = vg::NavigationManager::Instance();
    // Two stars, then the time runs out.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Touch(*run->RemainingStars().front().Get()));
    // The interface's back button asks first on the event map; this is not the last attempt.
    auto* ui = Find<vg::UiController>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->_trialProductBackButton->GetEntity().ActiveInHierarchy())
        << "the event map shows its back button";
    EXPECT_FALSE(ui->_pauseMenuButton->GetEntity().ActiveInHierarchy()) << "and no pause menu";
    Run(rt, 10);
    Tap(rt, ScreenCentre(*ui->_trialProductBackButton));
    ASSERT_TRUE(StepUntil(
        120, [&] { return nav->GetCurrentWindowIntentId() == vg::WindowId::InGameEventBackConfirmation; }));
    auto* confirm = Find<vg::InGameEventBackConfirmationWindowController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->IsLastChance());
    Run(rt, 20);
    // Cancelling must close the question and leave the run as it was, which the timer check below
    // relies on.
    Tap(rt, ScreenCentre(*confirm->_cancelButton));
    ASSERT_TRUE(StepUntil(
        120, [&] { return nav->GetCurrentWindowIntentId() != vg::WindowId::InGameEventBackConfirmation; }));

    // The clock began at about 120 seconds and some of that has passed, so an allowance of 125
    // leaves a margin.
    ASSERT_TRUE(StepUntil(Frames(125), [&] { return run->IsAlreadyFinished(); })) << "the timer ends the run";
    EXPECT_EQ(run->CollectedCoins(), 2);
    ASSERT_TRUE(
        StepUntil(120, [&] { return nav->GetCurrentWindowIntentId() == vg::WindowId::StarHuntScoreWindow; }));
    auto* score = Find<vg::StarHuntScoreWindowController>();
    ASSERT_NE(score, nullptr);
    Run(rt, 30);
    EXPECT_FALSE(score->IsFullScore());
    EXPECT_TRUE(score->_tryAgainButton->GetEntity().ActiveSelf());
    EXPECT_TRUE(score->_remainingRetriesText->GetEntity().ActiveSelf());
    EXPECT_EQ(score->_scoreList->_lines[0]->_scoreText->text, "2/60");
    EXPECT_EQ(score->_grade->State(), "") << "two stars light no progress star";
    Screenshot(rt, "starhunt-timed-out.png");
    Tap(rt, ScreenCentre(*score->_closeButton));
    ASSERT_TRUE(StepUntil(600, [&] { return rt.FindObjectOfType<vg::VoxelWorldController>() == nullptr; }))
        << "closing leaves the event world";
    Run(rt, 10);
    // Read after the world has closed, which shows that the attempt is kept outside the event
    // world's objects.
    EXPECT_EQ(Hunt()->Persistence()->TotalAttempts(), 1) << "the run is one attempt, also after leaving";
    // Attempts are numbered from zero, so 0 is the run just played.
    EXPECT_EQ(Hunt()->GetStarsCollectedTotalForAttempt(0), 2);
    EXPECT_FALSE(Hunt()->Persistence()->EventWasRedeemed());
}

// One star is taken first so that the reset can be seen: the new run has to go back from one
// collected star to none, with all 60 remaining.
TEST_F(StarHuntLive, TryAgainAfterARewardedAdBuildsTheEventWorldAfreshForANewRun) {
    EnterRun();
    if (HasFatalFailure()) return;
    auto* nav = vg::NavigationManager::Instance();
    ASSERT_TRUE(Touch(*run->RemainingStars().front().Get()));
    ASSERT_TRUE(StepUntil(Frames(125), [&] { return run->IsAlreadyFinished(); })) << "the timer ends the run";
    ASSERT_TRUE(
        StepUntil(120, [&] { return nav->GetCurrentWindowIntentId() == vg::WindowId::StarHuntScoreWindow; }));
    auto* score = Find<vg::StarHuntScoreWindowController>();
    ASSERT_NE(score, nullptr);
    Run(rt, 30);
    ASSERT_TRUE(score->_tryAgainButton->GetEntity().ActiveSelf());
    Tap(rt, ScreenCentre(*score->_tryAgainButton));
    auto& network = engine::DesktopAdNetwork::Instance();
    // FullScreen holds a value while an ad is on screen; PressClose then plays the part of the
    // player dismissing it.
    ASSERT_TRUE(StepUntil(600, [&] { return network.FullScreen().has_value(); })) << "no rewarded ad was shown";
    network.PressClose();

    // The event world comes back with every star (the first run's save is gone) and its
    // countdown starts the timer of the new run.
    ASSERT_TRUE(StepUntil(1800, [&] {
        // Both pointers are replaced on each pass because the old ones belong to the world being
        // torn down. The old run cannot satisfy the condition: it is finished and has one star
        // collected.
        run = Find<StarHuntInGameController>();
        timer = rt.FindObjectOfType<TrialButtonController>();
        return run && !run->IsAlreadyFinished() && run->CollectedCoins() == 0 && timer && timer->Running();
    })) << "no new run after the ad";
    // The stars announce themselves as their models are placed, which on a slow machine goes on
    // after the timer starts: wait until they stop coming.
    int announced = run->TotalCoins();
    // Ends after 30 frames in a row without a new star, or after 1800 frames in all. Starting from
    // 58, readings of 58, 59, 59 make quiet 1, 0, 1. If the cap is reached first, the check for 60
    // below decides.
    for (int quiet = 0, i = 0; i < 1800 && quiet < 30; ++i) {
        rt.Step(kStep);
        const int now = run->TotalCoins();
        quiet = now == announced ? quiet + 1 : 0;
        announced = now;
    }
    EXPECT_EQ(run->TotalCoins(), 60);
    EXPECT_EQ(run->RemainingStars().size(), 60u) << "the star taken in the first run is back";
    EXPECT_FALSE(vg::NavigationManager::Instance()->GetSceneIntentFromStack<vg::BrimvalePlayerSceneIntent>()->ShowInterstitialOnDestroy)
        << "the retried world shows no interstitial on leaving";
    // Still one while the second run is under way, so starting a run does not count as an attempt.
    EXPECT_EQ(Hunt()->Persistence()->TotalAttempts(), 1) << "the first run counts as one attempt";
    ASSERT_TRUE(Touch(*run->RemainingStars().front().Get())) << "the new run counts stars";
    EXPECT_EQ(run->CollectedCoins(), 1);
}

// From the title: Play, the world selection's event button, the start window, and the run.
class StarHuntLiveFromTitle : public StarHuntLive {
protected:
    std::string WorldId() const override { return ""; }
    // Repeats the parent's steps instead of calling its SetUp, because the setting has to be
    // written before Start and the parent's version would already have launched the game.
    void SetUp() override {
        GameFixture::SetUp();
        // The welcome choice was made on an earlier visit.
        engine::Settings::SetInt(vg::PlayerDataManager::HasPassedWelcomeScreenKey, 1);
        service = std::make_unique<vgtest::InProcessService>(engine::DataFolders::PersistentDataPath());
        ASSERT_TRUE(service->started);
        Start(rt, WorldId());
    }
    // False while there is no navigation manager yet, so it can be polled from the first frame.
    // The waits combine it with a search for the expected object, so that taps land on a screen
    // that has stopped changing.
    bool Idle() {
        auto* nav = vg::NavigationManager::Instance();
        return nav && !nav->IsNavigating();
    }
};

// Goes through the menus without EnterRun, so the test issues no token and announces no session
// itself.
TEST_F(StarHuntLiveFromTitle, TheEventButtonOfTheWorldSelectionStartsTheFirstRunInTheEventWorld) {
    vg::GameStartSceneController* title = nullptr;
    // The lambda stores what it finds in the outer variable, so the pointer is ready for the tap
    // once the wait succeeds. The waits below use the same pattern.
    ASSERT_TRUE(StepUntil(3000, [&] { return (title = Find<vg::GameStartSceneController>()) && Idle(); }));
    Run(rt, 10);
    Tap(rt, ScreenCentre(*title->_playGameButton));
    auto* nav = vg::NavigationManager::Instance();
    ASSERT_TRUE(StepUntil(
        3000, [&] { return nav->GetCurrentSceneName() == vg::StartScenes::WorldSelectorScene && Idle(); }));
    // The day's first gift opens by itself over the list; the player takes it without an ad.
    vg::GenericModalController* gift = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] {
        gift = Find<vg::GenericModalController>();
        return gift && gift->_secondButton->GetEntity().ActiveInHierarchy() && Idle();
    })) << "the daily gift did not open";
    Tap(rt, ScreenCentre(*gift->_secondButton));
    auto* daily = Find<vg::DailyRewardUiController>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(StepUntil(600, [&] {
        // The loading window may not exist, which counts as not blocking. All the conditions must
        // hold in the same frame, since a leftover pop-up, window or loading screen could take the
        // tap meant for the event button.
        auto* loading = vg::LoadingWindowController::Instance();
        return daily->CountingDown() && !Find<vg::GenericModalController>() && !nav->HasSomeWindowOnStack() &&
               !(loading && loading->Blocking()) && Idle();
    })) << "the free gift was not taken";
    vg::StarHuntButtonController* button = nullptr;
    ASSERT_TRUE(StepUntil(3000, [&] {
        return (button = Find<vg::StarHuntButtonController>()) && button->Shown();
    })) << "the running edition shows the event button";
    ASSERT_NE(button->CurrentConfig(), nullptr);
    EXPECT_EQ(button->CurrentConfig()->WorldData.WorldId, "starhunt");
    Run(rt, 10);
    Screenshot(rt, "starhunt-world-selection.png");
    Tap(rt, ScreenCentre(*button->_button));
    vg::InitStarHuntEventWindowController* start = nullptr;
    ASSERT_TRUE(
        StepUntil(600, [&] { return (start = Find<vg::InitStarHuntEventWindowController>()) && Idle(); }));
    EXPECT_FALSE(start->_videoIcon->ActiveSelf()) << "the first run needs no ad";
    Run(rt, 10);
    Tap(rt, ScreenCentre(*start->_startButton));
    ASSERT_NE(WaitForWorld(rt), nullptr) << "the start window opens the event world";
    // Under emulation (the arm64 suite) the event world takes more frames to announce its stars.
    ASSERT_TRUE(StepUntil(
        3000, [&] { return (run = Find<StarHuntInGameController>()) != nullptr && run->TotalCoins() == 60; }));
    // Set here because this test does not go through EnterRun.
    timer = rt.FindObjectOfType<TrialButtonController>();
    ASSERT_NE(timer, nullptr) << "the event world has no countdown widget";
    ASSERT_TRUE(StepUntil(600, [&] { return timer->Running(); })) << "the countdown starts the run";
    ASSERT_TRUE(Touch(*run->RemainingStars().front().Get()));
    EXPECT_EQ(run->CollectedCoins(), 1);

    // Every star, then the prize: back on the world selection its coins fly into the coin display,
    // and once they have landed the event's end is told and the screen takes touches again.
    while (!run->RemainingStars().empty() && !run->IsAlreadyFinished())
        ASSERT_TRUE(Touch(*run->RemainingStars().front().Get()));
    vg::StarHuntScoreWindowController* score = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] { return (score = Find<vg::StarHuntScoreWindowController>()) && Idle(); }));
    Run(rt, 30);
    std::vector<std::pair<int32_t, bool>> wallet;
    // A local struct cannot use the function's local variables, so it reaches the list through a
    // pointer, which must be set before subscribing.
    struct WalletRecord : vg::IMessageSubscriber<vg::WalletValueChanged> {
        std::vector<std::pair<int32_t, bool>>* changes;
        void OnMessageReceived(const vg::WalletValueChanged& m) override {
            changes->emplace_back(m.Coins, m.ShowCoinsAnimation);
        }
    } record;
    record.changes = &wallet;
    // Subscribed just before the tap on the collect button, so the first recorded change is the
    // one that follows collecting.
    vg::MessageBroadcaster::Instance().Subscribe<vg::WalletValueChanged>(&record);
    Tap(rt, ScreenCentre(*score->_collectButton));
    vg::WorldSelectionController* list = nullptr;
    vg::CoinsValueHolderController* coins = nullptr;
    const bool backOnTheList = StepUntil(1800, [&] {
        // Both belong to the newly opened scene, so they are looked up on each pass and kept for
        // the checks at the end.
        list = Find<vg::WorldSelectionController>();
        coins = Find<vg::CoinsValueHolderController>();
        return list && coins && nav->GetCurrentSceneName() == vg::StartScenes::WorldSelectorScene;
    });
    ASSERT_TRUE(backOnTheList) << "collecting did not come back to the world selection";
    // The daily gift uses the same kind of pop-up, so the wait below recognises the right one by
    // its localized title.
    const std::string ended = vg::LocationProvider::Instance()->GetLocalizedString(vg::StarHuntNavigationHelper::EndTitleKey);
    const bool told = StepUntil(1800, [&] {
        auto* popup = Find<vg::GenericModalController>();
        return popup && popup->_title->text == ended && popup->_firstButton->GetEntity().ActiveInHierarchy() && Idle();
    });
    vg::MessageBroadcaster::Instance().Unsubscribe<vg::WalletValueChanged>(&record);
    ASSERT_TRUE(told) << "the event's end was never told";
    EXPECT_TRUE(list->InputEnabled()) << "the world selection still refuses touches";
    ASSERT_FALSE(wallet.empty());
    // The second value of each pair is the message's animation flag.
    EXPECT_TRUE(wallet.front().second) << "the prize is shown with the coin animation";
    Run(rt, 10);
    Screenshot(rt, "starhunt-event-ended.png");
    // The displayed number must have caught up with the wallet once the coins have landed.
    EXPECT_EQ(coins->_coinsValue->text,
              std::to_string(vg::PlayerDataManager::Instance()->GetWallet().GetCoinsBalance()));
}

}  // namespace
}  // namespace live
