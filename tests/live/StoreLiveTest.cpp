// The coin store in the running game: opened through navigation inside a world, the player
// looks at the characters, buys one with the coins the service's seed grants, wears it, and
// enters another world wearing it. Screenshots of the store tab, the detail window with its
// preview and the world afterwards go to the test's data folder.

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/store/StoreWindowController.h"
#include "economy/store/characters/CharacterDetailWindowController.h"
#include "economy/store/characters/CharacterStoreController.h"
#include "economy/store/tools/ToolsDetailWindowController.h"
#include "economy/store/tools/ToolsStoreController.h"
#include "gameplay/character/CharacterModelController.h"
#include "gameplay/character/CharacterPreviewController.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "server/LocalServer.h"
#include "server/backend/BackendRoutes.h"
#include "server/store/Database.h"
#include "server/store/UserTokens.h"
#include "tests/live/LiveGame.h"

namespace live {
namespace {

constexpr const char* kBought = "initial_jetpack_01";

class LiveStore : public vgtest::GameFixture<> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        database = std::make_unique<vg::store::Database>(backendFolder / "service.db");
        catalogue = vg::BackendCatalogue::Load(std::string(VG_TEST_EMBEDDED_DIR) + "/backend/catalogue.json");
        vg::BackendRoutes::Mount(server, *database, catalogue);
        ASSERT_TRUE(server.Start());
        token = database->Transaction([](vg::store::Connection& c) { return vg::store::UserTokens::Issue(c, 1); });
        vg::BrimbleCloudsManager::ConfiguredRoot() = server.BaseUrl();
        Start(rt, "meadow");
    }
    void TearDown() override {
        Stop(rt);
        vg::BrimbleCloudsManager::ConfiguredRoot().clear();
        server.Stop();
        GameFixture::TearDown();
    }
    // Frames while the replies come in over the network.
    bool StepUntil(int frames, const std::function<bool()>& done) {
        return GameFixture::StepUntil(rt, frames, done, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    }
    void TapOn(engine::Component& widget) { Tap(rt, ScreenCentre(widget)); }
    bool Settled() {
        auto* nav = vg::NavigationManager::Instance();
        auto* loading = vg::LoadingWindowController::Instance();
        return nav && !nav->IsNavigating() && !(loading && loading->Blocking());
    }

    vgtest::TempFolder backendFolder{"live-store"};
    std::unique_ptr<vg::store::Database> database;
    vg::BackendCatalogue catalogue;
    vg::LocalServer server;
    std::string token;
    engine::Runtime rt;
};

TEST_F(LiveStore, ThePlayerBuysACharacterWithTheStartingCoinsAndEntersAWorldWearingIt) {
    ASSERT_NE(WaitForWorld(rt), nullptr);
    auto* manager = vg::BrimbleCloudsManager::Instance();
    ASSERT_TRUE(manager && manager->IsSetUp());
    manager->OnSessionTokenCreated(token);
    const int seed = catalogue.Data()["startingCoins"].get<int>();
    ASSERT_TRUE(StepUntil(3000, [&] {
        return manager->GetLastUpdatedCoinsBalance() == seed && manager->GetLastUpdatedItemBoard().characters.size() == 3;
    }));

    // The store, opened the way the in-game button does.
    auto* nav = vg::NavigationManager::Instance();
    nav->NavigateToNextView(std::make_shared<vg::StoreWindowIntent>(vg::StoreWindowIntent::OriginType::InGame,
                                                                    vg::StoreWindowIntent::TabType::Characters, -1, true),
                            false, false);
    vg::CharacterStoreController* characters = nullptr;
    vg::StoreWindowCharacterListController* list = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] {
        characters = rt.FindObjectOfType<vg::CharacterStoreController>();
        list = characters ? characters->_storeWindowCharacterListController.Get() : nullptr;
        return list && list->Cells().size() == 3 && Settled();
    }));
    // The first visit ever greets the player; its button closes the greeting.
    vg::GenericModalController* greeting = nullptr;
    ASSERT_TRUE(StepUntil(300, [&] { return (greeting = rt.FindObjectOfType<vg::GenericModalController>()) && Settled(); }));
    TapOn(*greeting->_firstButton);
    ASSERT_TRUE(StepUntil(300, [&] { return !rt.FindObjectOfType<vg::GenericModalController>() && Settled(); }));
    Run(rt, 10);
    auto cells = list->Cells();
    // The starting character is owned (worn once the world selection has equipped it).
    EXPECT_NE(cells[0]->Status(), vg::CharacterUiCell::CardCharacterStatus::Price);
    EXPECT_EQ(cells[2]->Status(), vg::CharacterUiCell::CardCharacterStatus::Price);
    EXPECT_TRUE(cells[2]->NewTagShown());
    Screenshot(rt, "store_characters.png");

    // The new character's card opens its page with its model on the stage.
    TapOn(*cells[2]);
    vg::CharacterDetailWindowController* detail = nullptr;
    ASSERT_TRUE(StepUntil(600, [&] {
        detail = rt.FindObjectOfType<vg::CharacterDetailWindowController>();
        return detail && Settled();
    }));
    ASSERT_NE(detail->Current(), nullptr);
    EXPECT_EQ(detail->Current()->Id, kBought);
    auto* preview = detail->_characterPreviewController.Get();
    ASSERT_TRUE(preview && preview->CharacterModel());
    EXPECT_EQ(detail->ShownActionButton(),
              static_cast<int>(vg::CharacterDetailWindowController::CharacterStoreButtonType::Buy));
    Run(rt, 10);
    Screenshot(rt, "character_detail.png");

    // Buying spends the seed's coins and wears the character at once.
    TapOn(*detail->_buttons[0]);
    ASSERT_TRUE(StepUntil(3000, [&] {
        const auto& owned = manager->GetLastUpdatedInventory().Characters;
        return owned && std::count(owned->begin(), owned->end(), kBought) == 1 && Settled() &&
               detail->ShownActionButton() ==
                   static_cast<int>(vg::CharacterDetailWindowController::CharacterStoreButtonType::Equipped);
    }));
    int price = -1;
    for (const auto& offer : catalogue.Data()["offers"])
        if (offer["id"] == "offer_character_initial_jetpack_01") price = offer["priceInCoins"].get<int>();
    ASSERT_GE(price, 0);
    ASSERT_LE(price, seed) << "the seed's coins do not buy the character";
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), seed - price);
    ASSERT_NE(vg::PlayerDataManager::Instance(), nullptr);
    EXPECT_EQ(vg::PlayerDataManager::Instance()->GetEquippedCharacter(), kBought);
    Run(rt, 5);
    EXPECT_FALSE(detail->_tryButton->GetEntity().ActiveSelf()) << "an owned character offers a try-out";
    Screenshot(rt, "character_bought.png");
    auto* model = rt.FindObjectOfType<vg::CharacterModelController>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(StepUntil(60, [&] { return model->CurrentCharacterId() == kBought; }))
        << "the world's character did not change with the purchase";

    // Back to play, then into another world: the player wears what they bought.
    detail->_backButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil(300, [&] { return !rt.FindObjectOfType<vg::CharacterDetailWindowController>() && Settled(); }));
    rt.FindObjectOfType<vg::StoreWindowController>()->_closeButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil(300, [&] { return !nav->HasSomeWindowOnStack() && Settled(); }));
    auto flatland = std::make_shared<vg::WorldSelectionConfig>();
    nav->StartRoutine(vg::DevWorldLauncher::FindWorldConfig("flatland", flatland));
    ASSERT_TRUE(StepUntil(300, [&] { return flatland->Data != nullptr; }));
    nav->NavigateToNextView(std::make_shared<vg::BrimvalePlayerSceneIntent>(flatland, nullptr, false, false), false, false);
    ASSERT_TRUE(StepUntil(600, [&] { return vg::VoxelWorldController::WorldId() == "flatland"; }));
    ASSERT_NE(WaitForWorld(rt), nullptr);
    model = rt.FindObjectOfType<vg::CharacterModelController>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->CurrentCharacterId(), kBought);
    Run(rt, 20);
    Screenshot(rt, "world_wearing_bought_character.png");
}

}  // namespace
}  // namespace live
