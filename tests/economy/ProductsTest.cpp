// The products database: the character list in board order (or the owned characters without a
// board), prices and offers with their not-found values, block pack ownership, the mapper, and
// the tools and packs the service's board lists.

#include "tests/economy/EconomyFixture.h"

namespace vgtest {
namespace {

using vg::ItemStatus;

// Builds a board entry whose offer id follows from the item id: Entry("c3", 30) is offered as
// "offer_c3" for 30 coins. The offer id is written in both places that carry it, so that they
// agree.
vg::BrimbleCloudsStoreCharacterEntry Entry(const std::string& id, int32_t price, const std::string& status = "FOR_SALE") {
    vg::BrimbleCloudsStoreCharacterEntry entry;
    entry.itemId = id;
    entry.offerId = "offer_" + id;
    entry.offerDetails.id = entry.offerId;
    entry.offerDetails.priceInCoins = price;
    entry.offerPriceInCoins = 1;  // never read: the price is the offer's
    entry.itemStatus = status;
    return entry;
}

// A pack is identified by its offer id, with no separate item id. It carries one block, so its
// list of items is not empty.
vg::BrimbleCloudsBlockEntry Pack(const std::string& offerId, int32_t price, const std::string& status) {
    vg::BrimbleCloudsBlockEntry entry;
    entry.offerId = offerId;
    entry.offerDetails.id = offerId;
    entry.offerDetails.priceInCoins = price;
    entry.offerDetails.items = {{"PremiumBlock_0", "BLOCK"}};
    entry.offerStatus = status;
    return entry;
}

// Runs the products database on a hand-made character list. Tests call Configured() first and then
// either send a board or have the database accept the manager's cached one.
class Products : public EconomyFixture {
public:
    // A database configured with the characters `ids` (in that order), started without a board.
    vg::BrimbleProductsDatabase& Configured(const std::vector<std::string>& ids) {
        Settle();  // the database has started (on the fixture's configuration)
        products->_characterInAppProducts.Clear();
        // Every configured character can be drawn (as the walker) unless its id says otherwise.
        const auto walker = characters->RetrieveConfigById("initial_male_01");
        // An id containing "ghost" gets a product below but no configuration here, which makes it
        // known and yet undrawable.
        for (const auto& id : ids)
            if (id.find("ghost") == std::string::npos) characters->_characterConfigsList.push_back({id, walker});
        // Duplicates in `ids` are added on purpose. For {"c1", "c2", "c3", "c1", "ghost"} the
        // first c1 meets an empty list and is marked new, while the second meets three records and
        // is not. This needs the Clear() above and c1 in first place.
        for (const auto& id : ids) {
            vg::CharacterSoftCurrencyProduct product;
            product._id = id;
            // Marks which of two records with one id is kept: only the first is new.
            product._isNew = id != "c1" || products->_characterInAppProducts._unmappedList.empty();
            products->_characterInAppProducts.Add(product);
        }
        return *products;
    }
    // Flattens products to ids, with "*" behind those marked new, so one string comparison checks
    // the order and which duplicate was kept.
    static std::vector<std::string> Ids(const std::vector<const vg::CharacterSoftCurrencyProduct*>& list) {
        std::vector<std::string> ids;
        for (const auto* product : list) ids.push_back(product->Id() + (product->IsNew() ? "*" : ""));
        return ids;
    }
    // Resets the counter before broadcasting, so that storeUpdates afterwards counts the refreshes
    // caused by this board alone.
    void SendBoard(const vg::GetItemBoardResponse& board) {
        economy.storeUpdates = 0;
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsItemBoardUpdated(board));
        Settle();
    }
};

TEST_F(Products, TheCharacterListFollowsTheBoardKeepsFirstsAndIgnoresABoardWithoutCharacters) {
    auto& database = Configured({"c1", "c2", "c3", "c1", "ghost"});
    vg::GetItemBoardResponse board;
    // Each entry tests one rule: c9 is not configured, ghost cannot be drawn, and the second c3
    // repeats an id at another price. c2 is configured but absent from the board, so it must not
    // be listed either.
    board.characters = {Entry("c3", 30), Entry("c9", 90), Entry("ghost", 5), Entry("c1", 10), Entry("c3", 33)};
    SendBoard(board);
    EXPECT_EQ(Ids(database.GetFilteredCharactersList()), (std::vector<std::string>{"c3*", "c1*"}))
        << "board order; unknown, undrawable and repeated entries left out; the first c1 configured wins";
    EXPECT_EQ(economy.storeUpdates, 1);
    // 30, not the 33 of the later entry.
    EXPECT_EQ(database.GetCharacterPrice("c3"), 30) << "the first entry of an id prices it";
    EXPECT_EQ(database.GetCharacterPriceAsString("c1"), "10");
    EXPECT_EQ(database.GetOfferId("c1"), "offer_c1");

    // An empty board must not wipe the list or the prices: the values checked below are still
    // those of the first board.
    SendBoard(vg::GetItemBoardResponse{});
    EXPECT_EQ(economy.storeUpdates, 0) << "a board without characters is ignored";
    EXPECT_EQ(Ids(database.GetFilteredCharactersList()), (std::vector<std::string>{"c3*", "c1*"}));
    EXPECT_EQ(database.GetCharacterPrice("c3"), 30);
}

TEST_F(Products, WithoutBoardCharactersTheOwnedConfiguredCharactersAreListed) {
    auto& database = Configured({"c1", "c2", "c3", "c2", "ghost"});
    // The result is the overlap of owned and configured: zz has no product, ghost has no
    // configuration, c1 and c3 are not owned, and c2 appears once although it was configured
    // twice.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsInventoryCharactersUpdated({"c2", "zz", "ghost"}));
    Settle();
    database.AcceptLastBoard();  // the manager's cached board lists no characters yet
    EXPECT_EQ(Ids(database.GetFilteredCharactersList()), (std::vector<std::string>{"c2*"}));
    // Set inside the callback and checked without running frames in between, which proves the call
    // is made before GetFilteredCharacterProducts returns.
    bool handed = false;
    database.GetFilteredCharacterProducts([&](const auto& list) {
        handed = true;
        EXPECT_EQ(list.size(), 1u);
    });
    EXPECT_TRUE(handed) << "the current list is handed over at once";
}

// The values for "not found" differ by kind, and callers rely on them: "-" for a tool's price
// text, an empty text for a character's, 0 for numeric prices and an empty optional for a pack's
// offer.
TEST_F(Products, PricesAndOffersGiveTheirNotFoundValues) {
    auto& database = Configured({"c1"});
    database.AcceptLastBoard();
    // The cached board of a first start lists nothing.
    EXPECT_EQ(database.GetToolPriceAsString("tool_tnt"), "-");
    // c1 is configured here, so being known is not enough: without a board entry it has no price
    // text.
    EXPECT_EQ(database.GetCharacterPriceAsString("c1"), "");

    vg::GetItemBoardResponse board;
    board.characters = {Entry("c1", 10)};
    board.tools = {Entry("tool_tnt", 120)};
    board.blockPacks = {Pack("pack_sale", 100, "FOR_SALE"), Pack("pack_owned", 80, "OWNED")};
    SendBoard(board);
    // Numeric results go through std::to_string so that one table can hold texts and numbers. All
    // the calls are made while the table is built, against the board sent above.
    struct Case {
        std::string got, expected;
    };
    for (const Case& c : {Case{database.GetToolPriceAsString("tool_tnt"), "120"},
                          Case{database.GetToolPriceAsString("tool_none"), "-"},
                          Case{database.GetCharacterPriceAsString("c_none"), ""},
                          Case{database.GetOfferId("c_none"), ""},
                          Case{std::to_string(database.GetToolPrice("tool_none")), "0"},
                          Case{std::to_string(database.GetCharacterPrice("c_none")), "0"},
                          Case{std::to_string(database.GetBlocksPackPrice("pack_sale")), "100"},
                          Case{std::to_string(database.GetBlocksPackPrice("pack_none")), "0"}})
        EXPECT_EQ(c.got, c.expected);
    EXPECT_TRUE(database.GetBlocksPackOfferDetails("pack_sale").has_value());
    EXPECT_FALSE(database.GetBlocksPackOfferDetails("pack_none").has_value());
    // A pack product fetches its price through its offer id. For an unlisted one the text is "0",
    // not the "-" that a tool gets.
    vg::BlocksPackSoftCurrencyProduct missing;
    missing._offerId = "pack_none";
    EXPECT_EQ(missing.GetPriceAsString(), "0");
}

TEST_F(Products, TheMapperPricesFromTheOfferAndNamesPacksByTheirOffer) {
    vg::GetItemBoardResponse board;
    // The three statuses cover the mapping: OWNED and FOR_SALE are known texts, and any text like
    // the tool's ends as Unknown instead of failing.
    board.characters = {Entry("c1", 10, "OWNED")};
    board.tools = {Entry("t1", 20, "something else")};
    board.blockPacks = {Pack("p1", 30, "FOR_SALE")};
    const vg::StoreItemBoard mapped = vg::StoreItemBoardMapper().MapTo(board);
    ASSERT_EQ(mapped.Characters.size(), 1u);
    // 10 comes from the offer's details; the entry's own price field holds 1 and would show here
    // if it were used.
    EXPECT_EQ(mapped.Characters[0].PriceInCoins(), 10);
    EXPECT_EQ(mapped.Characters[0].GetItemStatus(), ItemStatus::Owned);
    // Entry() does fill in offer details, but the mapper leaves them out for a character; a pack
    // keeps them, as the last check shows.
    EXPECT_FALSE(mapped.Characters[0].OfferDetails().has_value());
    EXPECT_EQ(mapped.Tools[0].GetItemStatus(), ItemStatus::Unknown);
    EXPECT_EQ(mapped.BlocksPacks[0].Id(), "p1");
    EXPECT_EQ(mapped.BlocksPacks[0].OfferId(), "p1");
    EXPECT_EQ(mapped.BlocksPacks[0].PriceInCoins(), 30);
    ASSERT_TRUE(mapped.BlocksPacks[0].OfferDetails().has_value());
}

TEST_F(Products, TheServicesBoardOrdersToolsAndPacksAndMarksABoughtPackOwned) {
    // Loads the profile and board from the local service instead of a hand-made board, so the
    // lists below are in the service's order.
    FetchProfile();
    std::vector<std::string> tools;
    for (const auto* tool : products->GetFilteredToolsInAppProducts()) tools.push_back(tool->RemoteOfferId());
    EXPECT_EQ(tools, (std::vector<std::string>{"tool_pickaxe", "tool_tnt", "tool_drill", "tool_multiblock",
                                               "tool_tnt_futuristic", "tool_robot_hand"}));
    EXPECT_EQ(products->GetFilteredBlocksPackInAppProducts().size(), 2u);
    EXPECT_EQ(Ids(products->GetFilteredCharactersList()),
              (std::vector<std::string>{"initial_male_01", "initial_flyer_01", "initial_jetpack_01*"}));
    // The pointer is taken before the purchase and asked again after the new board, so the product
    // has to stay in place and reflect the board last accepted.
    const auto* pack = products->RetrieveBlocksPackProductById("block_pack_01");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetPriceAsString(), "100");
    EXPECT_FALSE(pack->IsOfferOwned());
    const auto* flyer = products->RetrieveCharacterProductByCharacterId("initial_flyer_01");
    ASSERT_NE(flyer, nullptr);
    ASSERT_NE(flyer->GetCharacterConfigData(), nullptr);
    EXPECT_TRUE(flyer->GetCharacterConfigData()->CanFly());
    EXPECT_EQ(flyer->GetOfferId(), "offer_character_initial_flyer_01");

    bool bought = false;
    // A true result means the purchase was started. Its success arrives later through the
    // callback, so the test pumps frames until then.
    ASSERT_TRUE(vg::SoftCurrencyPurchases::BuyBlocksPack(*pack, [&](const auto&) { bought = true; }));
    ASSERT_TRUE(Pump([&] { return bought; }));
    int fetched = 0;
    // A new board is requested explicitly, because the pack's owned state is read from the board.
    // Settle() then lets the update reach the products before the check.
    manager->FetchItemBoard({}, [&] { ++fetched; });
    ASSERT_TRUE(Pump([&] { return fetched == 1; }));
    Settle();
    EXPECT_TRUE(pack->IsOfferOwned());
    // The other pack must stay for sale, which rules out marking the whole list as owned.
    EXPECT_FALSE(products->RetrieveBlocksPackProductById("block_pack_02")->IsOfferOwned());
}

// A product can exist without a configuration; presenting it must answer false and open nothing,
// not fail on the null configuration.
TEST_F(Products, ACharacterWithoutConfigurationIsNotPresented) {
    vg::CharacterSoftCurrencyProduct ghost;
    ghost._id = "initial_ghost_01";
    EXPECT_EQ(ghost.GetCharacterConfigData(), nullptr);
    EXPECT_FALSE(vg::PurchaseSuccessHandler::ShowCharacterPresentationWindow(ghost, [] {}));
    EXPECT_EQ(characters->RetrieveConfigById("initial_ghost_01"), nullptr);
    EXPECT_EQ(characters->GetAllIds().front(), "initial_male_01") << "the fallback character comes first";
}

}  // namespace
}  // namespace vgtest
