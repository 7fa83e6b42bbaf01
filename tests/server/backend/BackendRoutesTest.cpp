// The local game backend over loopback HTTP: the bearer token, the player's starting profile,
// the store, purchases, loot boxes, missions and the star hunt, each with its refusals.

#include <algorithm>

#include "tests/server/backend/BackendServiceFixture.h"

namespace vgtest {
namespace {

using BackendRoutes = BackendServiceFixture;

// Wraps the id in a Json string and compares JSON values, so the list must hold plain string ids;
// an entry of another type never matches.
bool Has(const Json& list, const std::string& id) {
    return std::find(list.begin(), list.end(), Json(id)) != list.end();
}

// Each call makes a new HTTP request, so it sees the balance the server holds now. A reply without
// a numeric balance makes get throw, which fails the test instead of passing for zero coins.
int64_t Coins(BackendRoutes& t) {
    return t.Get("economy/v1/user/coins").body["balance"].get<int64_t>();
}

TEST_F(BackendRoutes, EveryRouteRefusesAMissingOrUnknownTokenWith401) {
    const char* paths[] = {"economy/v1/user/coins",   "user/v1/inventory",     "user/v1/item-board",
                           "user/v1/lootBoxProfile",  "economy/v1/store/offers", "user/v1/missionBoard",
                           "catalog/v1/mission/DAILY", "user/v1/eventBoard",    "game/event/v1/STAR_HUNT",
                           "lootBox/v1/box/box-1-1"};
    for (const char* path : paths) {
        // An empty bearer still sends the Authorization header, as "Bearer " with nothing after
        // it.
        EXPECT_EQ(Get(path, "").status, 401) << path;
        EXPECT_EQ(Get(path, "not-a-token").status, 401) << path;
    }
    // The empty bodies name no offer, mission, edition or prize, so a 401 here, rather than a 400
    // or 422, shows that the token is judged before the body.
    for (const char* path : {"economy/v1/user/purchase", "mission/v1.1/redeem", "game/event/v1/redeem",
                             "lootBox/v1/box/box-1-1/open"})
        EXPECT_EQ(Post(path, Json::object(), "").status, 401) << path;
}

// No step creates the player. SetUp only issues a token for account 1, so the first request must
// already answer with the whole starting profile.
TEST_F(BackendRoutes, ANewPlayerStartsWithTheCataloguesCoinsItemsAndOneLootBox) {
    const Reply coins = Get("economy/v1/user/coins");
    EXPECT_EQ(coins.status, 200);
    EXPECT_EQ(coins.contentType, "application/json; charset=utf-8");
    // The account id travels as a string, the balance as a number; a JSON comparison keeps the two
    // apart, so "1" would not equal 1.
    EXPECT_EQ(coins.body["userId"], "1");
    EXPECT_EQ(coins.body["balance"], 150);

    const Reply inventory = Get("user/v1/inventory");
    // The whole arrays are compared: one extra item, a missing one or another order fails the
    // test.
    EXPECT_EQ(inventory.body["characters"], Json::array({"initial_male_01"}));
    EXPECT_EQ(inventory.body["tools"], Json::array({"tool_pickaxe"}));
    EXPECT_EQ(inventory.body["maps"], Json::array({"flatland", "meadow"}));
    for (const char* list : {"characterSkins", "mapPasses", "blocks"}) EXPECT_TRUE(inventory.body[list].empty()) << list;

    const Reply profile = Get("user/v1/lootBoxProfile");
    EXPECT_EQ(profile.body["closedLootBoxes"], Json::array({"box-1-1"}));
    EXPECT_TRUE(profile.body["openedLootBoxes"].empty());
    EXPECT_EQ(profile.body["prizeProgressionIndex"], 1);
}

TEST_F(BackendRoutes, TheItemBoardListsTheGamesCharactersToolsAndPacksWithPricesAndOwnership) {
    const Json board = Get("user/v1/item-board").body;
    // Sizes are asserted, not just expected, because the board is const and indexing a const Json
    // array past its end is undefined.
    ASSERT_EQ(board["characters"].size(), 3u);
    EXPECT_EQ(board["characters"][0]["itemId"], "initial_male_01");
    EXPECT_EQ(board["characters"][0]["itemStatus"], "OWNED");
    const Json& flyer = board["characters"][1];
    EXPECT_EQ(flyer["itemId"], "initial_flyer_01");
    EXPECT_EQ(flyer["itemStatus"], "FOR_SALE");
    EXPECT_EQ(flyer["offerId"], "offer_character_initial_flyer_01");
    // The price is sent twice, inside offerDetails and beside it, and the two must agree.
    EXPECT_EQ(flyer["offerDetails"]["priceInCoins"], 300);
    EXPECT_EQ(flyer["offerPriceInCoins"], 300);
    // ordered_json compares objects entry by entry in their stored order, so this also fixes "id"
    // before "type".
    EXPECT_EQ(flyer["offerDetails"]["items"][0], Json({{"id", "initial_flyer_01"}, {"type", "CHARACTER"}}));
    ASSERT_EQ(board["tools"].size(), 6u);
    // A tool's item id is its offer id.
    EXPECT_EQ(board["tools"][1]["itemId"], board["tools"][1]["offerId"]);
    ASSERT_EQ(board["blockPacks"].size(), 2u);
    EXPECT_EQ(board["blockPacks"][0]["offerStatus"], "FOR_SALE");
    EXPECT_EQ(board["blockPacks"][0]["offerDetails"]["items"].size(), 4u);
    // These lists may be empty, but each must still be present as an array, not null.
    for (const char* list : {"characterSkins", "maps", "mapPasses"}) EXPECT_TRUE(board[list].is_array()) << list;
}

TEST_F(BackendRoutes, OffersComeInCatalogueOrderOrSortedByPrice) {
    auto prices = [&](const std::string& path) {
        std::vector<int64_t> out;
        // The offers are copied into a named value first. Looping straight over
        // Get(path).body["offers"] would leave the loop with a reference into a Reply that is
        // already destroyed.
        const Json offers = Get(path).body["offers"];
        for (const auto& offer : offers) out.push_back(offer["priceInCoins"].get<int64_t>());
        return out;
    };
    const auto plain = prices("economy/v1/store/offers");
    ASSERT_EQ(plain.size(), 11u);
    // The catalogue also sells tool_tnt for 120, so a 300 in front shows that the plain list is
    // not sorted by rising price.
    EXPECT_EQ(plain.front(), 300);
    auto asc = prices("economy/v1/store/offers/asc");
    EXPECT_TRUE(std::is_sorted(asc.begin(), asc.end()));
    auto desc = prices("economy/v1/store/offers/desc");
    // Read backwards, a descending list is ascending. Offers of equal price pass in either
    // direction.
    EXPECT_TRUE(std::is_sorted(desc.rbegin(), desc.rend()));
    EXPECT_EQ(Get("economy/v1/store/offers/sideways").status, 404);
}

TEST_F(BackendRoutes, APurchaseTakesTheCoinsAndGrantsTheItemsOnceAndRefusalsChangeNothing) {
    const Reply bought = Post("economy/v1/user/purchase", {{"offerId", "tool_tnt"}});
    ASSERT_EQ(bought.status, 200);
    // The player starts with 150 coins and tool_tnt costs 120, which leaves 30. The refusals below
    // all start from this balance.
    EXPECT_EQ(bought.body["finalBalance"], 30);
    EXPECT_EQ(bought.body["offer"]["id"], "tool_tnt");
    EXPECT_TRUE(Has(bought.body["inventory"]["tools"], "tool_tnt"));
    // The board is fetched again, so the new status comes from stored ownership and not from the
    // purchase reply.
    EXPECT_EQ(Get("user/v1/item-board").body["tools"][1]["itemStatus"], "OWNED");

    // The first case also fixes the order of the checks: with 30 coins left the player could not
    // pay 120 for tool_tnt again, yet the answer names ownership, not the balance.
    struct Case {
        const char* offer;
        const char* code;
    } cases[] = {
        {"tool_tnt", "ITEM_ALREADY_OWNED_ERROR"},              // nothing is sold twice
        {"tool_robot_hand", "INSUFFICIENT_BALANCE_ERROR"},     // 600 coins, 30 held
        {"no_such_offer", "OFFER_NOT_FOUND_ERROR"},
        {"", "OFFER_NOT_FOUND_ERROR"},
    };
    for (const auto& c : cases) {
        const Reply refused = Post("economy/v1/user/purchase", {{"offerId", c.offer}});
        EXPECT_EQ(refused.status, 422) << c.offer;
        EXPECT_EQ(refused.body["error"], c.code) << c.offer;
        EXPECT_EQ(refused.body["details"]["balance"], 30) << c.offer;
        // The balance in the refusal is only what the reply says; this separate request shows that
        // no coins were taken.
        EXPECT_EQ(Coins(*this), 30) << c.offer;
    }
    EXPECT_EQ(Post("economy/v1/user/purchase", {{"offerId", "tool_robot_hand"}}).body["details"]["requiredAmount"], 600);
    // Goes past the Post helper, which can only send a valid JSON dump. A body that does not parse
    // is a 400, while a readable request that breaks a store rule is a 422.
    EXPECT_EQ(Read(client->Post("/api/economy/v1/user/purchase", {{"Authorization", "Bearer " + token}}, "not json",
                                "application/json"))
                  .status,
              400);
}

TEST_F(BackendRoutes, AnOfferWithoutItemsIsRefusedWithoutTakingCoins) {
    // Written straight into the server's database, since the shipped catalogue is not what this
    // case is about. The offer is enabled and costs 10 of the 150 coins held, so having no items
    // is what is left to refuse it.
    database->Transaction([](vg::store::Connection& c) {
        c.Exec("INSERT INTO offers (id, price, enabled, position) VALUES ('empty_offer', 10, 1, 99)");
    });
    const Reply refused = Post("economy/v1/user/purchase", {{"offerId", "empty_offer"}});
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.body["error"], "OFFER_NOT_FOUND_ERROR");
    // The refusal has to come without a lasting charge: a purchase that took the price would leave
    // 140.
    EXPECT_EQ(Coins(*this), 150);
}

TEST_F(BackendRoutes, ABoxIdHoldingASlashReachesTheBoxRoutesWhenEncoded) {
    Get("user/v1/lootBoxProfile");  // the player and their first box
    database->Transaction([](vg::store::Connection& c) {
        // Copies the player's own box under a new id, so the copy keeps its owner, status and
        // prizes. INSERT ... SELECT adds no row when box-1-1 does not exist, which is why the
        // profile is requested first.
        c.Exec("INSERT INTO loot_boxes (id, account_id, status, prize, fallback_prize, created_at, updated_at) "
               "SELECT 'a/b c', account_id, status, prize, fallback_prize, created_at, updated_at FROM loot_boxes "
               "WHERE id = 'box-1-1'");
    });
    // %2F stands for the slash and %20 for the space. The path must be matched to its route while
    // still encoded and the id decoded after that.
    const Reply info = Get("lootBox/v1/box/a%2Fb%20c");
    ASSERT_EQ(info.status, 200);
    EXPECT_EQ(info.body["id"], "a/b c");
    const Reply opened = Post("lootBox/v1/box/a%2Fb%20c/open", {{"prizeOption", "DEFAULT"}});
    ASSERT_EQ(opened.status, 200);
    EXPECT_EQ(opened.body["openedLootBox"]["lootBoxId"], "a/b c");
    // Unencoded, the slash splits the id and no route takes the path.
    EXPECT_EQ(Get("lootBox/v1/box/a/b").status, 404);
    // Read parses without exceptions, so a body that is not JSON comes back as a discarded value,
    // which is what this checks.
    EXPECT_TRUE(Get("lootBox/v1/box/a/b").body.is_discarded()) << "the server's own 404, not the box route's";
}

TEST_F(BackendRoutes, ALootBoxOpensOnceAndAnOwnedPrizeGivesTheFallbackInstead) {
    const Reply info = Get("lootBox/v1/box/box-1-1");
    ASSERT_EQ(info.status, 200);
    EXPECT_EQ(info.body["status"], "CLOSED");
    EXPECT_EQ(info.body["prize"]["itemId"], "tool_tnt");
    EXPECT_EQ(info.body["fallbackPrize"]["type"], "COIN_PACK");

    // The prize is a tool the player buys first: the box gives its 60 coins instead.
    ASSERT_EQ(Post("economy/v1/user/purchase", {{"offerId", "tool_tnt"}}).status, 200);
    // The player now owns the tool that is the box's prize, so opening has to take the fallback
    // branch although the request asks for the DEFAULT option.
    const Reply opened = Post("lootBox/v1/box/box-1-1/open", {{"prizeOption", "DEFAULT"}});
    ASSERT_EQ(opened.status, 200);
    EXPECT_EQ(opened.body["resultType"], "SUCCESS");
    EXPECT_EQ(opened.body["openedLootBox"]["lootBoxId"], "box-1-1");
    EXPECT_EQ(opened.body["openedLootBox"]["selectedPrize"]["coinAmount"], 60);
    // 150 at the start, less 120 for the tool, plus 60 from the box makes 90.
    EXPECT_EQ(Coins(*this), 30 + 60);
    // The status records which prize was given, so an opened box does not simply read as "opened".
    EXPECT_EQ(Get("lootBox/v1/box/box-1-1").body["status"], "OPENED_FALLBACK_PRIZE");

    const Reply again = Post("lootBox/v1/box/box-1-1/open", {{"prizeOption", "DEFAULT"}});
    // Opening refuses with status 200 and a resultType, unlike purchases and missions, which
    // answer 422. A caller that looks only at the status would take this for a success.
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["resultType"], "ERROR_BOX_ALREADY_OPENED");
    EXPECT_EQ(Coins(*this), 90);
    // An unknown box is reported in the body when it is opened, but as a 404 when it is read.
    EXPECT_EQ(Post("lootBox/v1/box/box-9-9/open", {{"prizeOption", "DEFAULT"}}).body["resultType"], "ERROR_BOX_NOT_FOUND");
    EXPECT_EQ(Get("lootBox/v1/box/box-9-9").status, 404);
    // Another player's box is not this player's.
    EXPECT_EQ(Get("lootBox/v1/box/box-1-1", IssueToken(2)).status, 404);
    const Json profile = Get("user/v1/lootBoxProfile").body;
    EXPECT_TRUE(profile["closedLootBoxes"].empty());
    EXPECT_EQ(profile["openedLootBoxes"], Json::array({"box-1-1"}));
}

TEST_F(BackendRoutes, MissionConfigurationsAreTheCataloguesAndTodaysQuestsCarryTodaysDate) {
    EXPECT_EQ(Get("catalog/v1/mission/WELCOME").body["itemRewards"][0]["id"], "initial_flyer_01");
    EXPECT_EQ(Get("catalog/v1/mission/SIGN_UP").body["coinReward"], 200);
    EXPECT_EQ(Get("catalog/v1/mission/DAILY").body["firstOfTheDayOption"]["coinRewards"]["AD_REWARD"], 60);
    // The first ten characters of the timestamp are its date, as YYYY-MM-DD, the form the quests
    // carry.
    const std::string today = vg::BackendStore::NowText().substr(0, 10);
    const Json quests = Get("catalog/v1/mission/DAILY_QUEST").body["quests"];
    ASSERT_EQ(quests.size(), 3u);
    for (const auto& quest : quests) EXPECT_EQ(quest["date"], today);
    EXPECT_EQ(Get("catalog/v1/mission/WEEKLY").status, 404);
}

TEST_F(BackendRoutes, MissionRedemptionsGrantOnceAndRefuseWithTheirCodes) {
    // All four fields are sent each time, and those a mission type does not use stay empty
    // strings.
    auto redeem = [&](const char* type, const char* claim, const std::string& date = "", const char* quest = "") {
        return Post("mission/v1.1/redeem", {{"missionType", type}, {"missionClaims", claim}, {"missionDate", date}, {"questId", quest}});
    };
    // Before the first redemption the board is an empty array: missions not yet redeemed are not
    // listed.
    EXPECT_EQ(Get("user/v1/missionBoard").body["missions"], Json::array());
    const Reply welcome = redeem("WELCOME", "FREE");
    ASSERT_EQ(welcome.status, 200);
    EXPECT_EQ(welcome.body["resultType"], "SUCCESS");
    EXPECT_TRUE(Has(Get("user/v1/inventory").body["characters"], "initial_flyer_01"));

    const std::string today = vg::BackendStore::NowText().substr(0, 10);
    const Json todaysQuest = Get("catalog/v1/mission/DAILY_QUEST").body["quests"][0];
    const std::string questId = todaysQuest["id"];
    // Date and quest are std::string because two rows take them from values computed above. The
    // first row repeats the WELCOME gift just taken, so it tests the once-only rule.
    struct Case {
        const char* type;
        const char* claim;
        std::string date;
        std::string quest;
        const char* code;
    } refusals[] = {
        {"WELCOME", "FREE", "", "", "ERROR_CANNOT_REDEEM_MISSION"},
        {"SIGN_UP", "AD_REWARD", "", "", "ERROR_INVALID_REWARD"},
        {"WEEKLY", "FREE", "", "", "ERROR_MISSION_NOT_FOUND"},
        {"DAILY_QUEST", "FREE", today, "no_such_quest", "ERROR_MISSION_NOT_FOUND"},
        {"DAILY_QUEST", "FREE", "2020-01-01", questId, "ERROR_MISSION_NOT_FOUND"},  // not a quest of that day
    };
    for (const auto& c : refusals) {
        const Reply refused = redeem(c.type, c.claim, c.date, c.quest.c_str());
        EXPECT_EQ(refused.status, 422) << c.type;
        EXPECT_EQ(refused.body["resultType"], c.code) << c.type;
        EXPECT_FALSE(refused.body["message"].get<std::string>().empty()) << c.type;
    }
    // WELCOME gave a character and no coins, and none of the refusals paid out, so the starting
    // 150 is untouched.
    EXPECT_EQ(Coins(*this), 150);

    ASSERT_EQ(redeem("DAILY", "AD_REWARD").status, 200);  // the first reward of the day, doubled
    // The catalogue's 60 coins for AD_REWARD on the first reward of the day: 150 + 60 = 210.
    EXPECT_EQ(Coins(*this), 210);
    // Later rewards of the day are for an ad only, and come after an interval.
    EXPECT_EQ(redeem("DAILY", "FREE").body["resultType"], "ERROR_INVALID_REWARD");
    EXPECT_EQ(redeem("DAILY", "AD_REWARD").body["resultType"], "ERROR_CANNOT_REDEEM_MISSION");
    ASSERT_EQ(redeem("DAILY_QUEST", "FREE", today, questId.c_str()).status, 200);
    EXPECT_EQ(redeem("DAILY_QUEST", "FREE", today, questId.c_str()).body["resultType"], "ERROR_CANNOT_REDEEM_MISSION");
    // The amount is read from the catalogue reply, because the quests, and so their rewards,
    // belong to the day the test runs.
    EXPECT_EQ(Coins(*this), 210 + todaysQuest["coinRewards"]["FREE"].get<int>());

    const Json missions = Get("user/v1/missionBoard").body["missions"];
    // WELCOME, DAILY and DAILY_QUEST, in the order they were redeemed. The refused SIGN_UP and
    // WEEKLY attempts leave no entry.
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[0]["missionType"], "WELCOME");
    EXPECT_EQ(missions[0]["status"], "COMPLETED");
    EXPECT_EQ(missions[1]["missionType"], "DAILY");
    // The two refused DAILY attempts are not counted.
    EXPECT_EQ(missions[1]["completionTimes"], 1);
    EXPECT_FALSE(missions[1]["nextAvailableAt"].get<std::string>().empty());
    EXPECT_EQ(missions[2]["quests"][0], Json({{"questDate", today}, {"questId", questId}, {"status", "COMPLETED"}}));
}

TEST_F(BackendRoutes, TheStarHuntEditionOfTheAskedDayIsRedeemedOnceByItsRank) {
    const std::string today = vg::BackendStore::NowText().substr(0, 10);
    const Reply info = Get("game/event/v1/STAR_HUNT?date=" + today);
    ASSERT_EQ(info.status, 200);
    const std::string edition = info.body["editionId"];
    EXPECT_EQ(info.body["eventType"], "STAR_HUNT");
    EXPECT_EQ(info.body["mapId"], "starhunt");
    EXPECT_EQ(info.body["scoreProgression"]["scoreRanks"].size(), 7u);
    const Json old = Get("game/event/v1/STAR_HUNT?date=2020-01-01").body;
    // Timestamps of this one fixed-width form sort as text just as they do in time. The start may
    // equal the asked moment but the end must lie after it, so an edition includes its start and
    // excludes its end.
    EXPECT_LE(old["startsAt"].get<std::string>(), "2020-01-01T00:00:00Z");
    EXPECT_GT(old["endsAt"].get<std::string>(), "2020-01-01T00:00:00Z");

    auto redeem = [&](const std::string& id, const char* claim, int score) {
        return Post("game/event/v1/redeem", {{"eventType", "STAR_HUNT"}, {"editionId", id}, {"claims", claim}, {"score", score}});
    };
    // Each row has one thing wrong, in turn the edition's time, its id, the score and the claim,
    // so each code can be tied to its cause.
    struct Case {
        std::string edition;
        const char* claim;
        int score;
        const char* code;
    } refusals[] = {
        {old["editionId"], "FREE", 30, "CANNOT_REDEEM_EVENT_NOT_ENABLED"},  // an edition long over
        {"no_such_edition", "FREE", 30, "CANNOT_REDEEM_INVALID_REQUEST"},
        {edition, "FREE", 61, "CANNOT_REDEEM_INVALID_REQUEST"},  // more stars than the world holds
        {edition, "DOUBLE", 30, "CANNOT_REDEEM_INVALID_CLAIM"},
    };
    for (const auto& c : refusals) {
        const Reply refused = redeem(c.edition, c.claim, c.score);
        EXPECT_EQ(refused.status, 422) << c.code;
        // Event refusals carry their code in failureType, where missions use resultType and
        // purchases use error.
        EXPECT_EQ(refused.body["failureType"], c.code);
    }
    // 30 stars reach rank 4: 30 coins free.
    const Reply redeemed = redeem(edition, "FREE", 30);
    ASSERT_EQ(redeemed.status, 200);
    EXPECT_EQ(redeemed.body["previousBalance"], 150);
    EXPECT_EQ(redeemed.body["currentBalance"], 180);
    // A better score does not reopen the edition: 60 stars after 30 are refused and no difference
    // is paid.
    EXPECT_EQ(redeem(edition, "FREE", 60).body["failureType"], "CANNOT_REDEEM_ALREADY_REDEEMED");
    EXPECT_EQ(Coins(*this), 180);
    const Json events = Get("user/v1/eventBoard").body["events"];
    // The four refused attempts and the repeated one add nothing to the board.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["editionId"], edition);
    EXPECT_EQ(events[0]["claim"], "FREE");
}

}  // namespace
}  // namespace vgtest
