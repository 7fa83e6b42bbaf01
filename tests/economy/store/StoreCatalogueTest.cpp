// The store's services as the game installs them: the player data answers ownership and keeps
// the worn character and the premium blocks; a good whose generated picture is missing shows a
// plain card, and says so in the log.

#include <gtest/gtest.h>

#include "economy/player/PlayerDataManager.h"
#include "economy/products/SoftCurrencyProducts.h"
#include "scenes/store/StoreCatalogue.h"
#include "tests/economy/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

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

// No bundle is loaded here, so the generated pictures are missing.
TEST_F(StoreCatalogueServices, WithoutTheGeneratedPicturesPlainCardsStandInAndAreLogged) {
    vgtest::LogCapture log;
    CharacterSoftCurrencyProduct character;
    character._id = "initial_flyer_01";
    character._thumbAsset.SetInfoRecord(
        ResourceInfo{"windows/StoreThumb_initial_flyer_01.png", "windows", "StoreThumb_initial_flyer_01.png"});
    const auto thumb = StoreCatalogue::CharacterThumb(character);
    ASSERT_TRUE(thumb && thumb->texture) << "no card at all";
    EXPECT_EQ(thumb->texture->Width(), 32) << "not the plain card";
    EXPECT_EQ(log.Count("[StoreCatalogue] No picture for initial_flyer_01", engine::LogType::Warning), 1);

    const StoreBlockItem block = StoreCatalogue::PremiumBlock("PremiumBlock_2");
    EXPECT_EQ(block.Texture, StoreCatalogue::PremiumAtlas());
    ASSERT_TRUE(block.Icon);
    EXPECT_EQ(log.Count("[StoreCatalogue] No generated look for PremiumBlock_2", engine::LogType::Warning), 1);
}

}  // namespace
}  // namespace vg::testing
