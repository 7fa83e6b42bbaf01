// The star hunt's domain: backend dates, the stored attempt record, the rank rule, the
// progress thresholds and the redemption rules of the event controller.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/events/EventMappers.h"
#include "economy/events/IsoDate.h"
#include "economy/events/StarHuntEventController.h"
#include "economy/events/StarHuntPersistence.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "tests/support/TempFolder.h"

namespace vgtest {
namespace {

using vg::IsoDate;
using vg::StarHuntEventController;
using vg::StarHuntEventInfo;
using vg::StarHuntPersistence;

// Parsing yields a point in UTC or nothing at all. A caller gets no partly read date, so a missing
// value is the only sign of bad input.
TEST(StarHuntIsoDate, ReadsRoundTripDatesWithTheirOffsetsAndRefusesAnythingElse) {
    using namespace std::chrono;
    const auto base = sys_days(year{2026} / 12 / 31) + hours(10);
    // Offsets are taken off to reach UTC: 12:30 at +02:30 and 07:00 at -03:00 are both 10:00. A
    // text without a zone is read as UTC, and digits past the milliseconds are cut, so .1234567
    // gives 123 ms. The 30th of February is well formed but refused, as is text after the zone.
    struct Case {
        const char* text;
        std::optional<IsoDate::TimePoint> expected;
    } cases[] = {
        {"2026-12-31T10:00:00Z", base},
        {"2026-12-31T10:00:00.250Z", base + milliseconds(250)},
        {"2026-12-31T10:00:00.1234567Z", base + milliseconds(123)},
        {"2026-12-31T12:30:00+02:30", base},
        {"2026-12-31T07:00:00-03:00", base},
        {"2026-12-31T10:00:00", base},
        {"2026-02-30T10:00:00Z", std::nullopt},
        {"2026-12-31", std::nullopt},
        {"31/12/2026 10:00:00", std::nullopt},
        {"2026-12-31T10:00:00Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = IsoDate::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        // The values are compared only when both exist, since reading an empty optional is
        // undefined. A mismatch in presence has already been reported by the check above.
        if (parsed && c.expected) {
            EXPECT_EQ(*parsed, *c.expected) << c.text;
        }
    }
    // The milliseconds are padded to three digits, so 5 ms is written as .005 and not as .5, which
    // would read back as 500 ms.
    EXPECT_EQ(IsoDate::Format(base + milliseconds(5)), "2026-12-31T10:00:00.005Z");
}

// Each test gets its own settings folder. TearDown runs before the members are destroyed, so the
// settings are pointed elsewhere while the folder object still exists.
class StarHuntStoredTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::UseFolder(folder.Path()); }
    void TearDown() override { engine::Settings::UseFolder(""); }
    TempFolder folder{"star-hunt-stored"};
};

TEST_F(StarHuntStoredTest, TheRecordIsStoredUnderItsKeyWithTheFieldsInOrder) {
    // No save is called here: the record writes itself to the settings as it changes, which is why
    // the text read below already holds both attempts and the flag.
    StarHuntPersistence record("edition-a");
    record.RegisterStarHuntAttempt(12);
    record.RegisterStarHuntAttempt(30);
    record.SetAttemptsFinishedNotified();
    const std::string stored = engine::Settings::GetString(StarHuntPersistence::Key);
    // The whole text is compared, so renaming a field, reordering the fields or adding one fails
    // here. Players' stored records depend on these exact names.
    EXPECT_EQ(stored,
              R"({"_editionId":"edition-a","_totalAttempts":2,"_attemptList":{"_starHuntAttemptData":[)"
              R"({"_attemptNumber":0,"_starsCollected":12},{"_attemptNumber":1,"_starsCollected":30}]},)"
              R"("_hasNotifiedAttemptsFinished":true,"_eventWasRedeemed":false})");
    // Stored settings are flushed: a new read of the folder finds the record.
    engine::Settings::UseFolder(folder.Path());
    const auto again = StarHuntPersistence::Deserialize("edition-a");
    EXPECT_EQ(again.TotalAttempts(), 2);
    // Attempt numbers start at 0: number 1 is the second run with 30 stars, and number 2 was never
    // played, so it yields an empty optional and not a zero score.
    EXPECT_EQ(again.GetStarHuntAttempt(1)->_starsCollected, 30);
    EXPECT_FALSE(again.GetStarHuntAttempt(2).has_value());
    EXPECT_TRUE(again.HasNotifiedAttemptsFinished());
}

TEST_F(StarHuntStoredTest, AnotherEditionOrAnUnreadableRecordIsReplacedByAFreshOne) {
    {
        // The old record carries an attempt and the redeemed flag, so anything leaking into the
        // new edition's record would show in the checks below.
        StarHuntPersistence old("edition-old");
        old.RegisterStarHuntAttempt(5);
        old.RegisterEventWasRedeemed();
    }
    for (const char* stored : {"", "{not json", R"({"_editionId":"edition-old","_totalAttempts":9})"}) {
        // A row with no text skips this write and leaves the valid record of the old edition in
        // place. The other rows cover text that is not JSON and an old record claiming 9 attempts.
        if (*stored) engine::Settings::SetString(StarHuntPersistence::Key, stored);
        const auto fresh = StarHuntPersistence::Deserialize("edition-new");
        EXPECT_EQ(fresh.EditionId(), "edition-new") << stored;
        EXPECT_EQ(fresh.TotalAttempts(), 0) << stored;
        EXPECT_FALSE(fresh.EventWasRedeemed()) << stored;
        EXPECT_FALSE(fresh.HasNotifiedAttemptsFinished()) << stored;
        // The fresh record is what the key now holds.
        EXPECT_EQ(
            StarHuntPersistence::FromJson(engine::Settings::GetString(StarHuntPersistence::Key))->EditionId(),
            "edition-new");
        // Puts a record of the old edition back under the key, so that the next round does not
        // begin with the fresh one this round stored.
        StarHuntPersistence("edition-old").RegisterStarHuntAttempt(1);
    }
}

TEST_F(StarHuntStoredTest, AttemptsStopAtThreeAndARepeatedAttemptNumberIsKeptOnce) {
    StarHuntPersistence record("e");
    // The fourth run is dropped: neither the total nor the list grows past three, and the caller
    // gets no error.
    for (int stars : {1, 2, 3, 4}) record.RegisterStarHuntAttempt(stars);
    EXPECT_EQ(record.TotalAttempts(), 3);
    EXPECT_EQ(record.Attempts().All().size(), 3u);
    // Both entries carry number 0. The first is kept with its 7 stars and the one with 99 is
    // dropped. The text also lacks the two flags, which does not make the record unreadable.
    const auto read = StarHuntPersistence::FromJson(
        R"({"_editionId":"e","_totalAttempts":2,"_attemptList":{"_starHuntAttemptData":[)"
        R"({"_attemptNumber":0,"_starsCollected":7},{"_attemptNumber":0,"_starsCollected":99}]}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Attempts().All().size(), 1u);
    EXPECT_EQ(read->GetStarHuntAttempt(0)->_starsCollected, 7);
}

// The shipped ladder's shape: ranks 0 to 6.
std::vector<StarHuntEventInfo::ScoreRanks> Ladder(std::vector<int32_t> thresholds) {
    // Rank i pays i * 10, or i * 30 as the ad reward, so a reward seen in a test tells its rank:
    // 40 can only come from rank 4.
    std::vector<StarHuntEventInfo::ScoreRanks> ranks;
    for (size_t i = 0; i < thresholds.size(); ++i)
        ranks.push_back({int32_t(i), thresholds[i], {int32_t(i) * 10, int32_t(i) * 30}});
    return ranks;
}

// The ranks are passed on in the order given, unsorted, so a test can hand the controller a
// shuffled ladder.
StarHuntEventInfo Edition(const std::string& id, std::vector<StarHuntEventInfo::ScoreRanks> ranks) {
    StarHuntEventInfo info;
    info.EditionId = id;
    info.EventType = "STAR_HUNT";
    info.MapId = "starhunt";
    info.TimeInSeconds = 120;
    info.StarCount = 60;
    info.Ranks = std::move(ranks);
    return info;
}

struct RedeemCall {
    std::string edition, type, filter, map;
    int32_t score = 0, attempts = 0;
};

// The backend is replaced by callbacks that record each call and keep the reply functions. A
// redemption therefore stays pending until a test calls onSuccess or onFailed, which lets it look
// at the state in between.
class StarHuntControllerTest : public StarHuntStoredTest {
protected:
    void SetUp() override {
        // The base class has to select the temporary folder first, because the controller works on
        // the record stored in the settings.
        StarHuntStoredTest::SetUp();
        StarHuntEventController::Backend backend;
        backend.fetchInfo = [this] { ++fetches; };
        backend.redeem = [this](const std::string& e, const std::string& t, const std::string& f, int32_t s,
                                const std::string& m, int32_t a, auto done, auto failed) {
            // The map and the score change places here: the callback receives the score before the
            // map, while the struct lists its texts first and its numbers after them.
            calls.push_back({e, t, f, m, s, a});
            onSuccess = done;
            onFailed = failed;
        };
        backend.refreshBalance = [this] { ++refreshes; };
        // The callbacks must be filled in before this line, since the controller fetches its event
        // while it is being made.
        controller.emplace(backend);
        // Registering reports the current state at once, so the list of notices begins with a
        // false before any edition is configured.
        controller->ListenIfEventAvailabilityListener([this](bool available, const StarHuntEventInfo* info) {
            heard.push_back(available);
            EXPECT_EQ(available, info != nullptr);
        });
        controller->_showCoinAnimation = [this](int32_t prize) { prizes.push_back(prize); };
    }

    engine::Runtime rt;
    std::optional<StarHuntEventController> controller;
    int fetches = 0, refreshes = 0;
    std::vector<bool> heard;
    std::vector<RedeemCall> calls;
    std::vector<int32_t> prizes;
    std::function<void(const vg::StarHuntRedeemResult&)> onSuccess;
    std::function<void()> onFailed;
};

TEST_F(StarHuntControllerTest, TheRankIsTheLastThresholdReachedOnTheLadderInRankOrder) {
    auto ranks = Ladder({0, 5, 10, 20, 30, 45, 60});
    // After the swap rank 5 stands second and rank 1 sixth. A search that trusted the order
    // received would stop at the wrong rank.
    std::swap(ranks[1], ranks[5]);  // the backend's order is not the rank order
    // Rank 0 now needs 5 stars, the same as rank 1. With 5 stars the later of the two wins, and
    // with fewer the lowest rank is still returned although its threshold is not reached.
    ranks[0].Threshold = 5;
    controller->ConfigureEvent(Edition("e", ranks));
    struct Case {
        int stars, rank;
    } cases[] = {{-1, 0}, {0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {44, 4}, {45, 5}, {60, 6}, {500, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(controller->GetScoreRank(c.stars)->Rank, c.rank) << c.stars << " stars";
}

TEST_F(StarHuntControllerTest, AnEmptyOrShortLadderHasNoRankOrNoThresholdPastItsEnd) {
    controller->ConfigureEvent(Edition("e", {}));
    EXPECT_FALSE(controller->GetScoreRank(10).has_value());
    controller->RegisterAttempt(10);
    // With no ranks an attempt is still recorded, but its rank is -1 and it pays 0, so callers
    // must not use the rank as an index unchecked.
    EXPECT_EQ(controller->GetRankForLastAttempt(), -1);
    EXPECT_EQ(controller->GetBlucksEarnedForAttempt(0), 0);
    EXPECT_TRUE(controller->ProgressThresholds().empty());
    EXPECT_EQ(controller->ProgressStarsForLastAttempt(), 0);

    // The three progress thresholds are entries 2, 4 and the last of the ladder, each held to the
    // last entry when the ladder is shorter. For {0, 5, 10, 20} that gives 10, then 20 in place of
    // the missing entry 4, then 20.
    struct Case {
        std::vector<int32_t> thresholds, progress;
    } cases[] = {
        {{7}, {7, 7, 7}},
        {{0, 5, 10}, {10, 10, 10}},
        {{0, 5, 10, 20}, {10, 20, 20}},
        {{0, 5, 10, 20, 30}, {10, 30, 30}},
        {{0, 5, 10, 20, 30, 45, 60}, {10, 30, 60}},
    };
    for (const Case& c : cases) {
        controller->ConfigureEvent(Edition("e", Ladder(c.thresholds)));
        EXPECT_EQ(controller->ProgressThresholds(), c.progress) << c.thresholds.size() << " ranks";
    }
}

TEST_F(StarHuntControllerTest, TheBestOfThreeAttemptsIsRedeemedOnceAndTheCoinsShown) {
    controller->ConfigureEvent(Edition("e", Ladder({0, 5, 10, 20, 30, 45, 60})));
    // Before the first run the best score is -1, which keeps "nothing played" apart from a run
    // that found 0 stars.
    EXPECT_EQ(controller->GetBestStarsCollectedScore(), -1);
    // The best run is the middle one, so taking the first or the last by mistake would be noticed.
    // The last run's 60 stars reach rank 6 exactly.
    for (int stars : {40, 90, 60}) controller->RegisterAttempt(stars);
    EXPECT_EQ(controller->RemainingAttempts(), 0);
    EXPECT_EQ(controller->GetBestStarsCollectedScore(), 90);
    EXPECT_EQ(controller->GetRankForLastAttempt(), 6);
    EXPECT_EQ(controller->GetBlucksEarnedForAttempt(0), 40) << "40 stars reach rank 4";
    ASSERT_TRUE(controller->RedeemCurrentEvent());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].edition, "e");
    EXPECT_EQ(calls[0].type, "STAR_HUNT");
    EXPECT_EQ(calls[0].filter, "FREE");
    EXPECT_EQ(calls[0].score, 90);
    EXPECT_EQ(calls[0].map, "starhunt");
    EXPECT_EQ(calls[0].attempts, 3);
    // The first request has not been answered yet, so this refusal comes from the pending call.
    // The refusal after the reply comes from the redeemed flag in the record.
    EXPECT_FALSE(controller->RedeemCurrentEvent()) << "one redemption at a time";
    // The coins shown are the balance's gain, 160 - 100 = 60, which here equals what rank 6 pays.
    onSuccess({"u", 100, 160});
    EXPECT_EQ(prizes, std::vector<int32_t>{60});
    EXPECT_EQ(refreshes, 1) << "the backend's balance then replaces the local one";
    EXPECT_TRUE(StarHuntPersistence::Deserialize("e").EventWasRedeemed());
    EXPECT_FALSE(controller->RedeemCurrentEvent()) << "an edition is redeemed once";
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(StarHuntControllerTest, RedeemingIsRefusedWithoutAnEditionOrAnAttemptAndARefusalCanBeRetried) {
    EXPECT_FALSE(controller->RedeemCurrentEvent()) << "no edition";
    controller->ConfigureEvent(Edition("e", Ladder({0, 5})));
    EXPECT_FALSE(controller->RedeemCurrentEvent()) << "no attempt played";
    EXPECT_TRUE(calls.empty());
    controller->RegisterAttempt(0);
    ASSERT_TRUE(controller->RedeemCurrentEvent()) << "a run without stars is still a run";
    // A failed reply ends the pending state without touching the record, so the next request goes
    // out. If it stayed pending, the prize could not be collected again.
    onFailed();
    EXPECT_FALSE(StarHuntPersistence::Deserialize("e").EventWasRedeemed());
    EXPECT_TRUE(controller->RedeemCurrentEvent()) << "the prize can be collected again after a refusal";
}

TEST_F(StarHuntControllerTest, TheBoardRemovesARedeemedEditionWhicheverArrivesFirst) {
    EXPECT_EQ(fetches, 1) << "made controllers fetch their event";
    EXPECT_EQ(heard, std::vector<bool>{false});
    controller->ConfigureEvent(Edition("e1", Ladder({0, 5})));
    // An entry for another edition neither withdraws the current one nor sends a notice. The three
    // notices expected below come from registering, from configuring e1 and from finding e1 on the
    // board.
    controller->CheckCompletedEvents({{"STAR_HUNT", "other", "FREE", ""}});
    controller->CheckCompletedEvents({{"STAR_HUNT", "e1", "FREE", "2026-12-30T10:00:00Z"}});
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(controller->CurrentEventInfo().has_value());
    // The information of a listed edition arriving later is not offered either.
    controller->ConfigureEvent(Edition("e1", Ladder({0, 5})));
    EXPECT_FALSE(controller->CurrentEventInfo().has_value());
    EXPECT_EQ(heard.back(), false);
    // The remembered board entries block only the editions they name, so e2 is offered although e1
    // stays hidden.
    controller->ConfigureEvent(Edition("e2", Ladder({0, 5})));
    EXPECT_EQ(heard.back(), true);
}

TEST_F(StarHuntControllerTest, ANewEditionStartsAFreshRecordAndSignOutForgetsTheAttempts) {
    controller->ConfigureEvent(Edition("e1", Ladder({0, 5})));
    controller->RegisterAttempt(3);
    // Configuring the same id again reads the stored record back, leaving 3 - 1 = 2 attempts. An
    // event refetched in mid-edition must not hand out new ones.
    controller->ConfigureEvent(Edition("e1", Ladder({0, 5})));
    EXPECT_EQ(controller->RemainingAttempts(), 2) << "the same edition keeps its attempts";
    controller->ConfigureEvent(Edition("e2", Ladder({0, 5})));
    EXPECT_EQ(controller->RemainingAttempts(), 3);
    EXPECT_FALSE(controller->Persistence()->EventWasRedeemed());
    controller->RegisterAttempt(4);
    // Signing out removes both the stored key and the current edition. If only the edition were
    // dropped, the next account to receive e2 would inherit the attempt just played.
    controller->ForgetPlayer();
    EXPECT_FALSE(engine::Settings::HasKey(StarHuntPersistence::Key));
    EXPECT_FALSE(controller->CurrentEventInfo().has_value());
    controller->ConfigureEvent(Edition("e2", Ladder({0, 5})));
    EXPECT_EQ(controller->RemainingAttempts(), 3) << "the next account starts with every attempt";
}

TEST(StarHuntMappers, TheReplyBecomesTheEditionInBackendOrder) {
    vg::GetStarHuntEventInfoResponse reply;
    reply.editionId = "star_hunt_2026-12-28";
    reply.startsAt = "2026-12-28T00:00:00Z";
    // An unreadable date leaves only its own field empty; the rest of the edition is still mapped.
    reply.endsAt = "not a date";
    reply.mapId = "starhunt";
    reply.timeInSeconds = 120;
    reply.starCount = 60;
    reply.eventType = "STAR_HUNT";
    // Rank 1 comes first on purpose: the mapper keeps the order received, and putting the ladder
    // in rank order is left to the controller.
    reply.scoreProgression.scoreRanks = {{1, 5, {5, 15}}, {0, 0, {0, 0}}};
    const auto info = vg::StarHuntEventMapper().MapTo(reply);
    EXPECT_EQ(info.EditionId, reply.editionId);
    EXPECT_TRUE(info.StartsAt.has_value());
    EXPECT_FALSE(info.EndsAt.has_value());
    ASSERT_EQ(info.Ranks.size(), 2u);
    EXPECT_EQ(info.Ranks[0].Rank, 1);
    EXPECT_EQ(info.Ranks[0].Threshold, 5);
    EXPECT_EQ(info.Ranks[0].Rewards.AdReward, 15);
    EXPECT_EQ(vg::StarHuntRedeemResultMapper().MapTo({"u", 40, 100, "", ""}).Prize(), 60);
}

}  // namespace
}  // namespace vgtest
