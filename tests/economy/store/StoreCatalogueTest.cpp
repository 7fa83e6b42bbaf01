// The store's services as the game installs them: the player data answers ownership and keeps
// the worn character and the premium blocks.

#include <gtest/gtest.h>

#include "economy/player/PlayerDataManager.h"
#include "scenes/store/StoreCatalogue.h"
#include "tests/economy/store/StoreFixture.h"

namespace vg::testing {
namespace {

class StoreCatalogueServices : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Entity::Create("PlayerDataManager")->AddComponent<PlayerDataManager>()->Setup();
        StoreCatalogue::Install();
    }
};

TEST_F(StoreCatalogueServices, APacksBlocksAreRegisteredOnceWhoeverRegistersThemFirst) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    ASSERT_NE(player, nullptr);
    player->PremiumBlocksListController().RegisterBlocksPurchased({"b9"});
    // The purchase's own follow-up registered the pack, then the pack's page does.
    player->PremiumBlocksListController().RegisterBlocksPurchased({"b1", "b2"});
    StoreServices::Installed().RegisterBlocksPurchased({"b1", "b2"});
    EXPECT_EQ(player->PremiumBlocksListController().PremiumBlocksList(), (std::vector<std::string>{"b1", "b2", "b9"}));
    StoreServices::Installed().RegisterBlocksPurchased({"b3", "b4", "b3"});
    EXPECT_EQ(player->PremiumBlocksListController().PremiumBlocksList(),
              (std::vector<std::string>{"b3", "b4", "b1", "b2", "b9"}));
}

TEST_F(StoreCatalogueServices, EquippingGoesThroughThePlayerData) {
    StoreServices& s = StoreServices::Installed();
    EXPECT_FALSE(s.IsCharacterOwned("initial_flyer_01"));
    s.UpdateEquippedCharacter("initial_flyer_01");
    EXPECT_NE(s.EquippedCharacter(), "initial_flyer_01") << "a character not owned was worn";
    s.ForceEquipAfterSuccessBuy("initial_flyer_01");
    EXPECT_EQ(s.EquippedCharacter(), "initial_flyer_01");
    s.UpdateTrialEquippedCharacter("initial_jetpack_01");
    EXPECT_EQ(PlayerDataManager::Instance()->GetTrialEquippedCharacter(), "initial_jetpack_01");
    EXPECT_EQ(s.EquippedCharacter(), "initial_flyer_01");
}

}  // namespace
}  // namespace vg::testing
