#pragma once
// The player's economy state between backend fetches: the coin wallet, what the player owns,
// the worn character (and the one tried on in a try-out world), the bought premium blocks, the
// closed loot boxes, and whether the welcome screen was passed. Everything that shows or spends
// coins, checks ownership or asks which character to show reads it here. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "economy/player/EquipmentController.h"
#include "economy/player/InventoryController.h"
#include "economy/player/LootBoxesController.h"
#include "economy/player/PremiumBlocksController.h"
#include "economy/player/WalletController.h"
#include "engine/core/SceneSingleton.h"

namespace vg {

class PlayerDataManager : public SceneSingleton<PlayerDataManager> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Modules.PlayerData.PlayerDataManager";
    static constexpr const char* DefaultCharacterID = "initial_male_01";
    static constexpr const char* HasPassedWelcomeScreenKey = "PlayerDataManager_HasPassedWelcomeScreen";

    // Makes the controllers from the backend cache and the stored settings; runs once (when the
    // object starts at the latest, or at the first use before that).
    void Setup();

    WalletController& GetWallet();
    InventoryController& GetInventory();
    PremiumBlocksController& PremiumBlocksListController();

    const std::string& GetEquippedCharacter();
    const std::string& GetTrialEquippedCharacter();
    void EquipDefaultCharacter();
    // Worn only when the inventory owns the character.
    void UpdateEquippedCharacter(const std::string& characterId);
    // A character just bought: worn without the ownership test.
    void ForceUpdateEquippedCharacterAfterSuccessBuy(const std::string& characterId);
    // The try-out character: announced, never stored.
    void UpdateTrialEquippedCharacter(const std::string& characterId);

    int32_t GetNumberOfClosedLootBoxes();
    void TryToOpenNextClosedLootBox(const std::function<void()>& noLootBoxCallback);
    LootBoxesController& GetLootBoxes();

    bool HasPassedWelcomeScreen() const;
    void SetPlayerHasPassedWelcomeScreen();

    // Forgets what belongs to the account that signs out: the worn character (also the stored
    // one), the welcome flag and the premium blocks. Wallet, inventory and loot boxes follow the
    // backend's next answers.
    void SignOut();

    // The worn character of the running game's player data ("" when there is none).
    static std::string EquippedCharacterOfPlayer();
    // The try-out character of the running game's player data ("" when there is none).
    static std::string TrialCharacterOfPlayer();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::unique_ptr<WalletController> _walletController;
    std::unique_ptr<InventoryController> _inventoryController;
    std::unique_ptr<EquipmentController> _equipmentController;
    std::unique_ptr<EquipmentController> _trialEquipmentController;
    std::unique_ptr<LootBoxesController> _lootBoxesController;
    std::unique_ptr<PremiumBlocksController> _premiumBlocksController;
};

}  // namespace vg
