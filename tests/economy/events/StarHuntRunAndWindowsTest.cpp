// The star hunt run's controller and the event windows as their templates build them: star
// counting, progress stars and the end of a run, the hint arrow, the score list and grade, the
// retries texts, the full score and the leave confirmation's last chance.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/events/StarHuntEventController.h"
#include "economy/events/StarHuntWindowIntents.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "gameplay/interface/starhunt/StarHuntInGameController.h"
#include "gameplay/interface/starhunt/windows/CountdownWindowController.h"
#include "gameplay/interface/starhunt/windows/InGameEventBackConfirmationWindowController.h"
#include "gameplay/interface/starhunt/windows/InitStarHuntEventWindowController.h"
#include "gameplay/interface/starhunt/windows/StarHuntScoreWindowController.h"
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"
#include "scenes/events/EventWindows.h"
#include "tests/support/TempFolder.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vgtest {
namespace {

using vg::StarHuntEventController;
using vg::StarHuntEventInfo;

// Rank i pays i * 10 and has no ad reward. The star count is separate from the ladder, so a test
// can set a full score above the last threshold.
StarHuntEventInfo Edition(std::vector<int32_t> thresholds, int32_t starCount = 60) {
    StarHuntEventInfo info;
    info.EditionId = "e";
    info.EventType = "STAR_HUNT";
    info.TimeInSeconds = 90;
    info.StarCount = starCount;
    for (size_t i = 0; i < thresholds.size(); ++i)
        info.Ranks.push_back({int32_t(i), thresholds[i], {int32_t(i) * 10, 0}});
    return info;
}

// The run is driven by hand: stars are announced and collected through broadcast messages, frames
// advance by explicit steps, and the timer is a stored callback that a test fires when it wants
// the time to be up.
class StarHuntRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::UseFolder(folder.Path());
        hunt.emplace(StarHuntEventController::Backend{});
    }
    void TearDown() override { engine::Settings::UseFolder(""); }

    // The run's controller with its parts, as the event world's builder makes it.
    vg::StarHuntInGameController* MakeRun() {
        player = engine::Entity::Create("Player");
        engine::Entity* root = engine::Entity::Create("Run");
        auto* run = root->AddComponent<vg::StarHuntInGameController>();
        run->_player = player;
        run->_thirdPersonParent = engine::Entity::Create("Third", player);
        run->_firstPersonParent = engine::Entity::Create("First");
        run->_arrow = engine::Entity::Create("Arrow");
        run->_arrowVisual = engine::Entity::Create("Visual", run->_arrow.Get());
        // A layer other than the default 0, so that the perspective test can see it being set in
        // first person and taken back in third.
        run->_arrowHintLayer = 10;
        for (int i = 0; i < 3; ++i)
            run->_progressStars.emplace_back(engine::Entity::Create("P" + std::to_string(i), root));
        run->_eventController = [this] { return &*hunt; };
        // Only the requested time and the finishing action are kept, and no time runs down. A
        // value of -1 in timerSeconds means that the run has not asked for its timer yet.
        run->_startTimer = [this](float seconds, std::function<void()> finish) {
            timerSeconds = seconds;
            finishTimer = std::move(finish);
        };
        run->_openScoreWindow = [this] { ++scoreWindows; };
        rt.Step(1 / 30.f);
        return run;
    }
    engine::Entity* Star(engine::Vector3 at) {
        engine::Entity* star = engine::Entity::Create("Star");
        star->GetTransform().SetPosition(at);
        // Stars are kept in the order they were made, so stars[i] in a test names the same star
        // for its announcement and its collection.
        stars.push_back(star);
        return star;
    }
    // With false the message announces a star to the run, and with true it reports the star as
    // collected. A frame runs afterwards, so a test reads the counters once the run has had time
    // to react.
    void Send(bool collected, engine::Entity* star) {
        vg::MessageBroadcaster::Instance().BroadcastMessage(
            vg::StarHuntEventStarCollectedMessage(collected, star, star->GetTransform().Position()));
        rt.Step(1 / 30.f);
    }
    std::vector<bool> Lit(vg::StarHuntInGameController& run) {
        std::vector<bool> lit;
        for (auto& s : run._progressStars) lit.push_back(s->ActiveSelf());
        return lit;
    }

    TempFolder folder{"star-hunt-run"};
    // Made before the runtime, so that the run's last look at it on destruction finds it.
    std::optional<StarHuntEventController> hunt;
    engine::Runtime rt;
    engine::Entity* player = nullptr;
    std::vector<engine::Entity*> stars;
    float timerSeconds = -1;
    std::function<void()> finishTimer;
    int scoreWindows = 0;
};

TEST_F(StarHuntRunTest, StarsAreCountedOnceLightTheProgressStarsAndTheLastThresholdEndsTheRun) {
    // This ladder's progress thresholds are 2, 4 and 4: entry 2, entry 4 and the last entry. The
    // fourth star therefore lights two progress stars together and ends the run while two of the
    // six stars are still out.
    hunt->ConfigureEvent(Edition({0, 1, 2, 3, 4}));
    auto* run = MakeRun();
    for (int i = 0; i < 6; ++i) Send(false, Star({float(i), 0, 0}));
    Send(false, stars[0]);
    EXPECT_EQ(run->TotalCoins(), 6) << "an announcement of a known star is not counted again";
    run->OnMessageReceived(vg::WorldCreationFinishedMessage("starhunt"));
    EXPECT_EQ(timerSeconds, 90) << "without a countdown the timer starts at once, with the edition's time";

    Send(true, stars[0]);
    Send(true, stars[0]);
    EXPECT_EQ(run->CollectedCoins(), 1) << "touching a star twice counts it once";
    // The run was given no count text, so this shows that counting works without one.
    EXPECT_EQ(run->_countText.Get(), nullptr);
    EXPECT_EQ(Lit(*run), (std::vector<bool>{false, false, false}));
    Send(true, stars[1]);
    EXPECT_EQ(Lit(*run), (std::vector<bool>{true, false, false})) << "entry 2 needs 2 stars";
    Send(true, stars[2]);
    EXPECT_EQ(scoreWindows, 0);
    Send(true, stars[3]);
    EXPECT_EQ(Lit(*run), (std::vector<bool>{true, true, true})) << "entry 4 is also the last";
    EXPECT_TRUE(run->IsAlreadyFinished());
    EXPECT_EQ(scoreWindows, 1);
    EXPECT_EQ(hunt->GetStarsCollectedTotalForAttempt(0), 4);
    // The timer's end, one more star and the run's destruction could each finish the run again. An
    // attempt registered twice would cost the player a retry, so all three are tried after the
    // finish.
    finishTimer();
    Send(true, stars[4]);
    engine::Runtime::Get().Destroy(&run->GetEntity());
    rt.Step(1 / 30.f);
    EXPECT_EQ(scoreWindows, 1);
    EXPECT_EQ(hunt->Persistence()->TotalAttempts(), 1) << "one run, one attempt";
}

TEST_F(StarHuntRunTest, ALastThresholdAboveTheStarsEndsOnlyByTheTimerAndLeavingEarlyUsesTheAttempt) {
    // The last threshold is 10 but only three stars exist, so collecting all of them cannot finish
    // the run and the timer has to.
    hunt->ConfigureEvent(Edition({0, 1, 2, 3, 4, 5, 10}));
    auto* run = MakeRun();
    run->OnMessageReceived(vg::WorldCreationFinishedMessage("starhunt"));
    for (int i = 0; i < 3; ++i) Send(false, Star({float(i), 0, 0}));
    for (int i = 0; i < 3; ++i) Send(true, stars[size_t(i)]);
    EXPECT_FALSE(run->IsAlreadyFinished());
    ASSERT_TRUE(finishTimer);
    finishTimer();
    EXPECT_TRUE(run->IsAlreadyFinished());
    EXPECT_EQ(hunt->GetStarsCollectedTotalForAttempt(0), 3);

    // The first run has not been destroyed, but it is finished and must not add an attempt of its
    // own. The total of 2 below depends on that.
    auto* second = MakeRun();
    Send(false, Star({0, 0, 0}));
    Send(true, stars.back());
    // Destroying a run that has not finished registers its attempt with the stars found so far.
    // Otherwise a player could leave a poor run and repeat it for free.
    engine::Runtime::Get().Destroy(&second->GetEntity());
    rt.Step(1 / 30.f);
    EXPECT_EQ(hunt->Persistence()->TotalAttempts(), 2);
    EXPECT_EQ(hunt->GetStarsCollectedTotalForAttempt(1), 1) << "leaving keeps the stars found so far";
}

TEST_F(StarHuntRunTest, AnEmptyLadderNeverEndsTheRunByItsStarsAndTheTimerWaitsForTheEdition) {
    auto* run = MakeRun();
    // The world is ready before the edition, so there is no time to give the timer yet. The run
    // has to keep looking on later frames and start it once the edition is there.
    run->OnMessageReceived(vg::WorldCreationFinishedMessage("starhunt"));
    rt.Step(1 / 30.f);
    EXPECT_EQ(timerSeconds, -1) << "no edition yet";
    hunt->ConfigureEvent(Edition({}));
    rt.Step(1 / 30.f);
    rt.Step(1 / 30.f);
    EXPECT_EQ(timerSeconds, 90) << "the timer starts once the edition arrived";
    Send(false, Star({0, 0, 0}));
    // The only announced star is collected, yet the run goes on: with an empty ladder there is no
    // last threshold to reach and no progress star to light.
    Send(true, stars[0]);
    EXPECT_FALSE(run->IsAlreadyFinished());
    EXPECT_EQ(Lit(*run), (std::vector<bool>{false, false, false}));
}

TEST_F(StarHuntRunTest, TheArrowPointsAtTheNearestStarAfterQuietSecondsAndFollowsThePerspective) {
    hunt->ConfigureEvent(Edition({0, 1, 2, 3, 4, 5, 60}));
    auto* run = MakeRun();
    // The stars lie 10, 3 and 3 away from the origin, where the player has been left. The two at
    // equal distance settle the tie in favour of the one announced first.
    Send(false, Star({10, 0, 0}));
    Send(false, Star({0, 0, 3}));
    Send(false, Star({0, 0, -3}));
    // The 14 s here and the few frames spent on the announcements stay below 15 s. The next 2 s
    // bring the total to a little over 16 s.
    for (int i = 0; i < 14 * 30; ++i) rt.Step(1 / 30.f);
    EXPECT_FALSE(run->_arrow->ActiveSelf()) << "not before 15 quiet seconds";
    for (int i = 0; i < 2 * 30; ++i) rt.Step(1 / 30.f);
    EXPECT_TRUE(run->_arrow->ActiveSelf());
    EXPECT_EQ(run->NearestStar(), stars[1]) << "the first of equally near stars";
    // A collected star no longer counts as a target, so the search moves on to the other star at
    // distance 3 and not to the one at 10.
    Send(true, stars[1]);
    EXPECT_FALSE(run->_arrow->ActiveSelf()) << "a found star hides the arrow again";
    EXPECT_EQ(run->NearestStar(), stars[2]);

    // The message does not say which view is wanted; each one flips the current view. The arrow
    // changes parent with it, and its visual takes the hint layer in first person and layer 0 in
    // third.
    run->OnMessageReceived(vg::ChangePerspectiveMessage{});
    EXPECT_TRUE(run->IsFirstPerson());
    EXPECT_EQ(run->_arrow->Parent(), run->_firstPersonParent.Get());
    EXPECT_EQ(run->_arrowVisual->layer, 10);
    run->OnMessageReceived(vg::ChangePerspectiveMessage{});
    EXPECT_EQ(run->_arrow->Parent(), run->_thirdPersonParent.Get());
    EXPECT_EQ(run->_arrowVisual->layer, 0);
}

// The windows as the game's templates build them; texts show their keys (no text table).
class StarHuntWindowsTest : public StarHuntRunTest {
protected:
    void SetUp() override {
        StarHuntRunTest::SetUp();
        // Templates belong to a runtime and every test has a new one, so they are registered again
        // for each test.
        vg::EventWindows::Register(rt);
    }
    template <class Controller>
    Controller* Open(const char* name, std::shared_ptr<vg::WindowNavigationIntent> intent) {
        engine::Entity* root = rt.Instantiate(name);
        auto* controller = root->GetComponent<Controller>();
        // The controller must be handed over before Setup, because Setup fills the window from the
        // hunt's attempts and ladder.
        controller->_eventController = [this] { return &*hunt; };
        controller->Setup(std::move(intent));
        return controller;
    }
    vg::StarHuntScoreWindowController* Score() {
        return Open<vg::StarHuntScoreWindowController>(
            vg::EventWindows::ScoreTemplate,
            std::make_shared<vg::StarHuntScoreWindowIntent>(vg::StarHuntScoreWindowTrigger::InGame));
    }
};

TEST_F(StarHuntWindowsTest, TheScoreListMarksTheFirstBestAttemptWithItsCoinsOutOfTheEditionsStars) {
    hunt->ConfigureEvent(Edition({0, 5, 10, 20, 30, 45, 60}, 75));
    // The two runs with 50 stars tie and the earlier one, index 1, is marked as best. Only that
    // line shows its coins: 20 stars would reach rank 3, but the line still reads 0.
    for (int stars : {20, 50, 50}) hunt->RegisterAttempt(stars);
    auto* window = Score();
    const auto& lines = window->_scoreList->_lines;
    EXPECT_EQ(window->_scoreList->BestAttempt(), 1);
    // The number after the slash is the edition's star count of 75, not the last threshold of 60.
    const char* scores[] = {"20/75", "50/75", "50/75"};
    const char* coins[] = {"0 blucks", "50 blucks", "0 blucks"};  // 50 stars reach rank 5
    const char* names[] = {"StarhuntPopupScoreTry01Key", "StarhuntPopupScoreTry02Key",
                           "StarhuntPopupScoreTry03Key"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]->_scoreText->text, scores[i]);
        EXPECT_EQ(lines[i]->_coinsText->text, coins[i]);
        EXPECT_EQ(lines[i]->_attemptText->text, names[i]);
        EXPECT_EQ(lines[i]->_bestScoreBadge->ActiveSelf(), i == 1);
    }
    EXPECT_FALSE(window->_closeButton->GetEntity().ActiveSelf()) << "no attempt left";
    EXPECT_FALSE(window->_tryAgainButton->GetEntity().ActiveSelf());
    EXPECT_FALSE(window->_remainingRetriesText->GetEntity().ActiveSelf());
    EXPECT_TRUE(window->_collectButton->GetEntity().ActiveSelf());
}

// On the full ladder the progress thresholds are 10, 30 and 60, so 9 stars give no grade, 10 give
// one star and 44 give two. On {0, 5, 10} all three thresholds fall on 10, so 10 stars jump
// straight to the top grade.
TEST_F(StarHuntWindowsTest, TheGradeFollowsTheProgressStarsOfTheLadderGiven) {
    struct Case {
        std::vector<int32_t> ladder;
        int stars;
        const char* state;
        const char* title;
    } cases[] = {
        {{0, 5, 10, 20, 30, 45, 60}, 9, "", "StarhuntPopupScoreTitle01Key"},
        {{0, 5, 10, 20, 30, 45, 60}, 10, "OneStar", "StarhuntPopupScoreTitle02Key"},
        {{0, 5, 10, 20, 30, 45, 60}, 44, "TwoStar", "StarhuntPopupScoreTitle03Key"},
        {{0, 5, 10, 20, 30, 45, 60}, 60, "ThreeStar", "StarhuntPopupScoreTitle04Key"},
        {{0, 5, 10}, 10, "ThreeStar", "StarhuntPopupScoreTitle04Key"},
        {{}, 50, "", "StarhuntPopupScoreTitle01Key"},
    };
    for (const Case& c : cases) {
        // Every case uses edition "e", so its attempts would carry over and later ones would be
        // refused after the third. The stored record is cleared first, then the controller is made
        // anew so that it does not keep the old one in memory.
        vg::StarHuntPersistence::Clear();
        hunt.emplace(StarHuntEventController::Backend{});
        hunt->ConfigureEvent(Edition(c.ladder));
        hunt->RegisterAttempt(c.stars);
        auto* window = Score();
        EXPECT_EQ(window->_grade->State(), c.state) << c.stars << " stars on " << c.ladder.size() << " ranks";
        EXPECT_EQ(window->_grade->_titleText->text, c.title);
    }
}

TEST_F(StarHuntWindowsTest, AFullScoreHidesTheRetryEvenWithAttemptsLeftAndTheRetriesTextCountsThem) {
    hunt->ConfigureEvent(Edition({0, 5, 10, 20, 30, 45, 60}, 60));
    // 60 of 60 stars is a full score with two attempts left. Playing again could not improve it,
    // so the retry disappears while the close button stays.
    hunt->RegisterAttempt(60);
    auto* full = Score();
    EXPECT_TRUE(full->IsFullScore());
    EXPECT_TRUE(full->_fullScoreCheer->ActiveSelf());
    EXPECT_FALSE(full->_tryAgainButton->GetEntity().ActiveSelf());
    EXPECT_FALSE(full->_remainingRetriesText->GetEntity().ActiveSelf());
    EXPECT_TRUE(full->_closeButton->GetEntity().ActiveSelf());

    // The same id keeps the recorded attempt, and only the star count changes. The 60 stars still
    // reach the last threshold but are now 60 of 80, so the retry comes back.
    hunt->ConfigureEvent(Edition({0, 5, 10, 20, 30, 45, 60}, 80));
    auto* partial = Score();
    EXPECT_FALSE(partial->IsFullScore()) << "a full score is the edition's star count";
    EXPECT_TRUE(partial->_tryAgainButton->GetEntity().ActiveSelf());
    EXPECT_TRUE(partial->_buttonsLayout->childForceExpandWidth);
    EXPECT_EQ(partial->_remainingRetriesText->text, "StarhuntPopupStartInfoPluralKey");
    // Only the placeholder is replaced. The argument brings the opening colour tag and the text
    // already holds the closing one, so neither may be dropped or escaped.
    EXPECT_EQ(vg::StarHuntTexts::Format("You have {0}</color> left", "<#FFC700>2"),
              "You have <#FFC700>2</color> left");
}

TEST_F(StarHuntWindowsTest, TheStartWindowAsksForAnAdAfterTheFirstRunWithTheAttemptsLeft) {
    hunt->ConfigureEvent(Edition({0, 5}));
    // With one run played two attempts are left, which selects the plural text. With two played
    // one is left, which selects the singular. Before the first run neither the text nor the video
    // icon is shown.
    struct Case {
        int played;
        bool retriesShown;
        const char* key;
    } cases[] = {{0, false, ""},
                 {1, true, "StarhuntPopupStartInfoPluralKey"},
                 {2, true, "StarhuntPopupStartInfoSingularKey"}};
    // Attempts add up from row to row, and the loop only tops them up to the row's count. The rows
    // must therefore stay in rising order.
    for (const Case& c : cases) {
        while (hunt->Persistence()->TotalAttempts() < c.played) hunt->RegisterAttempt(1);
        auto* window = Open<vg::InitStarHuntEventWindowController>(
            vg::EventWindows::InitTemplate, std::make_shared<vg::InitStarHuntEventWindowIntent>(nullptr));
        EXPECT_EQ(window->_remainingRetriesText->GetEntity().ActiveSelf(), c.retriesShown) << c.played;
        EXPECT_EQ(window->_videoIcon->ActiveSelf(), c.retriesShown) << c.played;
        if (c.retriesShown) {
            EXPECT_EQ(window->_remainingRetriesText->text, c.key);
        }
    }
}

TEST_F(StarHuntWindowsTest, TheLeaveConfirmationWarnsOnTheLastAttempt) {
    hunt->ConfigureEvent(Edition({0, 5}));
    // The warning appears when one attempt remains, which is the round with two runs played: 3 - 2
    // = 1. The attempt is registered after the checks, so each round sees the state from before
    // its own run.
    for (int played = 0; played < 3; ++played) {
        engine::Entity* root = rt.Instantiate(vg::EventWindows::BackConfirmationTemplate);
        auto* window = root->GetComponent<vg::InGameEventBackConfirmationWindowController>();
        // This window takes only the number of attempts left and not the whole controller. It is
        // set before Setup, which picks the text from it.
        window->_remainingAttempts = [this] { return hunt->RemainingAttempts(); };
        window->Setup(std::make_shared<vg::InGameEventBackConfirmationWindowIntent>());
        EXPECT_EQ(window->IsLastChance(), played == 2);
        EXPECT_EQ(window->_informationText->text, played == 2 ? "StarhuntPopupLeaveLastChanceDescriptionKey"
                                                              : "StarhuntPopupLeaveDescriptionKey");
        hunt->RegisterAttempt(1);
    }
}

TEST_F(StarHuntWindowsTest, TheCountdownCountsThreeTwoOneGoByFrameTimeAndThenRunsItsAction) {
    std::vector<std::string> sounds;
    int ended = 0;
    engine::Entity* root = rt.Instantiate(vg::EventWindows::CountdownTemplate);
    auto* window = root->GetComponent<vg::CountdownWindowController>();
    // The return value is the sound's length, which the countdown waits for, and a negative length
    // stands for a missing sound. The pitch is logged in whole percent, so 0.75 appears as 75.
    window->_playSound = [&](const std::string& id, float pitch) {
        sounds.push_back(id + "@" + std::to_string(int(pitch * 100)));
        return id == "Countdown2" ? -1.f : 0.5f;  // a missing sound is not waited for
    };
    window->Setup(std::make_shared<vg::CountdownWindowIntent>([&] { ++ended; }));
    EXPECT_EQ(window->_countText->text, "3");
    // The limit of 30 frames, 3 s in all, keeps the loop from hanging if the action never runs. It
    // stops as soon as the action has run.
    for (int i = 0; i < 30 && ended == 0; ++i) rt.Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Countdown3@100", "Countdown2@100", "Countdown1@100",
                                                "CountdownGo@75"}));
    EXPECT_EQ(window->_countText->text, "StarhuntGoKey");
    // Another second passes with the window still there, which shows that the action is not
    // repeated once the count is over.
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace vgtest
