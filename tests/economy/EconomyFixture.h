#pragma once
// The backend fixture's manager and local service, with the game's economy beside it as the
// start-up builds it: the player data, the character and products databases with the shipped
// goods, the purchase celebrations and the confirmed-purchase step. Also reads of the
// service's own database, to hold the game's state against.

#include <set>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/products/CharacterDatabase.h"
#include "economy/purchase/PurchaseSuccessHandler.h"
#include "economy/purchase/SoftCurrencyPurchases.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "scenes/economy/EconomyScenes.h"
#include "tests/backend/BackendFixture.h"
#include "tests/economy/EconomyBus.h"

namespace vgtest {

class EconomyFixture : public BackendFixture {
public:
    void SetUp() override {
        BackendFixture::SetUp();
        vg::CharacterContent::Register(rt);
        player = engine::Entity::Create("PlayerDataManager")->AddComponent<vg::PlayerDataManager>();
        player->Setup();
        characters = engine::Entity::Create("CharacterDatabase")->AddComponent<vg::CharacterDatabase>();
        vg::ProductsContent::Configure(*characters);
        products = engine::Entity::Create("BrimbleProductsDatabase")->AddComponent<vg::BrimbleProductsDatabase>();
        vg::ProductsContent::Configure(*products);
        manager->_onOfferPurchased = vg::SoftCurrencyPurchases::ProcessPurchasedOffer;
    }
    void TearDown() override {
        BackendFixture::TearDown();
        vg::CharacterCatalogue::Clear();
    }

    // The start-up fetch of a signed-in player, waited for.
    void FetchProfile() {
        int done = 0;
        manager->FetchRemoteCoinsBalance({}, [&] { ++done; });
        manager->FetchRemoteInventory([&] { ++done; });
        manager->FetchItemBoard({}, [&] { ++done; });
        manager->FetchRemoteLootBoxes([&](const auto&) { ++done; });
        ASSERT_TRUE(Pump([&] { return done == 4; }));
        Settle();
    }

    std::set<std::string> ServerItems(const std::string& type, int64_t account = 1) {
        return database->Transaction([&](vg::store::Connection& c) {
            auto q = c.Prepare("SELECT item_id FROM inventory WHERE account_id = ? AND item_type = ?");
            q.Bind(1, account).Bind(2, type);
            std::set<std::string> ids;
            while (q.Step()) ids.insert(q.Text(0));
            return ids;
        });
    }
    static std::set<std::string> AsSet(const std::optional<std::vector<std::string>>& list) {
        return list ? std::set<std::string>(list->begin(), list->end()) : std::set<std::string>();
    }
    // The game's wallet and inventory hold what the service's database holds.
    void ExpectInStepWithService() {
        EXPECT_EQ(player->GetWallet().GetCoinsBalance(), ServerCoins());
        EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), ServerCoins());
        const auto& cached = manager->GetLastUpdatedInventory();
        EXPECT_EQ(AsSet(cached.Tools), ServerItems("TOOL"));
        EXPECT_EQ(AsSet(cached.Characters), ServerItems("CHARACTER"));
        EXPECT_EQ(AsSet(cached.Blocks), ServerItems("BLOCK"));
        for (const auto& id : ServerItems("CHARACTER"))
            EXPECT_TRUE(player->GetInventory().IsItemOwned(id, vg::InventoryController::InventoryItemType::Character))
                << id;
        for (const auto& id : ServerItems("TOOL"))
            EXPECT_TRUE(player->GetInventory().IsItemOwned(id, vg::InventoryController::InventoryItemType::Tool)) << id;
        const auto premium = player->PremiumBlocksListController().PremiumBlocksList();
        EXPECT_EQ(std::set<std::string>(premium.begin(), premium.end()), ServerItems("BLOCK"));
    }

    vg::PlayerDataManager* player = nullptr;
    vg::CharacterDatabase* characters = nullptr;
    vg::BrimbleProductsDatabase* products = nullptr;
    EconomyBus economy;
};

// The economy beside the shell's navigation, on a 1280 x 720 screen over the test scene: the
// store's pages and the celebrations open as windows.
template <class Economy>
class WithWindows : public Economy {
public:
    void SetUp() override {
        Economy::SetUp();
        engine::Screen::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install(this->rt);
        engine::UiSystem::Install(this->rt);
        this->rt.Instantiate(vg::ShellScenes::NavigationRoot);
        nav = vg::NavigationManager::Instance();
        ASSERT_NE(nav, nullptr);
        nav->NavigateToNextView(std::make_shared<vg::TestSceneIntent>(0), true, false);
        SettleWindows();
    }
    void TearDown() override {
        Economy::TearDown();
        engine::UiSystem::Uninstall(this->rt);
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    void Open(std::shared_ptr<vg::NavigationIntent> view) {
        nav->NavigateToNextView(std::move(view), false, false);
        SettleWindows();
    }
    // Frames until no navigation runs, and a few more.
    void SettleWindows() {
        ASSERT_TRUE(this->Pump([&] { return !nav->IsNavigating(); }));
        this->Settle();
    }
    vg::NavigationManager* nav = nullptr;
};

}  // namespace vgtest
