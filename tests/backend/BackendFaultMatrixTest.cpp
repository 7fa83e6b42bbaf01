// Every manager operation against every way the backend can misbehave: the caller hears exactly
// once, the loading window comes down, and nothing waits longer than the client's time-out.

#include <cctype>

#include "server/backend/BackendStore.h"
#include "tests/backend/BackendFixture.h"

namespace vgtest {
namespace {

using vg::BrimbleCloudsManager;
using vg::BrimbleCloudsStatus;

// The callbacks add to these counters through a reference, so an Outcome has to outlive the last
// callback of its operation. Both kinds are counted apart, so a success followed by an error shows
// as two calls.
struct Outcome {
    int successes = 0;
    int errors = 0;
    int Calls() const { return successes + errors; }
};

// Values known only while a test runs, which the static table of operations cannot hold: the star
// hunt edition the store reports and a box id of the case's own player.
struct Context {
    std::string edition;
    std::string box;
};

// One row of the matrix. To add an operation, give the path its request really asks for: with a
// wrong path the fault never meets the request, and the rows that expect an error see a success.
struct Operation {
    // Also becomes the test's name once everything but letters and digits is dropped, so names
    // have to stay different after that.
    const char* name;
    // Below "/api/"; "{box}" stands for the player's loot box.
    const char* path;
    // Starts the operation; its callbacks count into the outcome.
    std::function<void(BrimbleCloudsManager&, Outcome&, const Context&)> start;
    // The configuration getters ask once and never refresh a refused token.
    bool refreshes = true;
};

// One kind of misbehaviour and whether an operation that can refresh its token should still
// succeed under it. The test corrects that expectation for operations that cannot.
struct Fault {
    const char* name;
    std::function<vg::ServerFault()> make;
    bool succeeds;
};

// With body and type left empty this is a bare status reply. It answers a single request unless
// the caller changes times.
vg::ServerFault Status(int status, std::string body = "", std::string type = "") {
    vg::ServerFault f;
    f.status = status;
    f.body = std::move(body);
    f.contentType = std::move(type);
    return f;
}

// Built once on the first call and returned by reference, so an index means the same row for the
// test, its name and the suite's size.
const std::vector<Operation>& Operations() {
    static const std::vector<Operation> ops = {
        {"coins", "economy/v1/user/coins",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             // The error callbacks take auto, so they fit whatever argument the manager passes.
             // The matrix checks which callback ran and how often, not the reason given.
             m.FetchRemoteCoinsBalance({}, [&o] { ++o.successes; }, [&o](auto) { ++o.errors; });
         }},
        {"inventory", "user/v1/inventory",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.FetchRemoteInventory([&o] { ++o.successes; }, [&o](auto) { ++o.errors; });
         }},
        {"item board", "user/v1/item-board",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.FetchItemBoard({}, [&o] { ++o.successes; }, [&o](auto) { ++o.errors; });
         }},
        {"missions", "user/v1/missionBoard",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.FetchMissions([&o] { ++o.successes; }, [&o] { ++o.errors; });
         }},
        {"events board", "user/v1/eventBoard",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.FetchEventsBoard([&o] { ++o.successes; }, [&o] { ++o.errors; });
         }},
        {"star hunt info", "game/event/v1/STAR_HUNT",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.FetchStarHuntInfo([&o] { ++o.successes; }, [&o] { ++o.errors; });
         }},
        {"loot box profile", "user/v1/lootBoxProfile",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.FetchRemoteLootBoxes([&o](const auto&) { ++o.successes; }, [&o](auto) { ++o.errors; });
         }},
        {"daily configuration", "catalog/v1/mission/DAILY",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.GetDailyMissionConfiguration([&o](const auto&) { ++o.successes; }, [&o](int) { ++o.errors; });
         },
         false},
        {"daily quest configuration", "catalog/v1/mission/DAILY_QUEST",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.GetDailyQuestConfiguration([&o](const auto&) { ++o.successes; }, [&o](int) { ++o.errors; });
         },
         false},
        {"welcome configuration", "catalog/v1/mission/WELCOME",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.GetWelcomeMissionConfiguration([&o](const auto&) { ++o.successes; }, [&o](int) { ++o.errors; });
         },
         false},
        {"sign-up configuration", "catalog/v1/mission/SIGN_UP",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.GetSignUpMissionConfiguration([&o](const auto&) { ++o.successes; }, [&o](int) { ++o.errors; });
         },
         false},
        {"purchase", "economy/v1/user/purchase",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.PurchaseSoftCurrencyOffer("tool_tnt", [&o](const auto&) { ++o.successes; }, [&o](auto) { ++o.errors; });
         }},
        {"loot box info", "lootBox/v1/box/{box}",
         [](BrimbleCloudsManager& m, Outcome& o, const Context& c) {
             m.GetLootBoxInfo(c.box, [&o](const auto&) { ++o.successes; }, [&o](auto) { ++o.errors; });
         }},
        {"open loot box", "lootBox/v1/box/{box}/open",
         [](BrimbleCloudsManager& m, Outcome& o, const Context& c) {
             // Opening changes the box, so it needs one that nobody has opened yet. The test gives
             // each case its own player and thus its own box.
             m.OpenLootBox(c.box, vg::LootBoxPrizeType::DEFAULT, [&o](const auto&) { ++o.successes; },
                           [&o](auto) { ++o.errors; });
         }},
        {"mission reward", "mission/v1.1/redeem",
         [](BrimbleCloudsManager& m, Outcome& o, const Context&) {
             m.GetMissionReward([&o](const auto&) { ++o.successes; }, [&o](int, const std::string&) { ++o.errors; },
                                "WELCOME", "FREE", "", "");
         }},
        {"star hunt redeem", "game/event/v1/redeem",
         [](BrimbleCloudsManager& m, Outcome& o, const Context& c) {
             // The edition comes from the store at run time, so the redeem names the hunt the
             // service itself reports.
             m.RedeemStarHuntEvent([&o](const auto&) { ++o.successes; }, c.edition, "STAR_HUNT", "FREE", 30, "isles", 3,
                                   [&o](auto) { ++o.errors; });
         }},
    };
    return ops;
}

// The order of the rows matters only in that a row's position goes into the player number of its
// cases.
const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = {
        {"none", [] { return vg::ServerFault{}; }, true},
        {"200 without a body", [] { return Status(200); }, false},
        {"201", [] { return Status(201, "{}", "application/json"); }, false},
        {"204", [] { return Status(204); }, false},
        {"404", [] { return Status(404); }, false},
        {"408", [] { return Status(408); }, false},
        {"422 with an unknown code",
         [] {
             // The same unknown code sits in all three members, because purchases read "error",
             // missions "resultType" and events "failureType". One fault thus fits every
             // operation.
             return Status(422, R"({"error":"NEW_CODE","resultType":"NEW_CODE","failureType":"NEW_CODE"})",
                           "application/json");
         },
         false},
        {"500", [] { return Status(500, "oops"); }, false},
        {"JSON announced as HTML",
         [] {
             vg::ServerFault f;
             f.contentType = "text/html";
             return f;
         },
         false},
        {"a delay",
         [] {
             vg::ServerFault f;
             // Has to stay below the client's time-out, or this row would turn into the next one
             // and could not succeed.
             f.delay = std::chrono::milliseconds(200);
             return f;
         },
         true},
        {"no answer until the time-out",
         [] {
             vg::ServerFault f;
             f.hang = true;
             // Three times the client's time-out, so the client is the one to give up first, while
             // the server's side still ends by itself.
             f.hangLimit = std::chrono::milliseconds(BackendFixture::kTimeoutMs * 3);
             return f;
         },
         false},
        {"a dropped connection",
         [] {
             vg::ServerFault f;
             f.hang = true;
             // A limit of zero ends the wait at once without a reply, so the client sees a lost
             // connection and not a time-out.
             f.hangLimit = std::chrono::milliseconds(0);
             return f;
         },
         false},
        {"401 once", [] { return Status(401); }, true},
        {"401 always",
         [] {
             auto f = Status(401);
             // Minus one means the fault never runs out. The try with a refreshed token is refused
             // as well, and the operation has to end in an error instead of refreshing again.
             f.times = -1;
             return f;
         },
         false},
    };
    return faults;
}

// One case per operation, each against every fault, so that the time-out rows of different
// operations can run side by side.
class BackendFaultMatrix : public BackendFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(BackendFaultMatrix, EveryOperationCallsBackExactlyOnceAndTakesTheLoadingWindowDownUnderEveryFault) {
    // Read straight from the database and not by a request, so it needs no token and no fault can
    // touch it.
    const std::string edition = database->Transaction(
        [](vg::store::Connection& c) { return vg::BackendStore::StarHuntInfo(c, "").body["editionId"].get<std::string>(); });
    const Operation& op = Operations()[GetParam()];
    for (const auto& fault : Faults()) {
        SCOPED_TRACE(std::string(op.name) + " / " + fault.name);
        // A fault that was not used up, or one that never runs out, would otherwise answer
        // requests of the next row.
        server.ClearFaults();
        const vg::ServerFault made = fault.make();
        // Each case runs on a fresh player, so purchases and redemptions can succeed.
        const int64_t account = 100 + static_cast<int64_t>(GetParam()) +
                                1000 * static_cast<int64_t>(&fault - Faults().data());
        const Context context{edition, "box-" + std::to_string(account) + "-1"};
        std::string path = std::string("/api/") + op.path;
        // The 5 is the length of "{box}". For player 9112, "lootBox/v1/box/{box}/open" ends as
        // "/api/lootBox/v1/box/box-9112-1/open"; paths without the mark stay as they are.
        if (auto at = path.find("{box}"); at != std::string::npos) path.replace(at, 5, context.box);
        // The "none" row plants nothing, so the service gives its real reply. The name is wrapped
        // in a std::string because comparing two C strings with != would compare their addresses.
        if (std::string(fault.name) != "none") server.AddFault(path, made);
        // The token in use and the one kept for a refresh are the same player's, so a retry after
        // a 401 still finds that player's box and balance.
        refreshToken = IssueToken(account);
        manager->Api()->UpdateVelkoToken(*refreshToken);
        authentications = 0;
        Outcome outcome;
        op.start(*manager, outcome, context);
        // Bounded by a few time-outs of the client: nothing may wait longer.
        ASSERT_TRUE(Pump([&] { return outcome.Calls() > 0; }, 4.0 * kTimeoutMs / 1000)) << "no callback";
        // Gives a second, unwanted callback the chance to arrive. Without it the check for exactly
        // one call would look too early and miss it.
        Settle();
        ASSERT_TRUE(Pump([&] { return !loading->Blocking(); }, 2.0)) << "the loading window stays up";
        EXPECT_EQ(outcome.Calls(), 1);
        // The configuration getters do not refresh, so "401 once" is an error for them:
        // fault.succeeds is true but op.refreshes is false, and no success is expected. For the
        // other operations the second try goes through.
        const bool succeeds = fault.succeeds && (op.refreshes || std::string(fault.name) != "401 once");
        EXPECT_EQ(outcome.successes, succeeds ? 1 : 0);
        // An upper bound and not an exact count, since most faults have nothing to do with the
        // token and need no refresh.
        EXPECT_LE(authentications, 1) << "a refused token is refreshed at most once";
    }
}

// Range leaves out its end, so the parameters are exactly the valid indexes of the table and a new
// row is picked up without a change here. GoogleTest refuses spaces and hyphens in names, so
// "sign-up configuration" becomes "signupconfiguration".
INSTANTIATE_TEST_SUITE_P(Operations, BackendFaultMatrix, ::testing::Range<size_t>(0, Operations().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             // The cast in the loop is needed because isalnum is undefined for
                             // negative values, which a plain char may hold.
                             for (const char c : std::string(Operations()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace vgtest
