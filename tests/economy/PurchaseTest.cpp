// Buying with coins against the local service over loopback: a character, a tool and a block
// pack; too few coins; an offer the service refuses; an answer lost on the way; and goods the
// board does not sell. After each, the wallet, the inventory, the worn character and the premium
// block list hold what the service's database holds.

#include "economy/store/StoreServices.h"
#include "economy/store/blocks/BlocksPackDetailWindow.h"
#include "economy/store/blocks/BlocksPackDetailWindowIntent.h"
#include "economy/store/tools/ToolsDetailWindowController.h"
#include "economy/store/tools/ToolsDetailWindowIntent.h"
#include "tests/economy/EconomyFixture.h"

namespace vgtest {
namespace {

using vg::BrimbleCloudsStatus;

// Filled in by the purchase callbacks: either `succeeded` is set or `error` gets a status. Done()
// accepts both, so waiting ends on a refusal as well.
struct Outcome {
    bool succeeded = false;
    std::optional<BrimbleCloudsStatus> error;
    bool Done() const { return succeeded || error.has_value(); }
};

// Drives purchases through the manager and lets a test set the balance on the service's side.
class PurchaseFixture : public EconomyFixture {
public:
    // Starts the purchase and pumps frames until one of the callbacks has run. The callbacks write
    // to a local by reference, hence the wait before returning. The loading window must block as
    // soon as the call returns and be gone once things settle. EXPECT is used because ASSERT
    // cannot return from a function that has a result.
    Outcome Buy(const std::string& offerId) {
        Outcome outcome;
        manager->PurchaseSoftCurrencyOffer(
            offerId, [&](const auto&) { outcome.succeeded = true; }, [&](BrimbleCloudsStatus s) { outcome.error = s; });
        EXPECT_TRUE(loading->Blocking()) << "no loading window while buying";
        EXPECT_TRUE(Pump([&] { return outcome.Done(); }));
        Settle();
        EXPECT_FALSE(loading->Blocking()) << "the loading window stayed";
        return outcome;
    }
    // Sets the balance, it does not add: after GiveCoins(400) the wallet holds 400, whatever was
    // there before. The service's database is changed directly, so the balance has to be fetched
    // afterwards or the game would still show the old one.
    void GiveCoins(int64_t coins) {
        database->Transaction([&](vg::store::Connection& c) {
            c.Prepare("UPDATE wallets SET balance = ? WHERE account_id = 1").Bind(1, coins).Run();
        });
        int done = 0;
        manager->FetchRemoteCoinsBalance({}, [&] { ++done; });
        ASSERT_TRUE(Pump([&] { return done == 1; }));
        Settle();
    }
};

TEST_F(PurchaseFixture, ABoughtCharacterIsPaidForOwnedWornStoredAndCelebrated) {
    FetchProfile();
    GiveCoins(400);
    const Outcome outcome = Buy("offer_character_initial_flyer_01");
    ASSERT_TRUE(outcome.succeeded);
    // The character costs 300: 400 - 300 = 100.
    EXPECT_EQ(ServerCoins(), 100);
    // Checked in memory and then in the stored record, since the purchase has to survive a
    // restart.
    EXPECT_EQ(player->GetEquippedCharacter(), "initial_flyer_01");
    EXPECT_EQ(vg::EquipmentController::Load().CurrentCharacterEquipped(), "initial_flyer_01");
    // One entry: the character is put on and announced once, not a second time when the inventory
    // follows.
    EXPECT_EQ(economy.equipped, std::vector<std::string>{"initial_flyer_01"});
    EXPECT_EQ(economy.wallet.back(), (EconomyBus::Wallet{100, false})) << "the confirmed balance, not animated";
    ExpectInStepWithService();
}

TEST_F(PurchaseFixture, ABoughtToolAndABoughtPackLandInTheInventoryAndThePacksBlocksInThePremiumList) {
    FetchProfile();
    GiveCoins(500);
    ASSERT_TRUE(Buy("tool_drill").succeeded);
    // 500 - 200 for the drill leaves 300, and the pack's 100 below leaves 200.
    EXPECT_EQ(ServerCoins(), 300);
    EXPECT_TRUE(player->GetInventory().IsItemOwned("tool_drill", vg::InventoryController::InventoryItemType::Tool));
    // The pickaxe was already owned, and the drill comes after it.
    EXPECT_EQ(player->GetInventory().GetOwnedTools(), (std::vector<vg::ToolKind>{vg::ToolKind::Pickaxe, vg::ToolKind::Drill}));

    // The player gets an older premium block on both sides, in the game's list and in the
    // service's inventory. With it on one side alone, the comparison at the end would fail.
    player->PremiumBlocksListController().RegisterBlocksPurchased({"PremiumBlock_9"});
    database->Transaction([](vg::store::Connection& c) {
        c.Exec("INSERT INTO inventory (account_id, item_id, item_type, acquired_at) VALUES (1, 'PremiumBlock_9', 'BLOCK', 'x')");
    });
    ASSERT_TRUE(Buy("block_pack_01").succeeded);
    EXPECT_EQ(ServerCoins(), 200);
    // The pack's four blocks go to the front in their own order, and the older block 9 moves
    // behind them.
    EXPECT_EQ(player->PremiumBlocksListController().PremiumBlocksList(),
              (std::vector<std::string>{"PremiumBlock_0", "PremiumBlock_1", "PremiumBlock_2", "PremiumBlock_3",
                                        "PremiumBlock_9"}));
    EXPECT_EQ(player->GetEquippedCharacter(), "") << "no character was bought";
    ExpectInStepWithService();
}

// One purchase fails for lack of coins and one for an unknown offer. Both must leave the balance
// at 150 and nobody dressed, and each is announced under its own name.
TEST_F(PurchaseFixture, RefusedPurchasesChangeNothingAnywhere) {
    FetchProfile();
    struct Case {
        const char* offer;
        BrimbleCloudsStatus status;
        const char* announced;
    };
    for (const Case& c : {Case{"offer_character_initial_flyer_01", BrimbleCloudsStatus::InsufficientBalanceError,
                               "InsufficientBalance"},
                          Case{"offer_that_does_not_exist", BrimbleCloudsStatus::OfferNotFoundError, "OfferNotFound"}}) {
        // Cleared for each round, so the count below belongs to this offer alone.
        bus.names.clear();
        const Outcome outcome = Buy(c.offer);
        EXPECT_FALSE(outcome.succeeded) << c.offer;
        EXPECT_EQ(outcome.error, c.status) << c.offer;
        EXPECT_EQ(bus.Count(c.announced), 1) << c.offer;
        EXPECT_EQ(ServerCoins(), 150);
        EXPECT_EQ(player->GetEquippedCharacter(), "");
        ExpectInStepWithService();
    }
    // The balance the player had and the price asked: 150 coins against 300.
    EXPECT_EQ(bus.insufficient, (std::pair<int32_t, int32_t>{150, 300}));
}

// The service finishes the sale but the connection drops before the answer arrives. The game
// reports an error, although the coins are spent, and has to find its way back to the service's
// state.
TEST_F(PurchaseFixture, AnAnswerLostAfterTheServiceTookTheCoinsIsCaughtUpWithByAFreshFetch) {
    FetchProfile();
    GiveCoins(300);
    vg::ServerFault dropped;
    dropped.dropConnection = true;
    // Set after the profile and the coins were fetched, and for the purchase path alone, so the
    // fetches that repair the state still get their answers.
    server.AddFault("/api/economy/v1/user/purchase", dropped);
    const Outcome outcome = Buy("block_pack_02");
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_FALSE(outcome.succeeded);
    // The service sold the pack; the game learns it from the balance and inventory it asks for.
    EXPECT_EQ(ServerCoins(), 120);
    // The test asks for nothing itself: the balance of 300 - 180 = 120 has to come from requests
    // the game makes after the error.
    ASSERT_TRUE(Pump([&] { return player->GetWallet().GetCoinsBalance() == 120; }));
    // Waited for separately, since a matching balance does not show that the inventory has arrived
    // too.
    ASSERT_TRUE(Pump([&] { return AsSet(manager->GetLastUpdatedInventory().Blocks).size() == 4; }));
    Settle();
    ExpectInStepWithService();
}

TEST_F(PurchaseFixture, ALostAnswerToACharacterPurchaseEndsWithTheWornCharacterAndInventoryTheServiceHolds) {
    FetchProfile();
    // The profile lists this character as owned, so the checked update accepts it.
    player->UpdateEquippedCharacter("initial_male_01");
    ASSERT_EQ(player->GetEquippedCharacter(), "initial_male_01");
    GiveCoins(400);
    vg::ServerFault dropped;
    dropped.dropConnection = true;
    server.AddFault("/api/economy/v1/user/purchase", dropped);
    // Cleared after the first character was put on, so that any entry found later must stem from
    // the purchase.
    economy.equipped.clear();
    const Outcome outcome = Buy("offer_character_initial_flyer_01");
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_FALSE(outcome.succeeded);
    // The service sold the flyer; the game catches up through the balance and inventory it asks for.
    EXPECT_EQ(ServerCoins(), 100);
    // Confirms that the service did record the sale, which makes this a lost answer and not a
    // refused purchase.
    ASSERT_TRUE(ServerItems("CHARACTER").count("initial_flyer_01"));
    // Both parts have to be there before comparing, as balance and inventory can arrive in
    // different frames.
    ASSERT_TRUE(Pump([&] {
        return player->GetWallet().GetCoinsBalance() == 100 &&
               player->GetInventory().IsItemOwned("initial_flyer_01",
                                                  vg::InventoryController::InventoryItemType::Character);
    }));
    Settle();
    ExpectInStepWithService();
    // No confirmation came, so nothing was put on: the worn character is still one the service
    // lists for the player, and the bought one can be worn now.
    EXPECT_EQ(player->GetEquippedCharacter(), "initial_male_01");
    EXPECT_TRUE(ServerItems("CHARACTER").count(player->GetEquippedCharacter()));
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(economy.equipped.empty()) << economy.equipped.front();
    // The checked route works now because the fetched inventory contains the character; no second
    // purchase is needed.
    player->UpdateEquippedCharacter("initial_flyer_01");
    EXPECT_EQ(player->GetEquippedCharacter(), "initial_flyer_01");
    EXPECT_EQ(vg::EquipmentController::Load().CurrentCharacterEquipped(), "initial_flyer_01");
}

TEST_F(PurchaseFixture, GoodsTheBoardCannotSellAreRefusedBeforeAnyCoinsMove) {
    FetchProfile();
    // Drops the requests made while loading the profile, so the list below holds what the refused
    // purchases sent.
    server.ClearRequests();
    // A pack without blocks, a pack the board does not list, a tool and a character without an
    // offer on the board.
    vg::BlocksPackSoftCurrencyProduct empty = *products->RetrieveBlocksPackProductById("block_pack_01");
    // `empty` is a copy, so clearing its blocks leaves the database's pack intact for the lookup
    // below.
    empty._blockItems.clear();
    vg::BlocksPackSoftCurrencyProduct unlisted = empty;
    unlisted._offerId = "block_pack_99";
    // Gets its blocks back, so the missing board entry is the one reason left to refuse it.
    unlisted._blockItems = products->RetrieveBlocksPackProductById("block_pack_01")->_blockItems;
    vg::ToolsSoftCurrencyProduct tool;
    tool._remoteOfferId = "tool_pickaxe";
    vg::CharacterSoftCurrencyProduct walker = *products->RetrieveCharacterProductByCharacterId("initial_male_01");
    // False means refused on the spot: no request, no loading window and no callback to wait for.
    EXPECT_FALSE(vg::SoftCurrencyPurchases::BuyBlocksPack(empty));
    EXPECT_FALSE(vg::SoftCurrencyPurchases::BuyBlocksPack(unlisted));
    EXPECT_FALSE(vg::SoftCurrencyPurchases::BuyTool(tool)) << "the pickaxe is given, not sold";
    EXPECT_FALSE(vg::SoftCurrencyPurchases::BuyCharacter(walker)) << "the first character has no offer";
    // Gives a request that was wrongly started the time to show up in the server's list before it
    // is searched.
    Settle();
    for (const auto& request : server.Requests()) EXPECT_NE(request.path, "/api/economy/v1/user/purchase");
    EXPECT_FALSE(loading->Blocking());
    EXPECT_EQ(ServerCoins(), 150);

    // What the board does sell goes through the same door.
    bool bought = false;
    // The positive case keeps the refusals meaningful: the same function accepts a listed tool,
    // and 150 - 120 leaves 30 coins.
    EXPECT_TRUE(vg::SoftCurrencyPurchases::BuyTool(*products->RetrieveToolsProductById("tool_tnt"),
                                                   [&](const auto&) { bought = true; }));
    ASSERT_TRUE(Pump([&] { return bought; }));
    Settle();
    EXPECT_EQ(ServerCoins(), 30);
    ExpectInStepWithService();
}

// The store's pages over the navigation, buying through the hooks the game installs.
using StorePagePurchases = WithWindows<PurchaseFixture>;

// Repeats the refusal one level up: the page is open and its button is pressed, so the purchase
// runs through the installed hook and not through a direct call.
TEST_F(StorePagePurchases, AGoodTheBoardCannotSellIsRefusedAtItsBuyButtonBeforeAnyCoinsMove) {
    FetchProfile();
    const vg::StoreServices& store = vg::StoreServices::Installed();
    ASSERT_TRUE(store.Purchase) << "the game installed no purchase hook";
    struct Case {
        const char* good;
        // Opens the good's page and answers its buy button.
        std::function<engine::Button*()> open;
    };
    // The cases change the fixture's products and those changes stay for the rest of the test.
    // Each returns null if its page did not open, which the loop reports.
    const Case cases[] = {
        {"a pack with no blocks",
         [&]() -> engine::Button* {
             // Emptied before the store is asked for its packs, so the page is opened with the
             // changed product. This time the database's own record is altered, not a copy.
             products->_blocksPackProducts[0]._blockItems.clear();
             auto packs = store.FilteredBlocksPacks();
             EXPECT_EQ(packs.at(0).OfferId, "block_pack_01");
             Open(std::make_shared<vg::BlocksPackDetailWindowIntent>(packs[0], packs));
             auto* page = rt.FindObjectOfType<vg::BlocksPackDetailWindow>();
             return page ? page->_buyButton.Get() : nullptr;
         }},
        {"a tool the board does not list",
         [&]() -> engine::Button* {
             // Copied first and appended afterwards, as push_back may move the vector's elements.
             vg::ToolsSoftCurrencyProduct unlisted = products->_toolsInAppProducts.at(1);
             unlisted._remoteOfferId = "tool_not_on_the_board";
             // The tool now exists among the products but not on the board, so the refusal comes
             // from the missing offer.
             products->_toolsInAppProducts.push_back(unlisted);
             // The page's data is borrowed from a tool that is listed, with just the offer id
             // exchanged.
             vg::StoreToolProduct shown = store.FilteredTools().at(1);
             shown.RemoteOfferId = unlisted._remoteOfferId;
             Open(std::make_shared<vg::ToolsDetailWindowIntent>(shown,
                                                                std::vector<vg::StoreToolProduct>{shown}));
             auto* page = rt.FindObjectOfType<vg::ToolsDetailWindowController>();
             return page ? page->_buyButton.Get() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.good);
        // Cleared before the page opens: whatever the page itself loads is allowed, and the
        // purchase path alone is forbidden.
        server.ClearRequests();
        engine::Button* buy = c.open();
        ASSERT_NE(buy, nullptr);
        buy->onClick.Invoke();
        // Checked straight after the click, before any frame runs, because a started purchase
        // would already be blocking here.
        EXPECT_FALSE(loading->Blocking());
        // Waits for open transfers to finish, so a request still under way cannot slip past the
        // search below.
        ASSERT_TRUE(Pump([] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
        Settle();
        for (const auto& request : server.Requests())
            EXPECT_NE(request.path, "/api/economy/v1/user/purchase");
        EXPECT_EQ(ServerCoins(), 150);
        EXPECT_EQ(player->GetWallet().GetCoinsBalance(), 150);
        // A refusal leaves the button visible; the page must not act as if the good had been
        // bought.
        EXPECT_TRUE(buy->GetEntity().ActiveInHierarchy()) << "the page no longer offers to buy";
        // Closes the page before the next case, so its lookup cannot meet this one.
        nav->CloseAllWindows();
        SettleWindows();
    }
    ExpectInStepWithService();
}

}  // namespace
}  // namespace vgtest
