// The backend's transport, endpoints and status rules against the local service: what goes on
// the wire, how replies are read, and how status codes and refusal codes become statuses.

#include <cstdlib>
#include <ctime>

#include "tests/backend/BackendFixture.h"

namespace vgtest {
namespace {

using vg::BrimbleCloudsStatus;

// Talks to the Api object directly instead of through the manager's operations, so each test sees
// the plain status and model of one request. The helpers fit together in a fixed order: Answer
// plants a reply, then Wait runs the request that uses it up.
class BackendClient : public BackendFixture {
public:
    // Steps the fixture until the task is over and hands out its result. It uses EXPECT and not
    // ASSERT because a function that returns a value cannot use ASSERT, so after a failed task the
    // test goes on with a default ApiResult.
    template <class T>
    vg::ApiResult<T> Wait(engine::Task<vg::ApiResult<T>> task) {
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? task.Result() : vg::ApiResult<T>{};
    }
    vg::BrimbleCloudsApi& Api() { return *manager->Api(); }
    // The path is given without "/api/" and has to be the exact one the request will ask for. The
    // fault's repeat count stays at its default, which covers one request, so plant a new answer
    // before each call that needs one.
    void Answer(const std::string& path, int status, const std::string& body) {
        vg::ServerFault fault;
        fault.status = status;
        fault.body = body;
        fault.contentType = "application/json";
        server.AddFault("/api/" + path, fault);
    }
};

TEST_F(BackendClient, RequestsCarryTheBearerTokenAndOnlyPostsHaveAJsonBody) {
    // The counter belongs to the client class and not to this test's objects, so only the
    // difference from an earlier reading means anything.
    const int before = vg::BrimbleCloudsClient::RequestCount();
    auto coins = Wait(Api().GetCoinsBalance());
    EXPECT_EQ(coins.status, BrimbleCloudsStatus::Success);
    EXPECT_EQ(coins.result, 150);
    EXPECT_EQ(vg::BrimbleCloudsClient::RequestCount(), before + 1);
    // at(0) throws when no such request was recorded, which fails the test instead of reading past
    // the end.
    const auto get = server.RequestsFor("/api/economy/v1/user/coins").at(0);
    EXPECT_EQ(get.Header("Authorization"), "Bearer " + token);
    EXPECT_EQ(get.Header("Content-Type"), "");
    EXPECT_TRUE(get.body.empty());

    // A redeem without a quest id sends the member with an empty text.
    Wait(Api().PostRedeemMissionReward({"WELCOME", "FREE", "", ""}));
    const auto post = server.RequestsFor("/api/mission/v1.1/redeem").at(0);
    EXPECT_EQ(post.Header("Content-Type"), "application/json; charset=utf-8");
    // The whole text is compared, so the order of the members is pinned along with their names and
    // values.
    EXPECT_EQ(post.body, R"({"missionType":"WELCOME","missionClaims":"FREE","missionDate":"","questId":""})");

    // Before any session the header is sent all the same, and refused.
    Api().UpdateVelkoToken("");
    // The call does not pass through the manager, so the refusal comes back as it is, with no new
    // token and no second try. The recorded header is the bare word "Bearer", without the space
    // that comes before a token.
    EXPECT_EQ(Wait(Api().GetUserInventory()).status, BrimbleCloudsStatus::Unauthorized);
    EXPECT_EQ(server.RequestsFor("/api/user/v1/inventory").at(0).Header("Authorization"), "Bearer");
}

TEST_F(BackendClient, PathsFollowTheirArgumentsAndIdsArePercentEncoded) {
    Wait(Api().GetSoftCurrencyOffers(vg::ListOrder::Default));
    Wait(Api().GetSoftCurrencyOffers(vg::ListOrder::Descending));
    // The two counts also show that paths are matched whole: matching by prefix would find the
    // "/desc" request here as well and give 2.
    EXPECT_EQ(server.RequestsFor("/api/economy/v1/store/offers").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/api/economy/v1/store/offers/desc").size(), 1u);

    // The space becomes %20, the slash %2F, the two UTF-8 bytes of "ä" %C3 and %A4, then "?" %3F
    // and "#" %23. Without this a slash in an id would split the segment, and "?" or "#" would end
    // the path.
    EXPECT_EQ(vg::BaseRequest::EncodePathSegment("box 1/\xC3\xA4?#"), "box%201%2F%C3%A4%3F%23");
    EXPECT_EQ(vg::GetLootBoxInfoRequest("a/b").ResourcePath(), "lootBox/v1/box/a%2Fb");
    // A box id with a space reaches the box route as one segment (and is not this player's).
    EXPECT_EQ(Wait(Api().GetLootBoxInfo("box 1")).status, BrimbleCloudsStatus::ApiNotFound);
    // The server records the path after decoding, so it is looked up with a plain space and not
    // with %20.
    EXPECT_EQ(server.RequestsFor("/api/lootBox/v1/box/box 1").size(), 1u);

    // Unlike "box 1" above, this box belongs to the player of the current token, so opening it
    // succeeds.
    auto opened = Wait(Api().OpenLootBox("box-1-1", vg::LootBoxPrizeType::FALLBACK));
    EXPECT_EQ(opened.status, BrimbleCloudsStatus::Success);
    EXPECT_EQ(server.RequestsFor("/api/lootBox/v1/box/box-1-1/open").at(0).body, R"({"prizeOption":"FALLBACK"})");
    EXPECT_EQ(opened.result->openedLootBox.selectedPrize.coinAmount, 60);
}

TEST_F(BackendClient, TheStarHuntIsAskedForTheDevicesLocalDate) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv runs, because changing the variable may invalidate the text that getenv
    // points to. Afterwards the pointer is only tested for null.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "Asia/Tokyo", 1);
    // Makes the C library read TZ again; a thread-safe local time conversion need not do so by
    // itself.
    tzset();
    // 15:30 UTC on 1 January is 00:30 on 2 January in Tokyo.
    const vg::GetStarHuntEventInfoRequest request(static_cast<std::time_t>(1767281400));
    // A date taken in UTC would read "2026-01-01". The check is an EXPECT so that the lines
    // restoring the zone run even when it fails.
    EXPECT_EQ(request.Date(), "2026-01-02");
    // The zone is shared by the whole process, so later tests would inherit Tokyo. A variable that
    // was not set has to be removed, since an empty TZ means UTC and not the system's own zone.
    if (previous) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(BackendClient, RepliesAreReadByExactMemberNamesAndUnreadableOnesAreNeverASuccess) {
    // A balance of 0 is a balance; members the model does not know are ignored.
    Answer("economy/v1/user/coins", 200, R"({"balance":0,"somethingNew":true})");
    auto zero = Wait(Api().GetCoinsBalance());
    EXPECT_EQ(zero.status, BrimbleCloudsStatus::Success);
    EXPECT_EQ(zero.result, 0);
    // A missing list reads as empty; three skin entries survive as three empty records.
    Answer("user/v1/inventory", 200, R"({"userId":"1","characters":["initial_male_01"]})");
    auto inventory = Wait(Api().GetUserInventory());
    // Guards the dereference in the next check. The reply has no list of blocks at all, yet the
    // model holds one, and it is empty.
    ASSERT_TRUE(inventory.result->Blocks);
    EXPECT_TRUE(inventory.result->Blocks->empty());
    Answer("user/v1/item-board", 200, R"({"characterSkins":[{"a":1},{},{}],"characters":[{"itemId":"initial_x"}]})");
    EXPECT_EQ(Wait(Api().GetItemBoard()).result->characterSkins.size(), 3u);

    // A member named in another case is another member.
    Answer("economy/v1/user/coins", 200, R"({"Balance":40})");
    // "Balance" is passed over like any unknown member, so the 40 is never read and the balance
    // stays 0.
    EXPECT_EQ(Wait(Api().GetCoinsBalance()).result, 0);
    // A body of the wrong type, not JSON, or JSON announced as something else: no model.
    Answer("economy/v1/user/coins", 200, R"({"balance":"forty"})");
    auto wrongType = Wait(Api().GetCoinsBalance());
    EXPECT_EQ(wrongType.status, BrimbleCloudsStatus::Unknown);
    EXPECT_FALSE(wrongType.result);
    Answer("economy/v1/user/coins", 200, "{not json");
    EXPECT_EQ(Wait(Api().GetCoinsBalance()).status, BrimbleCloudsStatus::Unknown);
    // Only the content type is changed, so the body is still the service's own JSON. The label
    // alone is enough to refuse it.
    vg::ServerFault html;
    html.contentType = "text/html";
    server.AddFault("/api/economy/v1/user/coins", html);
    EXPECT_EQ(Wait(Api().GetCoinsBalance()).status, BrimbleCloudsStatus::Unknown);
    // An inventory without a reply has no lists at all.
    Answer("user/v1/inventory", 200, "");
    // Compare the inventory above: a JSON object that lacks a list gives an empty list, while an
    // empty body gives an inventory whose HasLists is false. Callers can tell "owns nothing" from
    // "nothing was said".
    EXPECT_FALSE(Wait(Api().GetUserInventory()).result->HasLists());
}

TEST_F(BackendClient, NoAnswerIsNoConnectionWithAReadableReason) {
    // A separate Api with its own address, so the fixture's client stays as it is. The test relies
    // on nothing listening on port 1 of the loopback address.
    vg::BrimbleCloudsApi closed("http://127.0.0.1:1");
    auto result = Wait(closed.GetCoinsBalance());
    EXPECT_EQ(result.status, BrimbleCloudsStatus::NoConnection);
    EXPECT_FALSE(result.result);
    EXPECT_FALSE(result.networkError.empty());
}

TEST_F(BackendClient, RefusalCodesOf422RepliesBecomeTheirStatusesAndUnknownCodesUnknown) {
    // Only the purchase rows use path. The mission and event rows leave it empty, and their loops
    // name the route themselves.
    struct Case {
        const char* path;
        std::string body;
        BrimbleCloudsStatus expected;
    };
    // Purchases carry their code in "error". A 422 never turns into a success, even when its code
    // says SUCCESS, and an empty body has no code to read, so both end as Unknown.
    const Case purchase[] = {
        {"economy/v1/user/purchase", R"({"error":"INSUFFICIENT_BALANCE_ERROR","details":{"balance":40,"requiredAmount":100}})",
         BrimbleCloudsStatus::InsufficientBalanceError},
        {"economy/v1/user/purchase", R"({"error":"OFFER_NOT_FOUND_ERROR"})", BrimbleCloudsStatus::OfferNotFoundError},
        {"economy/v1/user/purchase", R"({"error":"SUCCESS"})", BrimbleCloudsStatus::Unknown},
        {"economy/v1/user/purchase", R"({"error":"SOMETHING_NEW"})", BrimbleCloudsStatus::Unknown},
        {"economy/v1/user/purchase", "", BrimbleCloudsStatus::Unknown},
    };
    for (const auto& c : purchase) {
        Answer(c.path, 422, c.body);
        auto result = Wait(Api().PostSoftCurrencyOfferPurchase("tool_tnt"));
        EXPECT_EQ(result.status, c.expected) << c.body;
        // The other rows carry no details, so only this one has amounts to look at: the 40 the
        // player has and the 100 the offer needs.
        if (c.expected == BrimbleCloudsStatus::InsufficientBalanceError) {
            EXPECT_EQ(result.result->InsufficientBalanceErrorResult->Balance, 40);
            EXPECT_EQ(result.result->InsufficientBalanceErrorResult->RequiredAmount, 100);
        }
    }
    // Missions carry their code in "resultType" instead. Codes are compared with their exact case,
    // so "error_invalid_reward" is not recognised.
    const Case mission[] = {
        {"", R"({"resultType":"ERROR_INVALID_REWARD","message":"no"})", BrimbleCloudsStatus::InvalidReward},
        {"", R"({"resultType":"ERROR_CANNOT_REDEEM_MISSION"})", BrimbleCloudsStatus::CannotRedeemMission},
        {"", R"({"resultType":"ERROR_MISSION_NOT_FOUND"})", BrimbleCloudsStatus::MissionNotFound},
        {"", R"({"resultType":"ERROR_PROCESSING_REWARD"})", BrimbleCloudsStatus::ErrorProcessingReward},
        {"", R"({"resultType":"SUCCESS"})", BrimbleCloudsStatus::Unknown},
        {"", R"({"resultType":"error_invalid_reward"})", BrimbleCloudsStatus::Unknown},
    };
    for (const auto& c : mission) {
        Answer("mission/v1.1/redeem", 422, c.body);
        EXPECT_EQ(Wait(Api().PostRedeemMissionReward({"DAILY", "FREE", "", ""})).status, c.expected) << c.body;
    }
    // Events use "failureType". An invalid claim and a failed grant share the status
    // CannotRedeemEvent; an event already redeemed keeps a status of its own.
    const Case event[] = {
        {"", R"({"failureType":"CANNOT_REDEEM_ALREADY_REDEEMED"})", BrimbleCloudsStatus::EventAlreadyRedeemed},
        {"", R"({"failureType":"CANNOT_REDEEM_INVALID_CLAIM"})", BrimbleCloudsStatus::CannotRedeemEvent},
        {"", R"({"failureType":"ERROR_GRANTING_REWARD"})", BrimbleCloudsStatus::CannotRedeemEvent},
        {"", R"({"failureType":"SUCCESS"})", BrimbleCloudsStatus::Unknown},
    };
    for (const auto& c : event) {
        Answer("game/event/v1/redeem", 422, c.body);
        EXPECT_EQ(Wait(Api().PostStarHuntEventRedeem({"STAR_HUNT", "e", "FREE", 1})).status, c.expected) << c.body;
    }
    // A 200 redeem is a success whatever its code says; a 422 elsewhere is Unknown.
    Answer("mission/v1.1/redeem", 200, R"({"resultType":"ERROR_INVALID_REWARD"})");
    EXPECT_EQ(Wait(Api().PostRedeemMissionReward({"DAILY", "FREE", "", ""})).status, BrimbleCloudsStatus::Success);
    // The same code that purchases understand means nothing here: codes are read per endpoint, and
    // the inventory defines none.
    Answer("user/v1/inventory", 422, R"({"error":"INSUFFICIENT_BALANCE_ERROR"})");
    EXPECT_EQ(Wait(Api().GetUserInventory()).status, BrimbleCloudsStatus::Unknown);
}

TEST(BackendStatusRules, StatusCodesAndValueTextsReadAsTheProtocolDefines) {
    using E = vg::BrimbleCloudsEnums;
    // 200 is the only success; 201 and 204 are not. 408 reads like a missing answer, and 422 is
    // Unknown at this level because only the endpoint's own code can refine it.
    const std::pair<int, BrimbleCloudsStatus> codes[] = {
        {200, BrimbleCloudsStatus::Success},       {201, BrimbleCloudsStatus::Unknown},
        {204, BrimbleCloudsStatus::Unknown},       {401, BrimbleCloudsStatus::Unauthorized},
        {404, BrimbleCloudsStatus::ApiNotFound},   {408, BrimbleCloudsStatus::NoConnection},
        {422, BrimbleCloudsStatus::Unknown},       {500, BrimbleCloudsStatus::Unknown},
    };
    for (const auto& [code, status] : codes) EXPECT_EQ(E::ProcessRequestStatus(code), status) << code;
    // Two texts share one value: PURCHASED and OWNED both read as Owned. The lower-case "owned"
    // does not, as matching is exact.
    EXPECT_EQ(E::ParseItemStatus("PURCHASED"), vg::ItemStatus::Owned);
    EXPECT_EQ(E::ParseItemStatus("OWNED"), vg::ItemStatus::Owned);
    EXPECT_EQ(E::ParseItemStatus("owned"), vg::ItemStatus::Unknown);
    // The number itself is pinned, so inserting or reordering enumerators before it fails here.
    // ApiNotFound is held to 12 below in the same way.
    EXPECT_EQ(static_cast<int>(E::ParseItemType("BLOCK")), 6);
    EXPECT_EQ(E::ParseItemType("SKIN"), vg::ItemType::Unknown);
    EXPECT_EQ(E::ParseLootBoxStatus("closed"), vg::LootBoxStatusType::UNKWON);
    EXPECT_EQ(E::ParseLootBoxOpenResult("ERROR_BOX_ALREADY_OPENED"), vg::LootBoxOpenResultType::ErrorBoxAlreadyOpened);
    EXPECT_STREQ(E::Name(BrimbleCloudsStatus::CannotRedeemEvent), "CannotRedeemEvent");
    EXPECT_EQ(static_cast<int>(BrimbleCloudsStatus::ApiNotFound), 12);
}

}  // namespace
}  // namespace vgtest
