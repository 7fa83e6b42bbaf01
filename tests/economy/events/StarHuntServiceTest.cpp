// The star hunt against the local game backend on its own clock: the edition is fetched, three
// runs are stored, the best one is redeemed once, the events board then withdraws the edition,
// and a redemption after the edition's end is refused without changing anything on the device.

#include <algorithm>
#include <ctime>

#include "backend/model/BrimbleCloudsModels.h"
#include "economy/events/EventsControl.h"
#include "economy/events/StarHuntPersistence.h"
#include "server/backend/BackendStore.h"
#include "server/backend/BackendStoreRules.h"
#include "server/ServiceClock.h"
#include "tests/backend/BackendFixture.h"

namespace vgtest {
namespace {

// Runs the star hunt from the edition fetch to the paid prize and checks both ends: the record
// kept on the device, and the coins and claim rows on the server. A test fetches the edition,
// registers attempts on the controller, then redeems through the events control. Requests finish
// only while frames are pumped, so each of them is followed by a wait on a condition. The service
// reads its time from the fixture's clock member, and a test moves time by assigning it.
class StarHuntService : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        vg::ServiceClock::Source() = [this] { return clock; };
        // The player's session, as the account side announces it.
        manager->OnSessionTokenCreated(token);
        auto* entity = engine::Entity::Create("EventsControl");
        events = entity->AddComponent<vg::EventsControl>();
        // Prizes are collected here instead of being animated, so a test can wait for one and see
        // that none came.
        events->_showCoinAnimation = [this](int32_t prize) { shownPrizes.push_back(prize); };
        rt.Step(1 / 60.f);
        // A fatal failure here ends the set-up before the null controller is used, and the test
        // body is then skipped.
        ASSERT_NE(events->GetStarHuntEventController(), nullptr);
        hunt = events->GetStarHuntEventController();
        hunt->ListenIfEventAvailabilityListener(
            [this](bool available, const vg::StarHuntEventInfo*) { availability.push_back(available); });
    }
    void TearDown() override {
        // The time source captures this fixture, so it has to go before the fixture does.
        vg::ServiceClock::Source() = nullptr;
        BackendFixture::TearDown();
    }

    bool FetchInfo() {
        bool done = false;
        // Success and failure both set the flag: true means that an answer came, not that an
        // edition was offered. Callers check CurrentEventInfo for that.
        manager->FetchStarHuntInfo([&] { done = true; }, [&] { done = true; });
        const bool answered = Pump([&] { return done; });
        Settle();
        return answered;
    }
    int64_t Claims() {
        return database->Transaction([](vg::store::Connection& c) {
            auto q = c.Prepare("SELECT COUNT(*) FROM event_claims");
            // -1 stands for a count that could not be read, so it can't pass for zero claims.
            return q.Step() ? q.Int(0) : -1;
        });
    }

    // Starts at the real time and then stands still until a test assigns it.
    std::time_t clock = std::time(nullptr);
    vg::EventsControl* events = nullptr;
    vg::StarHuntEventController* hunt = nullptr;
    std::vector<bool> availability;
    std::vector<int32_t> shownPrizes;
};

TEST_F(StarHuntService, TheBestRunIsRedeemedOnceAndTheBoardThenWithdrawsTheEdition) {
    ASSERT_TRUE(FetchInfo());
    ASSERT_TRUE(hunt->CurrentEventInfo().has_value());
    const auto info = *hunt->CurrentEventInfo();
    EXPECT_EQ(info.MapId, "starhunt");
    EXPECT_EQ(info.StarCount, 60);
    EXPECT_EQ(info.Ranks.size(), 7u);
    ASSERT_TRUE(info.StartsAt && info.EndsAt);
    EXPECT_LT(*info.StartsAt, *info.EndsAt);
    EXPECT_EQ(availability.back(), true);

    EXPECT_FALSE(events->RedeemStarHuntEvent()) << "no run played yet";
    // The best run is neither the first nor the last, so 45 is reached only by comparing all
    // three.
    for (int stars : {10, 45, 30}) hunt->RegisterAttempt(stars);
    ASSERT_TRUE(events->RedeemStarHuntEvent());
    // A true return only means that the redemption has started; the prize arrives while frames are
    // pumped.
    ASSERT_TRUE(Pump([&] { return !shownPrizes.empty(); }));
    Settle();
    EXPECT_EQ(shownPrizes, std::vector<int32_t>{50}) << "45 stars reach rank 5";
    EXPECT_EQ(ServerCoins(), 150 + 50);
    ASSERT_TRUE(Pump([&] { return !loading->Blocking(); }));
    // Read back from storage by edition id, not from the controller's own copy.
    EXPECT_TRUE(vg::StarHuntPersistence::Deserialize(info.EditionId).EventWasRedeemed());
    // 200 is the starting 150 plus the prize of 50.
    EXPECT_TRUE(Pump([&] { return std::count(bus.balances.begin(), bus.balances.end(), 200) == 1; }))
        << "the confirmed balance follows";
    // The device turns this one down itself, so the server still holds a single claim.
    EXPECT_FALSE(events->RedeemStarHuntEvent());
    EXPECT_EQ(Claims(), 1);

    bool boardDone = false;
    manager->FetchEventsBoard([&] { boardDone = true; });
    ASSERT_TRUE(Pump([&] { return boardDone; }));
    Settle();
    EXPECT_FALSE(hunt->CurrentEventInfo().has_value());
    EXPECT_EQ(availability.back(), false);
    ASSERT_TRUE(FetchInfo());
    EXPECT_FALSE(hunt->CurrentEventInfo().has_value()) << "a redeemed edition is never offered again";
}

TEST_F(StarHuntService, ARedemptionAfterTheEditionEndedIsRefusedAndCanBeCollectedWhileItRuns) {
    ASSERT_TRUE(FetchInfo());
    ASSERT_TRUE(hunt->CurrentEventInfo().has_value());
    const auto ends = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::seconds>(*hunt->CurrentEventInfo()->EndsAt));
    hunt->RegisterAttempt(12);
    clock = ends + 60;
    // The device lets the redemption start even a minute after the end; the refusal comes with the
    // answer. No prize will appear to wait for, hence the wait on IsRedeeming.
    ASSERT_TRUE(events->RedeemStarHuntEvent());
    ASSERT_TRUE(Pump([&] { return !hunt->IsRedeeming(); }));
    Settle();
    EXPECT_TRUE(shownPrizes.empty());
    ASSERT_TRUE(Pump([&] { return !loading->Blocking(); }));
    EXPECT_FALSE(hunt->Persistence()->EventWasRedeemed());
    EXPECT_EQ(ServerCoins(), 150);
    EXPECT_EQ(Claims(), 0);

    // Back inside the edition, the 12-star run registered earlier is redeemed without a new
    // attempt: 150 + 10 = 160.
    clock = ends - 60;
    ASSERT_TRUE(events->RedeemStarHuntEvent());
    ASSERT_TRUE(Pump([&] { return !shownPrizes.empty(); }));
    EXPECT_EQ(shownPrizes, std::vector<int32_t>{10}) << "12 stars reach rank 2";
    EXPECT_EQ(ServerCoins(), 160);
}

TEST_F(StarHuntService, ANewEditionOnTheServiceClockStartsTheDeviceRecordAfresh) {
    ASSERT_TRUE(FetchInfo());
    const std::string first = hunt->CurrentEventInfo()->EditionId;
    hunt->RegisterAttempt(5);
    // Two attempts are used up, so the three remaining at the end can only come from a fresh
    // record.
    hunt->RegisterAttempt(6);
    // The edition the service publishes a week on, as the manager would announce it.
    const auto reply = database->Transaction([&](vg::store::Connection& c) {
        // 7 * 86400 seconds is one week. Only the date passed in moves; the fixture's clock stays
        // where it is.
        return vg::BackendStore::StarHuntInfo(c, vg::backend_rules::DateText(clock + 7 * 86400));
    });
    ASSERT_EQ(reply.status, 200);
    const auto next =
        nlohmann::ordered_json::parse(reply.body.dump()).get<vg::GetStarHuntEventInfoResponse>();
    EXPECT_NE(next.editionId, first);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::StarHuntEventInfoReceivedMessage(next));
    Settle();
    ASSERT_TRUE(hunt->CurrentEventInfo().has_value());
    EXPECT_EQ(hunt->CurrentEventInfo()->EditionId, next.editionId);
    EXPECT_EQ(hunt->RemainingAttempts(), 3);
    EXPECT_EQ(vg::StarHuntPersistence::Deserialize(next.editionId).TotalAttempts(), 0);
}

TEST_F(StarHuntService, SigningOutForgetsTheAttemptsAndTheNextSessionFetchesTheEditionAgain) {
    ASSERT_TRUE(FetchInfo());
    const std::string edition = hunt->CurrentEventInfo()->EditionId;
    hunt->RegisterAttempt(30);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::UserLoggedOutMessage{});
    Settle();
    EXPECT_FALSE(engine::Settings::HasKey(vg::StarHuntPersistence::Key));
    EXPECT_FALSE(hunt->CurrentEventInfo().has_value());
    EXPECT_FALSE(events->RedeemStarHuntEvent()) << "the signed-out player has nothing to redeem";
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::SessionTokenCreatedMessage(token));
    // No fetch is requested here: the new session alone has to bring the edition back.
    ASSERT_TRUE(Pump([&] { return hunt->CurrentEventInfo().has_value(); }));
    EXPECT_EQ(hunt->CurrentEventInfo()->EditionId, edition);
    EXPECT_EQ(hunt->RemainingAttempts(), 3) << "the new account starts with every attempt";
}

}  // namespace
}  // namespace vgtest
