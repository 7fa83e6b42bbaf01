// The player data on its own: wallet, inventory, equipment, premium blocks, the welcome flag and
// sign-out, fed by the backend's bus messages and read back from the stored settings.

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "economy/player/PlayerDataManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "tests/economy/EconomyBus.h"
#include "tests/support/TempFolder.h"

namespace vgtest {
namespace {

using Kind = vg::InventoryController::InventoryItemType;

// The members are built in declaration order and destroyed in reverse, so the bus recorder goes
// before the runtime, and the folder outlives both. GoogleTest makes a new fixture for each test,
// so no wallet, inventory or frame count carries over from one test to the next.
class PlayerData : public ::testing::Test {
protected:
    // Runs once the members are constructed, so the folder's path is valid here. It also runs
    // before the test body, which lets a test write stored records first and create the manager
    // afterwards.
    void SetUp() override { engine::Settings::UseFolder(folder.Path()); }
    void TearDown() override { engine::Settings::UseFolder(""); }

    // Steps the runtime before handing the component out, so that its start-up has run by the time
    // a test reads it. The entity holds the component; the caller gets a plain reference. Records
    // that should be read at start must be in the settings before this call.
    vg::PlayerDataManager& Make() {
        auto* entity = engine::Entity::Create("PlayerDataManager");
        auto* made = entity->AddComponent<vg::PlayerDataManager>();
        Step();
        return *made;
    }
    // Three frames of 1/60 s, 0.05 s of game time, unless the caller asks for another number.
    void Step(int frames = 3) {
        for (int i = 0; i < frames; ++i) rt.Step(1 / 60.f);
    }
    // Takes the message by value, moves it into the broadcaster and then runs frames, so the
    // expectations after a Send see the state once the listeners have had time to react.
    template <class T>
    void Send(T message) {
        vg::MessageBroadcaster::Instance().BroadcastMessage(std::move(message));
        Step();
    }
    TempFolder folder{"player-data"};
    engine::Runtime rt;
    EconomyBus bus;
};

// Covers three ways to change the balance: a confirmed total from the backend, a local amount
// added to it, and a local total that replaces it. The flag passed with the two local calls comes
// back as the second field of the recorded announcement.
TEST_F(PlayerData, TheWalletTakesConfirmedBalancesQuietlyAndGrantsWithTheAnimation) {
    auto& data = Make();
    Send(vg::BrimbleCloudsUpdatedCoinsBalanceMessage(120));
    EXPECT_EQ(data.GetWallet().GetCoinsBalance(), 120);
    data.GetWallet().ForceLocalCoinsEarnedValue(30, true);
    Step();
    data.GetWallet().ForceLocalCoinsNewValue(75, false);
    Step();
    // 120 is the confirmed total, 150 is 120 + 30 earned, and 75 replaces the sum instead of
    // adding to it. Comparing the whole list also shows that each change was announced once and in
    // order.
    const std::vector<EconomyBus::Wallet> expected{{120, false}, {150, true}, {75, false}};
    EXPECT_EQ(bus.wallet, expected);
}

TEST_F(PlayerData, CoinGrantsSaturateInsteadOfWrappingRound) {
    auto& wallet = Make().GetWallet();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The starting balance is forced before each grant, so a row does not depend on the result of
    // the row before it.
    struct Case {
        int32_t start, earned, expected;
    };
    // The first three rows would leave the int32 range, which is undefined for signed addition,
    // and must stop at the limit. The last two stay inside it and must be exact: 10 - 4 = 6, and
    // -10 + kMax = kMax - 10, so a large grant alone is no reason to clamp.
    for (const Case& c : {Case{kMax - 5, 100, kMax}, Case{kMax, kMax, kMax}, Case{kMin + 5, -100, kMin},
                          Case{10, -4, 6}, Case{-10, kMax, kMax - 10}}) {
        wallet.ForceLocalCoinsNewValue(c.start, false);
        wallet.ForceLocalCoinsEarnedValue(c.earned, true);
        EXPECT_EQ(wallet.GetCoinsBalance(), c.expected) << c.start << " + " << c.earned;
    }
}

TEST_F(PlayerData, TheInventoryAnswersByKindAndAbsentListsOwnNothing) {
    auto& data = Make();
    auto& inventory = data.GetInventory();
    // Before the backend has sent a list, a question about ownership answers false for every kind
    // here and does not throw.
    for (Kind kind : {Kind::Character, Kind::CharacterSkin, Kind::Tool, Kind::Map, Kind::Block, Kind::All})
        EXPECT_FALSE(inventory.IsItemOwned("anything", kind));
    EXPECT_TRUE(inventory.GetOwnedToolsId().empty());
    // The characters are an optional: no list received yet can be told apart from a list that is
    // empty.
    EXPECT_FALSE(inventory.GetCharacters().has_value());

    // The five lists arrive as separate messages, and each fills its own kind without touching the
    // others.
    Send(vg::BrimbleCloudsInventoryCharactersUpdated({"c1", "c2"}));
    Send(vg::BrimbleCloudsInventoryCharacterSkinsUpdated({"s1"}));
    Send(vg::BrimbleCloudsInventoryToolsUpdated({"t1", "t2"}));
    Send(vg::BrimbleCloudsInventoryMapsUpdated({"m1"}));
    Send(vg::BrimbleCloudsInventoryBlocksUpdated({"b1"}));
    EXPECT_EQ(bus.storeUpdates, 1) << "only the characters tell the store to refresh";

    struct Case {
        const char* id;
        Kind kind;
        bool owned;
    };
    // An id counts just within its own kind, so "c1" is owned as a character and not as a tool.
    // Kind::All searches characters, skins, maps and tools but leaves blocks out: "b1" is owned as
    // a block and yet not found under All.
    for (const Case& c : {Case{"c1", Kind::Character, true}, Case{"c1", Kind::Tool, false},
                          Case{"s1", Kind::CharacterSkin, true}, Case{"t2", Kind::Tool, true},
                          Case{"m1", Kind::Map, true}, Case{"b1", Kind::Block, true}, Case{"c2", Kind::All, true},
                          Case{"s1", Kind::All, true}, Case{"m1", Kind::All, true}, Case{"t1", Kind::All, true},
                          Case{"b1", Kind::All, false}, Case{"zz", Kind::All, false}})
        EXPECT_EQ(inventory.IsItemOwned(c.id, c.kind), c.owned) << c.id << " as " << int(c.kind);
    // A value outside the enumeration is an error for the caller to see, not a plain "not owned".
    EXPECT_THROW(inventory.IsItemOwned("c1", static_cast<Kind>(9)), std::out_of_range);
    EXPECT_EQ(inventory.GetOwnedToolsId(), (std::vector<std::string>{"t1", "t2"}));

    // A later list replaces the earlier one.
    Send(vg::BrimbleCloudsInventoryToolsUpdated({"t3"}));
    // Ownership can shrink: after {"t1", "t2"} comes {"t3"}, and "t1" is gone because lists are
    // not merged.
    EXPECT_FALSE(inventory.IsItemOwned("t1", Kind::Tool));
    EXPECT_TRUE(inventory.IsItemOwned("t3", Kind::Tool));
}

TEST_F(PlayerData, BackendItemKindsMapToLocalOnesAndMapPassesAreRefused) {
    using vg::ItemType;
    using C = vg::InventoryController;
    EXPECT_EQ(C::RemoteToLocalItemType(ItemType::Character), Kind::Character);
    EXPECT_EQ(C::RemoteToLocalItemType(ItemType::CharacterSkin), Kind::CharacterSkin);
    EXPECT_EQ(C::RemoteToLocalItemType(ItemType::Map), Kind::Map);
    EXPECT_EQ(C::RemoteToLocalItemType(ItemType::Tool), Kind::Tool);
    // An unknown kind from the backend is accepted and widened to All, unlike the values below,
    // which throw.
    EXPECT_EQ(C::RemoteToLocalItemType(ItemType::Unknown), Kind::All);
    EXPECT_EQ(C::RemoteToLocalItemType(ItemType::Block), Kind::Block);
    for (int bad : {3, 7, 40}) {
        try {
            C::RemoteToLocalItemType(static_cast<ItemType>(bad));
            // Reached when nothing was thrown; without it, a value mapped silently would pass the
            // test.
            ADD_FAILURE() << bad << " was mapped";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "itemType");
        }
    }
}

// Follows one character through the three routes: the checked update, the forced one after a
// purchase, and the trial. The recorder collects what was announced, while the settings show what
// would survive a restart.
TEST_F(PlayerData, EquippingNeedsOwnershipABoughtCharacterDoesNotAndATrialIsNeverStored) {
    auto& data = Make();
    EXPECT_EQ(data.GetEquippedCharacter(), "");
    Send(vg::BrimbleCloudsInventoryCharactersUpdated({"initial_male_01", "initial_flyer_01"}));

    // The jetpack character is missing from the list just sent, so the request is dropped: nothing
    // worn, nothing announced and no key written.
    data.UpdateEquippedCharacter("initial_jetpack_01");
    Step();
    EXPECT_EQ(data.GetEquippedCharacter(), "");
    EXPECT_TRUE(bus.equipped.empty()) << "a character not owned is not worn";
    EXPECT_FALSE(engine::Settings::HasKey(vg::EquipmentController::EquipmentControllerKey));

    // Skips the ownership check, because the inventory here still lacks the character when it is
    // put on. This route also writes the stored record.
    data.ForceUpdateEquippedCharacterAfterSuccessBuy("initial_jetpack_01");
    Step();
    EXPECT_EQ(data.GetEquippedCharacter(), "initial_jetpack_01");
    EXPECT_EQ(engine::Settings::GetString(vg::EquipmentController::EquipmentControllerKey),
              R"({"_currentCharacterEquipped":"initial_jetpack_01"})");

    // The trial has its own value: the worn character and the stored record both stay on the
    // jetpack.
    data.UpdateTrialEquippedCharacter("initial_flyer_01");
    Step();
    EXPECT_EQ(data.GetTrialEquippedCharacter(), "initial_flyer_01");
    EXPECT_EQ(data.GetEquippedCharacter(), "initial_jetpack_01");
    EXPECT_EQ(engine::Settings::GetString(vg::EquipmentController::EquipmentControllerKey),
              R"({"_currentCharacterEquipped":"initial_jetpack_01"})");

    data.EquipDefaultCharacter();
    Step();
    EXPECT_EQ(data.GetEquippedCharacter(), "initial_male_01");
    // The trial is announced in the same way as a real change, so listeners see three ids although
    // two were worn for real.
    EXPECT_EQ(bus.equipped, (std::vector<std::string>{"initial_jetpack_01", "initial_flyer_01", "initial_male_01"}));
}

TEST_F(PlayerData, ANewStartReadsTheStoredRecordsAndTheTrialStartsAsTheWornCharacter) {
    // Both records are written before Make(), since the manager reads them while it starts.
    engine::Settings::SetString(vg::EquipmentController::EquipmentControllerKey,
                                R"({"_currentCharacterEquipped":"initial_flyer_01"})");
    engine::Settings::SetString(vg::PremiumBlocksController::PremiumBlocksControllerKey,
                                R"({"_premiumBlocksList":["b2","b1"]})");
    auto& data = Make();
    EXPECT_EQ(data.GetEquippedCharacter(), "initial_flyer_01");
    EXPECT_EQ(data.GetTrialEquippedCharacter(), "initial_flyer_01");
    // The stored order is kept, not sorted: "b2" stays ahead of "b1".
    EXPECT_EQ(data.PremiumBlocksListController().PremiumBlocksList(), (std::vector<std::string>{"b2", "b1"}));
}

TEST_F(PlayerData, UnreadableStoredRecordsFallBackToTheDefaults) {
    // Damaged text, valid JSON that is no object, a member of the wrong type and a missing member
    // all have to end in the default without an exception. Load() reads the settings itself, so no
    // manager is needed.
    for (const char* stored : {"{\"_currentCharacterEquipped\": [trunc", "not json", "42", "[]",
                               R"({"_currentCharacterEquipped": 7})", R"({"other": "x"})"}) {
        engine::Settings::SetString(vg::EquipmentController::EquipmentControllerKey, stored);
        EXPECT_EQ(vg::EquipmentController::Load().CurrentCharacterEquipped(), "") << stored;
    }
    for (const char* stored : {"{\"_premiumBlocksList\": [\"a\"", "null", R"({"_premiumBlocksList": "a"})"}) {
        engine::Settings::SetString(vg::PremiumBlocksController::PremiumBlocksControllerKey, stored);
        EXPECT_TRUE(vg::PremiumBlocksController::Load().PremiumBlocksList().empty()) << stored;
    }
    // One bad element does not cost the list: the number 3 is skipped and its neighbours keep
    // their order.
    engine::Settings::SetString(vg::PremiumBlocksController::PremiumBlocksControllerKey,
                                R"({"_premiumBlocksList": ["a", 3, "b"]})");
    EXPECT_EQ(vg::PremiumBlocksController::Load().PremiumBlocksList(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PlayerData, BoughtBlocksGoToTheFrontInOrderAndAreStored) {
    auto& blocks = Make().PremiumBlocksListController();
    EXPECT_TRUE(blocks.PremiumBlocksList().empty());
    blocks.RegisterBlocksPurchased({"c"});
    // A batch goes in front as a whole and keeps its inner order: {"a", "b"} before {"c"} gives a,
    // b, c.
    blocks.RegisterBlocksPurchased({"a", "b"});
    EXPECT_EQ(blocks.PremiumBlocksList(), (std::vector<std::string>{"a", "b", "c"}));
    // Parsed before comparing, so the check rests on the values and not on the spacing of the
    // stored text.
    const auto stored = nlohmann::json::parse(
        engine::Settings::GetString(vg::PremiumBlocksController::PremiumBlocksControllerKey));
    EXPECT_EQ(stored["_premiumBlocksList"], nlohmann::json({"a", "b", "c"}));
    // Bought again (or registered by two paths of one purchase): moved to the front, not doubled.
    blocks.RegisterBlocksPurchased({"c", "a"});
    EXPECT_EQ(blocks.PremiumBlocksList(), (std::vector<std::string>{"c", "a", "b"}));
    blocks.ClearPremiumBlocks();
    EXPECT_TRUE(blocks.PremiumBlocksList().empty());
    // Clearing writes an empty list; the key itself stays in the settings.
    EXPECT_EQ(engine::Settings::GetString(vg::PremiumBlocksController::PremiumBlocksControllerKey),
              R"({"_premiumBlocksList":[]})");
}

TEST_F(PlayerData, SignOutForgetsTheWornCharacterTheWelcomeFlagAndThePremiumBlocksAlsoOnDisk) {
    auto& data = Make();
    EXPECT_FALSE(data.HasPassedWelcomeScreen());
    data.SetPlayerHasPassedWelcomeScreen();
    EXPECT_TRUE(data.HasPassedWelcomeScreen());
    // The forced route is used because no inventory was sent, so the checked update would refuse
    // the character.
    data.ForceUpdateEquippedCharacterAfterSuccessBuy("initial_flyer_01");
    data.PremiumBlocksListController().RegisterBlocksPurchased({"b1"});
    Send(vg::BrimbleCloudsUpdatedCoinsBalanceMessage(90));

    data.SignOut();
    EXPECT_EQ(data.GetEquippedCharacter(), "");
    EXPECT_FALSE(data.HasPassedWelcomeScreen());
    EXPECT_TRUE(data.PremiumBlocksListController().PremiumBlocksList().empty());
    EXPECT_EQ(data.GetWallet().GetCoinsBalance(), 90) << "the wallet follows the backend, not the sign-out";

    // What a restart reads from disk.
    engine::Settings::UseFolder(folder.Path());
    // The flag's key is removed altogether, whereas the other two are checked through what Load()
    // makes of their records.
    EXPECT_FALSE(engine::Settings::HasKey(vg::PlayerDataManager::HasPassedWelcomeScreenKey));
    EXPECT_EQ(vg::EquipmentController::Load().CurrentCharacterEquipped(), "");
    EXPECT_TRUE(vg::PremiumBlocksController::Load().PremiumBlocksList().empty());

    // The same manager stays usable after signing out, and the flag can be set again for the next
    // player.
    data.SetPlayerHasPassedWelcomeScreen();
    EXPECT_TRUE(data.HasPassedWelcomeScreen());
}

}  // namespace
}  // namespace vgtest
