// The running game's economy against a local game backend: the start scene's loot box button
// counts the player's closed box, a tap opens it, the pop-up shows the prize, and collecting it
// counts the coins up at once and then shows the balance the service confirms. A tool bought
// on the way is celebrated with its pop-up.

#include "app/windows/GenericModalController.h"
#include "app/windows/LoadingWindowController.h"
#include "app/windows/SimpleErrorController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/lootbox/LootBoxPopup.h"
#include "economy/lootbox/LootBoxViewController.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/purchase/CharacterPresentationWindow.h"
#include "economy/purchase/SoftCurrencyPurchases.h"
#include "tests/economy/EconomyBus.h"
#include "tests/live/LiveBackendGame.h"

namespace live {
namespace {

// The backend tests on the start scene. Each test hands the session token to the backend manager
// itself, so whatever must hold before a profile arrives has to be checked ahead of that call.
// From then on the server's coins and the client's wallet are compared separately, because the
// client learns of a change later than the server makes it.
class EconomyLive : public LiveBackendGame {
protected:
    // No world: the game stays on its start scene.
    std::string WorldId() const override { return ""; }

    // Null covers both a window that was never built and one that is built but hidden. That lets
    // the same call wait for a window to appear and for it to go away again.
    template <class T>
    T* Shown() {
        T* found = rt.FindObjectOfType<T>();
        return found && found->GetEntity().ActiveInHierarchy() ? found : nullptr;
    }

    // Keeps wallet changes in the order they came, as an amount and a flag, next to the characters
    // that were equipped. It is built with the fixture, before SetUp runs, so a check by index has
    // to clear the list first.
    vgtest::EconomyBus economy;
};

// The coins by number: 150 at the start, less 120 for the TNT leaves 30. The box would have held
// the TNT, now owned, so it pays 60 coins instead and the wallet ends at 90.
TEST_F(EconomyLive, OpeningTheLootBoxShowsItsPrizeAndTheWalletEndsAtTheConfirmedBalance) {
    Run(rt, 10);
    auto* manager = vg::BrimbleCloudsManager::Instance();
    auto* player = vg::PlayerDataManager::Instance();
    auto* button = rt.FindObjectOfType<vg::LootBoxViewController>();
    ASSERT_TRUE(manager && player && button) << "the start scene lacks the backend, the player data or the loot box button";
    auto* badge = button->_badge.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveInHierarchy()) << "a badge before any profile";

    manager->OnSessionTokenCreated(token);
    // Badge and balance are awaited together, as nothing here promises that they change in the
    // same frame.
    ASSERT_TRUE(StepUntil(3000, [&] { return badge->ActiveInHierarchy() && player->GetWallet().GetCoinsBalance() == 150; }))
        << "the starting box never reached the button";
    EXPECT_EQ(button->_badgeText->text, "1");

    // The box's prize is the TNT, which the player buys first: the box gives its coins instead.
    auto* products = vg::BrimbleProductsDatabase::Instance();
    // The product and its price are two lookups and both have to be in place: the purchase
    // dereferences the product, and the sums below count on the price of 120.
    ASSERT_TRUE(StepUntil(600, [&] { return products && products->RetrieveToolsProductById("tool_tnt") &&
                                            products->GetToolPrice("tool_tnt") == 120; }));
    ASSERT_TRUE(vg::SoftCurrencyPurchases::BuyTool(*products->RetrieveToolsProductById("tool_tnt")));
    vg::GenericModalController* modal = nullptr;
    // The lambda assigns the outer pointer while it tests it, so once the wait succeeds modal is
    // the window that was found and needs no second search.
    ASSERT_TRUE(StepUntil(3000, [&] { return (modal = Shown<vg::GenericModalController>()) != nullptr; }))
        << "no pop-up celebrates the tool";
    EXPECT_EQ(modal->_title->text, "New tool!");
    ASSERT_NE(modal->_iconImage.Get(), nullptr);
    EXPECT_NE(modal->_iconImage->sprite, nullptr) << "the pop-up shows no thumbnail of the tool";
    // A sprite alone proves little: with its alpha at zero the picture would be set and still not
    // be seen.
    EXPECT_EQ(modal->_iconImage->color.a, 255);
    Run(rt, 20);
    Screenshot(rt, "economy-tool-bought.png");
    Tap(rt, ScreenCentre(*modal->_firstButton.Get()));
    ASSERT_TRUE(StepUntil(300, [&] { return Shown<vg::GenericModalController>() == nullptr; }));
    // The server is asked at once, the client's wallet is given up to 600 frames to reach the same
    // 30.
    EXPECT_EQ(ServerCoins(), 30);
    ASSERT_TRUE(StepUntil(600, [&] { return player->GetWallet().GetCoinsBalance() == 30; }));

    // Cleared only after the wallet has settled at 30. Any earlier, the entries of the TNT
    // purchase could still come in and stand at index 0, where the box's coins are expected.
    economy.wallet.clear();
    Tap(rt, ScreenCentre(*button->_button.Get()));
    vg::LootBoxPopupController* popup = nullptr;
    ASSERT_TRUE(StepUntil(3000, [&] { return (popup = Shown<vg::LootBoxPopupController>()) != nullptr; }))
        << "no prize pop-up after the tap";
    // Only the amount is looked for, so the wording around it may change without breaking the
    // test.
    EXPECT_NE(popup->_title->text.find("60"), std::string::npos) << popup->_title->text;
    EXPECT_EQ(popup->State(), vg::LootBoxPopupController::PopupState::Start);
    Run(rt, 20);
    Screenshot(rt, "economy-lootbox-closed.png");

    Tap(rt, {640, 360});
    // Read straight after the tap with no further wait: the tap itself has to take the pop-up from
    // Start to OpenLootBox.
    EXPECT_EQ(popup->State(), vg::LootBoxPopupController::PopupState::OpenLootBox);
    ASSERT_TRUE(popup->_confirmationButton->GetEntity().ActiveInHierarchy());
    Run(rt, 20);
    Screenshot(rt, "economy-lootbox-prize.png");
    EXPECT_EQ(player->GetWallet().GetCoinsBalance(), 30) << "coins arrive only when collected";

    Tap(rt, ScreenCentre(*popup->_confirmationButton.Get()));
    // Collecting reports 30 + 60 = 90 twice, first with the flag true as the local count, later
    // with false as the confirmed balance. The last entry is read with back() rather than index 1,
    // so further reports in between do no harm.
    ASSERT_TRUE(StepUntil(3000, [&] { return economy.wallet.size() >= 2; }));
    EXPECT_EQ(economy.wallet[0], (vgtest::EconomyBus::Wallet{90, true})) << "collected coins count up at once";
    EXPECT_EQ(economy.wallet.back(), (vgtest::EconomyBus::Wallet{90, false})) << "then the confirmed balance";
    EXPECT_EQ(ServerCoins(), 90);
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), 90);
    ASSERT_TRUE(StepUntil(600, [&] { return Shown<vg::LootBoxPopupController>() == nullptr && !badge->ActiveInHierarchy(); }))
        << "the pop-up or the badge stayed";
    Run(rt, 20);
    Screenshot(rt, "economy-lootbox-collected.png");

    // With no box left a tap only says so.
    auto* banner = rt.FindObjectOfType<vg::SimpleErrorController>(true);
    // The search passes true to include inactive objects, since the banner stays hidden until it
    // has something to say.
    ASSERT_NE(banner, nullptr);
    // Drops the requests made so far, so that the loop at the end judges only what this tap sends.
    server.ClearRequests();
    Tap(rt, ScreenCentre(*button->_button.Get()));
    ASSERT_TRUE(StepUntil(60, [&] { return banner->GetEntity().ActiveInHierarchy(); })) << "no word of the empty box";
    EXPECT_EQ(banner->_message->text, "No loot box to open right now");
    // A request that should not be sent cannot be waited for, so ten frames are run to let one
    // show up. A log without requests passes too.
    Run(rt, 10);
    for (const auto& request : server.Requests()) EXPECT_EQ(request.path.find("/lootBox/"), std::string::npos) << request.path;
}

// The coins by number: 420 set by hand, less 300 for the character leaves 120, and the pack takes
// 100 more, which leaves 20.
TEST_F(EconomyLive, ABoughtCharacterIsPresentedWornAndTheEquipButtonClosesThePresentation) {
    Run(rt, 10);
    auto* manager = vg::BrimbleCloudsManager::Instance();
    auto* player = vg::PlayerDataManager::Instance();
    auto* products = vg::BrimbleProductsDatabase::Instance();
    ASSERT_TRUE(manager && player && products);
    manager->OnSessionTokenCreated(token);
    ASSERT_TRUE(StepUntil(3000, [&] { return player->GetWallet().GetCoinsBalance() == 150 &&
                                            products->GetCharacterPrice("initial_flyer_01") == 300; }));
    // Written straight into the database, since the starting 150 would not pay the price of 300.
    // No frame runs before the purchase, so the client still believes in 150 when BuyCharacter is
    // called and has to accept it all the same.
    database->Transaction([](vg::store::Connection& c) { c.Exec("UPDATE wallets SET balance = 420 WHERE account_id = 1"); });
    const auto* flyer = products->RetrieveCharacterProductByCharacterId("initial_flyer_01");
    ASSERT_NE(flyer, nullptr);
    ASSERT_TRUE(vg::SoftCurrencyPurchases::BuyCharacter(*flyer));
    vg::CharacterPresentationWindowController* window = nullptr;
    ASSERT_TRUE(StepUntil(3000, [&] { return (window = Shown<vg::CharacterPresentationWindowController>()) != nullptr; }))
        << "no presentation of the bought character";
    EXPECT_EQ(window->_buttonText->text, "Equip");
    // Held as a Ref and not as a plain pointer: it reads as null once the entity is destroyed,
    // which the check after the window has closed relies on.
    engine::Ref<engine::Entity> stage = window->Stage();
    ASSERT_NE(stage.Get(), nullptr) << "the character has no stage to stand on";
    ASSERT_NE(stage->GetComponentInChildren<engine::Camera>(), nullptr);
    EXPECT_NE(window->_characterPreviewController->CharacterModel(), nullptr) << "no character on the stage";
    // The character is already worn here, before the button is tapped; for this window the tap
    // only has to close it.
    EXPECT_EQ(player->GetEquippedCharacter(), "initial_flyer_01");
    EXPECT_EQ(economy.equipped, std::vector<std::string>{"initial_flyer_01"});
    ASSERT_TRUE(StepUntil(600, [&] { return player->GetWallet().GetCoinsBalance() == 120; }));
    EXPECT_EQ(ServerCoins(), 120);
    Run(rt, 20);
    Screenshot(rt, "economy-character-presented.png");
    Tap(rt, ScreenCentre(*window->_actionButton.Get()));
    EXPECT_TRUE(StepUntil(300, [&] { return Shown<vg::CharacterPresentationWindowController>() == nullptr; }))
        << "the equip button left the presentation open";
    EXPECT_EQ(stage.Get(), nullptr) << "the stage outlived its window";

    // A block pack next: its pop-up names the pack, and its blocks lead the premium list.
    ASSERT_TRUE(vg::SoftCurrencyPurchases::BuyBlocksPack(*products->RetrieveBlocksPackProductById("block_pack_01")));
    vg::GenericModalController* modal = nullptr;
    ASSERT_TRUE(StepUntil(3000, [&] { return (modal = Shown<vg::GenericModalController>()) != nullptr; }));
    EXPECT_EQ(modal->_text->text, "The blocks of Castle Pack are yours to build with.");
    // The whole list is compared, order included, so a missing, extra or misplaced block fails.
    EXPECT_EQ(player->PremiumBlocksListController().PremiumBlocksList(),
              (std::vector<std::string>{"PremiumBlock_0", "PremiumBlock_1", "PremiumBlock_2", "PremiumBlock_3"}));
    EXPECT_EQ(ServerCoins(), 20);
    Run(rt, 20);
    Screenshot(rt, "economy-pack-bought.png");
    Tap(rt, ScreenCentre(*modal->_firstButton.Get()));
    EXPECT_TRUE(StepUntil(300, [&] { return Shown<vg::GenericModalController>() == nullptr; }));
}

TEST_F(EconomyLive, ACharacterPrizeIsShownInThePopUpAndThenPresented) {
    Run(rt, 10);
    auto* manager = vg::BrimbleCloudsManager::Instance();
    auto* player = vg::PlayerDataManager::Instance();
    auto* button = rt.FindObjectOfType<vg::LootBoxViewController>();
    ASSERT_TRUE(manager && player && button);
    manager->OnSessionTokenCreated(token);
    // The closed box showing up in the client means that its row exists, so the update below has
    // something to change.
    ASSERT_TRUE(StepUntil(3000, [&] { return player->GetNumberOfClosedLootBoxes() == 1; }));
    // The starting box holds the flying character this time.
    database->Transaction([](vg::store::Connection& c) {
        // There is no WHERE clause, so all boxes in the test's database get this prize. The client
        // is not told; the pop-up's title shows that the prize is read when the box is opened.
        c.Exec(R"(UPDATE loot_boxes SET prize = '{"itemId":"initial_flyer_01","itemType":"CHARACTER","coinAmount":0,"type":"ITEM"}')");
    });
    Tap(rt, ScreenCentre(*button->_button.Get()));
    vg::LootBoxPopupController* popup = nullptr;
    ASSERT_TRUE(StepUntil(3000, [&] { return (popup = Shown<vg::LootBoxPopupController>()) != nullptr; }));
    EXPECT_EQ(popup->_title->text, "You won a new character!");
    Tap(rt, {640, 360});
    ASSERT_EQ(popup->State(), vg::LootBoxPopupController::PopupState::OpenLootBox);
    Run(rt, 5);  // the prize's layout is placed
    Tap(rt, ScreenCentre(*popup->_confirmationButton.Get()));
    vg::CharacterPresentationWindowController* window = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] { return (window = Shown<vg::CharacterPresentationWindowController>()) != nullptr; }))
        << "the prize character is not presented";
    // A prize is offered with "Collect", where a bought character has "Equip" on the same button.
    EXPECT_EQ(window->_buttonText->text, "Collect");
    EXPECT_EQ(Shown<vg::LootBoxPopupController>(), nullptr);
    // The presentation may open before the inventory has heard of the prize, hence a wait of its
    // own.
    ASSERT_TRUE(StepUntil(600, [&] {
        return player->GetInventory().IsItemOwned("initial_flyer_01", vg::InventoryController::InventoryItemType::Character);
    })) << "the inventory never learnt of the prize";
    Run(rt, 20);
    Screenshot(rt, "economy-lootbox-character.png");
    Tap(rt, ScreenCentre(*window->_actionButton.Get()));
    EXPECT_TRUE(StepUntil(300, [&] { return Shown<vg::CharacterPresentationWindowController>() == nullptr; }));
    EXPECT_EQ(ServerCoins(), 150) << "a character prize costs nothing";
}

}  // namespace
}  // namespace live
