// When the game may ask for a store review and what each answer keeps.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "services/UserStatistics.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/device/VelkoDeviceInfo.h"
#include "services/review/ReviewController.h"
#include "tests/support/RecordingAnalytics.h"

using namespace vg;
using Option = ReviewPreferences::LastReviewOption;

namespace {

struct RefusingOpener : IPlatformUrlOpener {
    bool Open(const std::string&) override { return false; }
};

// Runs the review rules on a clock, a version and a window hook of its own. The hooks point into
// the fixture and the version text is shared by the process, so TearDown has to undo all of them.
class ReviewTest : public vg::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        events = vg::testing::InstallRecordingAnalytics();
        savedVersion = ApplicationVersionText();
        ApplicationVersionText() = "2.4.0";
        ReviewController::ResetSession();
        ReviewController::Clock() = [this] { return now; };
        // Counts the windows that would have opened, so a test can tell an actual question from a
        // mere true.
        ReviewController::OpenWindow() = [this] { ++windows; };
    }
    void TearDown() override {
        ReviewController::OpenWindow() = {};
        ReviewController::Clock() = {};
        ReviewController::ResetSession();
        PlatformUrlOpenerFactory::Override() = {};
        ApplicationVersionText() = savedVersion;
        DataFolderTest::TearDown();
    }
    // A new process: `sessions` application starts so far, the first purchase in `firstBuy`.
    void Session(int sessions, int firstBuy) {
        engine::Settings::SetInt(UserStatistics::NumberOfDeviceSessionsKey, sessions);
        UserStatistics::SetFirstSessionWithCharacterPurchase(firstBuy);
        // Forgets that this session has asked, but keeps the stored answers, as a real restart
        // would.
        ReviewController::ResetSession();
    }
    std::vector<std::string> Answers() {
        // The frames have to run before the recorded events are read.
        Frames();
        std::vector<std::string> out;
        for (const auto& e : *events)
            if (e.name == "ask_for_review") out.push_back(e.Get("userAnswer"));
        return out;
    }
    void Frames() {
        for (int i = 0; i < 3; ++i) rt.Step(1 / 60.f);
    }
    static constexpr std::time_t kDay = 86400;

    engine::Runtime rt;
    vg::testing::RecordedEvents events;
    std::string savedVersion;
    std::time_t now = 1800000000;
    int windows = 0;
};

TEST_F(ReviewTest, OnlyTheSessionAfterTheFirstPurchaseAsksAndOnlyOnce) {
    struct Case {
        int sessions, firstBuy;
        bool asks;
    };
    // The session count must be exactly one more than that of the first purchase: 4 is the
    // purchase session itself, 5 asks, 6 is too late. A first purchase of -1 matches no session
    // here.
    for (const Case c : {Case{4, 4, false}, Case{5, 4, true}, Case{6, 4, false}, Case{1, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.sessions) + " after " + std::to_string(c.firstBuy));
        // Must come before Session, which writes its two numbers into the same settings.
        engine::Settings::DeleteAll();
        windows = 0;
        Session(c.sessions, c.firstBuy);
        EXPECT_EQ(ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy), c.asks);
        EXPECT_EQ(windows, c.asks ? 1 : 0);
        // The mark is set when the window opens and does not wait for an answer.
        EXPECT_EQ(ReviewPreferences::HasShownReview(), c.asks) << "showing the question is kept";
        EXPECT_FALSE(ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy))
            << "at most once a session";
    }
}

TEST_F(ReviewTest, LaterAndNoWaitFromTheirOwnAnswer) {
    struct Case {
        void (*answer)();
        const char* event;
        int waitDays;
    };
    for (const Case c : {Case{&ReviewController::OnLaterClicked, "LaterAnalyticsValue", 3},
                         Case{&ReviewController::OnNoClicked, "NoAnalyticsValue", 30}}) {
        SCOPED_TRACE(c.event);
        engine::Settings::DeleteAll();
        events->clear();
        const std::time_t answered = now;
        c.answer();
        EXPECT_EQ(Answers(), std::vector<std::string>{c.event});
        ASSERT_TRUE(ReviewPreferences::LastTimeShowed());
        EXPECT_EQ(*ReviewPreferences::LastTimeShowed(), answered);
        // A minute on either side of the limit. For Later, 3 days are 259200 seconds, so 259140 is
        // refused and 259260 asks.
        now = answered + c.waitDays * kDay - 60;
        // Fulfils the trigger's own condition, so that only the wait since the answer can decide.
        Session(5, 4);
        EXPECT_FALSE(ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy));
        now = answered + c.waitDays * kDay + 60;
        Session(5, 4);
        EXPECT_TRUE(ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy));
        // Puts the clock back so that the second answer starts from the same moment as the first.
        now = answered;
    }
}

TEST_F(ReviewTest, YesOpensTheStorePageAndIsKeptOnlyOnceItOpened) {
    PlatformUrlOpenerFactory::Override() = [] { return std::make_unique<RefusingOpener>(); };
    // The opener reports failure, so neither the answer nor its time is stored. The player can be
    // asked again as if nothing had been chosen.
    ReviewController::OnYesClicked();
    EXPECT_EQ(ReviewPreferences::LastReviewOptionChosen(), Option::Unknown) << "the page did not open";
    EXPECT_FALSE(ReviewPreferences::LastTimeShowed());

    PlatformUrlOpenerFactory::Override() = {};
    ReviewController::OnYesClicked();
    EXPECT_EQ(ReviewPreferences::LastReviewOptionChosen(), Option::Yes);
    EXPECT_EQ(ReviewPreferences::LastVersionShowed(), "2.4.0");
    const auto opened = Lines(OpenedUrls::FileName);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], ReviewController::DefaultStoreUrl);
    // The click is reported whether or not the page opened, so both attempts count, while only the
    // second left a URL in the file.
    EXPECT_EQ(Answers(), (std::vector<std::string>{"YesButtonSelected", "YesButtonSelected"}));

    // After yes in 2.x: asked again from 3.0 on only.
    now += 400 * kDay;
    Session(5, 4);
    EXPECT_FALSE(ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy));
    // The major number has to rise above that of the stored version, 2 from 2.4.0.
    ApplicationVersionText() = "3.0.0";
    Session(5, 4);
    EXPECT_TRUE(ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy));
}

TEST_F(ReviewTest, TheDailyRewardAsksOnlyAfterTheQuestionWasShownAndTwoDaysPassed) {
    // Nothing is stored yet, and without an earlier question this trigger has no time to count
    // from.
    EXPECT_FALSE(ReviewController::TryAskingForReview(ReviewTrigger::PostDailyReward)) << "never shown";
    Session(5, 4);
    ASSERT_TRUE(ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy));
    ReviewController::OnLaterClicked();
    for (const auto& [days, asks] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}}) {
        SCOPED_TRACE(days);
        // Each round needs a session that has not asked yet, or the once per session rule could
        // answer for it.
        ReviewController::ResetSession();
        const std::time_t saved = now;
        // Two days and a minute are still refused and three days and a minute ask, so more than
        // two whole days must have passed.
        now += days * kDay + 60;
        EXPECT_EQ(ReviewController::TryAskingForReview(ReviewTrigger::PostDailyReward), asks);
        now = saved;
    }
}

}  // namespace
