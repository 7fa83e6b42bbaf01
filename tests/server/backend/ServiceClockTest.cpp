// The local backend's star hunt on its own clock: the edition without a date is the clock's,
// an edition's redemption is taken only while it runs, once, and the events board then lists it.

#include <ctime>

#include "server/ServiceClock.h"
#include "tests/server/backend/BackendServiceFixture.h"

namespace vgtest {
namespace {

class StarHuntEditionClockTest : public BackendServiceFixture {
protected:
    void SetUp() override {
        BackendServiceFixture::SetUp();
        vg::ServiceClock::Source() = [this] { return now; };
    }
    void TearDown() override {
        vg::ServiceClock::Source() = nullptr;
        BackendServiceFixture::TearDown();
    }
    Reply Redeem(const std::string& edition, int score) {
        return Post("game/event/v1/redeem",
                    {{"eventType", "STAR_HUNT"}, {"editionId", edition}, {"claims", "FREE"}, {"score", score}});
    }

    // Thursday 31 December 2026, noon UTC: the week's edition began on Thursday 31.
    std::time_t now = 1798718400;
};

TEST_F(StarHuntEditionClockTest, AnEditionIsRedeemedOnlyWhileItRunsAndOnlyOnce) {
    const Reply info = Get("game/event/v1/STAR_HUNT");
    ASSERT_EQ(info.status, 200);
    const std::string edition = info.body["editionId"];
    EXPECT_EQ(info.body["scoreProgression"]["scoreRanks"].size(), 7u);
    const Reply nextWeek = Get("game/event/v1/STAR_HUNT?date=2027-01-08");
    EXPECT_NE(nextWeek.body["editionId"], edition) << "a week on is the next edition";

    now += 7 * 86400;
    const Reply late = Redeem(edition, 30);
    EXPECT_EQ(late.status, 422);
    EXPECT_EQ(late.body["failureType"], "CANNOT_REDEEM_EVENT_NOT_ENABLED");
    EXPECT_TRUE(Get("user/v1/eventBoard").body["events"].empty());

    now -= 7 * 86400;
    const Reply taken = Redeem(edition, 30);
    ASSERT_EQ(taken.status, 200);
    EXPECT_EQ(taken.body["currentBalance"].get<int>() - taken.body["previousBalance"].get<int>(), 30);
    EXPECT_EQ(Redeem(edition, 60).body["failureType"], "CANNOT_REDEEM_ALREADY_REDEEMED");
    const Reply board = Get("user/v1/eventBoard");
    ASSERT_EQ(board.body["events"].size(), 1u);
    EXPECT_EQ(board.body["events"][0]["editionId"], edition);
}

}  // namespace
}  // namespace vgtest
