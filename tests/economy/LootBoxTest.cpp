// Loot boxes: the queue the profiles build, the prize option asked for, and opening boxes
// through the local service, where a failed attempt leaves its box first in line.

#include "economy/lootbox/LootBoxPopup.h"
#include "economy/lootbox/LootBoxSuccessOpenUiController.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"

namespace vgtest {
namespace {

using vg::LootBoxPrizeType;

vg::BrimbleCloudsLootBoxProfile Profile(std::vector<std::string> closed) {
    vg::BrimbleCloudsLootBoxProfile profile;
    profile.closedLootBoxes = std::move(closed);
    return profile;
}

class LootBoxes : public EconomyFixture {
public:
    // Hands the game a profile over the bus without asking the service, so the ids need no row in
    // the database.
    void SendProfile(std::vector<std::string> closed) {
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsLootBoxProfileUpdatedMessage(Profile(closed)));
        Settle();
    }
    // Adds a closed box with `prize` for the player on the service.
    void AddBox(const std::string& id, const std::string& prize) {
        // The box belongs to account 1 and has a fallback prize of 5 coins. `prize` is stored as
        // JSON text with the same fields as that fallback.
        database->Transaction([&](vg::store::Connection& c) {
            c.Prepare("INSERT INTO loot_boxes (id, account_id, status, prize, fallback_prize, created_at, updated_at) "
                      "VALUES (?, 1, 'CLOSED', ?, ?, 'x', 'x')")
                .Bind(1, id)
                .Bind(2, prize)
                .Bind(3, R"({"itemId":"","itemType":"","coinAmount":5,"type":"COIN_PACK"})")
                .Run();
        });
    }
    // Reads the service's own record rather than the game's copy; an id without a row gives an
    // empty string.
    std::string BoxStatus(const std::string& id) {
        return database->Transaction([&](vg::store::Connection& c) {
            auto q = c.Prepare("SELECT status FROM loot_boxes WHERE id = ?");
            q.Bind(1, id);
            return q.Step() ? q.Text(0) : std::string();
        });
    }
    // Needs at least one closed box. Opening starts within the call, so IsOpening and the loading
    // screen are checked before any frame runs. It also serves for a failed attempt, since
    // IsOpening ends either way. Further requests may follow the opening, so the transfers are
    // waited for before the loading screen has to be gone.
    void OpenAndWait() {
        auto& boxes = player->GetLootBoxes();
        player->TryToOpenNextClosedLootBox([] { ADD_FAILURE() << "no box to open"; });
        ASSERT_TRUE(boxes.IsOpening());
        EXPECT_TRUE(loading->Blocking());
        ASSERT_TRUE(Pump([&] { return !boxes.IsOpening(); }));
        ASSERT_TRUE(Pump([&] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
        Settle();
        EXPECT_FALSE(loading->Blocking());
    }
};

TEST_F(LootBoxes, ProfilesQueueEachClosedBoxOnceInOrderAndCountTheLatest) {
    auto& boxes = player->GetLootBoxes();
    EXPECT_EQ(player->GetNumberOfClosedLootBoxes(), 0);
    int none = 0;
    player->TryToOpenNextClosedLootBox([&] { ++none; });
    EXPECT_EQ(none, 1) << "no profile: nothing to open";
    // b2 comes in both profiles but is queued once, giving b1, b2, b3. The count is 2 and not 3
    // because it follows the latest profile, not the queue.
    SendProfile({"b1", "b2"});
    SendProfile({"b2", "b3"});
    EXPECT_EQ(boxes.Queue(), (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(player->GetNumberOfClosedLootBoxes(), 2);
    SendProfile({});
    EXPECT_EQ(player->GetNumberOfClosedLootBoxes(), 0);
    // The queue still holds three ids, yet the callback for nothing to open runs, because the
    // latest profile lists no closed box.
    player->TryToOpenNextClosedLootBox([&] { ++none; });
    EXPECT_EQ(none, 2);
    EXPECT_EQ(boxes.Queue().size(), 3u) << "ids are never removed from the queue";
}

TEST_F(LootBoxes, TheFallbackIsAskedForMapPassesAndItemsAlreadyOwned) {
    // Makes tool_tnt an owned tool, which the second case depends on; tool_drill stays unowned.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsInventoryToolsUpdated({"tool_tnt"}));
    Settle();
    struct Case {
        const char* type;
        const char* itemType;
        const char* itemId;
        LootBoxPrizeType expected;
    };
    // Ownership matters only for the type ITEM: the last case names an owned tool under another
    // type and still gets the default. Within ITEM, a map pass and an unknown item type get the
    // fallback.
    for (const Case& c : {Case{"COIN_PACK", "", "", LootBoxPrizeType::DEFAULT},
                          Case{"ITEM", "TOOL", "tool_tnt", LootBoxPrizeType::FALLBACK},
                          Case{"ITEM", "TOOL", "tool_drill", LootBoxPrizeType::DEFAULT},
                          Case{"ITEM", "MAP_PASS", "pass", LootBoxPrizeType::FALLBACK},
                          Case{"ITEM", "SOMETHING", "tool_tnt", LootBoxPrizeType::FALLBACK},
                          Case{"WHATEVER", "TOOL", "tool_tnt", LootBoxPrizeType::DEFAULT}}) {
        // The prize takes its fields in another order than Case: item id, item type, coin amount,
        // then type.
        vg::BrimbleCloudsLootBoxPrize prize{c.itemId, c.itemType, 0, c.type};
        EXPECT_EQ(vg::LootBoxesController::ChoosePrizeOption(prize, player->GetInventory()), c.expected)
            << c.type << " " << c.itemType << " " << c.itemId;
    }
}

TEST_F(LootBoxes, EachTapOpensTheFirstClosedBoxAndAFailedAttemptSkipsNone) {
    AddBox("box-a", R"({"itemId":"","itemType":"","coinAmount":40,"type":"COIN_PACK"})");
    AddBox("box-b", R"({"itemId":"tool_drill","itemType":"TOOL","coinAmount":0,"type":"ITEM"})");
    FetchProfile();
    ASSERT_EQ(player->GetNumberOfClosedLootBoxes(), 3) << "the starting box and the two added";
    // The starting box has an id made by the service, so it is read from the profile, whose front
    // is the next box to open.
    const std::string first = player->GetLootBoxes().Profile()->closedLootBoxes.front();

    // The service fails the first opening: the same box stays first in line.
    vg::ServerFault broken;
    broken.status = 500;
    // The fault is tied to this one box's path and has to be used up by one request, as the loop
    // below opens the same box with success.
    server.AddFault("/api/lootBox/v1/box/" + first + "/open", broken);
    OpenAndWait();
    EXPECT_EQ(BoxStatus(first), "CLOSED");
    EXPECT_EQ(player->GetNumberOfClosedLootBoxes(), 3);

    // Each round opens whatever is first in line, so the list also fixes the order: the box that
    // failed, then the two added.
    for (const std::string& id : {first, std::string("box-a"), std::string("box-b")}) {
        OpenAndWait();
        EXPECT_NE(BoxStatus(id), "CLOSED") << id << " was not opened";
    }
    EXPECT_EQ(player->GetNumberOfClosedLootBoxes(), 0);
    // Three openings succeeded out of four attempts; the failed one must not be announced.
    EXPECT_EQ(bus.Count("LootBoxOpened"), 3);
    int none = 0;
    player->TryToOpenNextClosedLootBox([&] { ++none; });
    EXPECT_EQ(none, 1) << "past the last box there is nothing to open";
    EXPECT_FALSE(loading->Blocking());
}

TEST_F(LootBoxes, ASecondTapWhileABoxOpensDoesNotOpenItTwice) {
    FetchProfile();
    ASSERT_EQ(player->GetNumberOfClosedLootBoxes(), 1);
    // Drops the requests of the profile fetch, so that only those caused by the two taps are
    // counted.
    server.ClearRequests();
    player->TryToOpenNextClosedLootBox({});
    // Comes while the first opening still runs. It must neither send a second request nor claim
    // that there is no box, so its callback fails the test.
    player->TryToOpenNextClosedLootBox([] { ADD_FAILURE() << "the box is there"; });
    ASSERT_TRUE(Pump([&] { return !player->GetLootBoxes().IsOpening(); }));
    ASSERT_TRUE(Pump([&] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
    Settle();
    int opens = 0;
    for (const auto& request : server.Requests()) opens += request.path.ends_with("/open") ? 1 : 0;
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(bus.Count("LootBoxOpened"), 1);
}

TEST_F(LootBoxes, APrizeCharacterTheGameDoesNotKnowIsLoggedAndNotPresented) {
    LogCapture log;
    vg::OpenedLootBox opened;
    opened.selectedPrize = {"initial_ghost_01", "CHARACTER", 0, "ITEM"};
    // Called directly, without a box on the service or a message on the bus, since only the
    // handling of the unknown id is tested.
    vg::LootBoxSuccessOpenUiController::ProcessOpenedLootBox(opened);
    EXPECT_TRUE(log.Has("initial_ghost_01")) << "the unknown character is not reported";
    // Waits out any request the call may have started, so none is still running when the fixture
    // is torn down.
    ASSERT_TRUE(Pump([&] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
    Settle();
}

// What an opened box shows, over the navigation, with the analytics recorded.
class OpenedBoxes : public WithWindows<LootBoxes> {
public:
    void SetUp() override {
        // The navigation has to exist first, as the prize pop-up opens as a window over it.
        WithWindows::SetUp();
        analytics = vg::testing::InstallRecordingAnalytics();
        engine::Entity::Create("LootBoxSuccessOpenUiController")
            ->AddComponent<vg::LootBoxSuccessOpenUiController>();
        Settle();  // it subscribes when it starts
    }
    // Picks the virtual transactions out of everything recorded since the list was last cleared,
    // in the order they were recorded.
    std::vector<vg::testing::RecordedEvent> Transactions() const {
        std::vector<vg::testing::RecordedEvent> found;
        for (const auto& e : *analytics)
            if (e.name == "virtual_transaction") found.push_back(e);
        return found;
    }
    vg::testing::RecordedEvents analytics;
};

TEST_F(OpenedBoxes,
       CoinsShowTheirPopUpAndAreReportedAToolOnlyRefreshesTheInventoryAndAnUnknownPrizeShowsNothing) {
    FetchProfile();
    struct Case {
        const char* prize;
        vg::BrimbleCloudsLootBoxPrize selected;
        bool popup;
        bool inventoryFetched;
        bool reported;
    };
    // The flags say whether a pop-up opens, the inventory is fetched and a transaction is
    // reported. The last prize carries 20 coins but an unknown type, so the amount alone must
    // cause nothing.
    const Case cases[] = {
        {"fifty coins", {"", "", 50, "COIN_PACK"}, true, false, true},
        {"a tool", {"tool_drill", "TOOL", 0, "ITEM"}, false, true, false},
        {"a prize of an unknown kind", {"x", "SOMETHING", 20, "MYSTERY"}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        // Recorded events and requests are emptied for each case, so that one prize's effects are
        // not counted for the next.
        analytics->clear();
        server.ClearRequests();
        const int coins = player->GetWallet().GetCoinsBalance();
        vg::OpenedLootBox opened;
        opened.selectedPrize = c.selected;
        vg::MessageBroadcaster::Instance().BroadcastMessage(
            vg::BrimbleCloudsLootBoxSuccessOpenMessage(opened));
        SettleWindows();
        ASSERT_TRUE(Pump([&] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
        Settle();

        auto* popup = rt.FindObjectOfType<vg::LootBoxPopupController>();
        EXPECT_EQ(popup != nullptr, c.popup);
        EXPECT_EQ(nav->HasSomeWindowOnStack(), c.popup) << "a view opened";
        bool fetched = false;
        // Any request with "inventory" in its path counts as a fetch, whichever part of the
        // inventory it asks for.
        for (const auto& request : server.Requests())
            fetched = fetched || request.path.find("inventory") != std::string::npos;
        EXPECT_EQ(fetched, c.inventoryFetched);
        const auto transactions = Transactions();
        // An ASSERT, because the checks below read the first transaction and need it to exist.
        ASSERT_EQ(transactions.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_FLOAT_EQ(std::stof(transactions[0].Get("value")), 50.f);
            EXPECT_EQ(transactions[0].Get("currencyName"), "blucks");
            EXPECT_EQ(transactions[0].Get("transactionSource"), "loot_box_coin_pack");
            EXPECT_EQ(transactions[0].Get("transactionType"), "lootbox");
        }
        // Opening the box must leave the balance as it was before the message, even for the fifty
        // coins, whose pop-up is still open here.
        EXPECT_EQ(player->GetWallet().GetCoinsBalance(), coins) << "coins counted before they were collected";
        // The coin pop-up would otherwise stay and be found in the next case, which expects none.
        nav->CloseAllWindows();
        SettleWindows();
    }
}

}  // namespace
}  // namespace vgtest
