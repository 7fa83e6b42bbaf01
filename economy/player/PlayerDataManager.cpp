/*
 * Builds the player's economy controllers and is the way other code reaches them. Setup runs at
 * start or on first use, taking balance and inventory from the backend cache and the rest from
 * stored settings. It also links two pairs: the loot boxes read the inventory, and received block
 * lists feed the premium blocks. The worn and the tried-on character live in two separate
 * controllers of the same type, so trying one on leaves the other as it was.
 */
#include "economy/player/PlayerDataManager.h"

#include <algorithm>

#include "backend/manager/BrimbleCloudsManager.h"
#include "engine/storage/Settings.h"

namespace vg {

void PlayerDataManager::OnCreate() {
    SceneSingleton::OnCreate();
}

void PlayerDataManager::OnStart() {
    if (!IsDuplicate()) Setup();
}

void PlayerDataManager::Setup() {
    // The wallet pointer marks a finished setup, so repeated calls cost one test and keep the
    // existing controllers.
    if (_walletController) return;
    auto* backend = BrimbleCloudsManager::Instance();
    // Without a backend that is set up, the wallet starts at 0 and the inventory with absent
    // lists.
    const bool cached = backend && backend->IsSetUp();
    _walletController = std::make_unique<WalletController>(cached ? backend->GetLastUpdatedCoinsBalance() : 0);
    _inventoryController =
        std::make_unique<InventoryController>(cached ? backend->GetLastUpdatedInventory() : BrimbleCloudsUserInventory{});
    _equipmentController = std::make_unique<EquipmentController>(EquipmentController::Load());
    // Loaded from the same record, so the try-out character starts out as the worn one.
    _trialEquipmentController = std::make_unique<EquipmentController>(EquipmentController::Load());
    // Needs the inventory made first. The members are declared in the same order, so the loot
    // boxes are destroyed before the inventory they refer to.
    _lootBoxesController = std::make_unique<LootBoxesController>(*_inventoryController);
    _premiumBlocksController = std::make_unique<PremiumBlocksController>(PremiumBlocksController::Load());
    // Blocks the backend holds for the player that the premium list lacks (a pack bought while
    // its answer was lost) are added at the front.
    _inventoryController->_onBlocksOwned = [this](const std::vector<std::string>& owned) {
        // With a, b known and b, c owned, c alone is missing and the list becomes c, a, b.
        const auto known = _premiumBlocksController->PremiumBlocksList();
        std::vector<std::string> missing;
        for (const auto& id : owned)
            if (std::find(known.begin(), known.end(), id) == known.end()) missing.push_back(id);
        // Skipped when nothing is missing, which spares a write to the settings.
        if (!missing.empty()) _premiumBlocksController->RegisterBlocksPurchased(missing);
    };
}

// Calling Setup first lets a caller come here before OnStart; the accessors below do the same.
WalletController& PlayerDataManager::GetWallet() {
    Setup();
    return *_walletController;
}

InventoryController& PlayerDataManager::GetInventory() {
    Setup();
    return *_inventoryController;
}

PremiumBlocksController& PlayerDataManager::PremiumBlocksListController() {
    Setup();
    return *_premiumBlocksController;
}

LootBoxesController& PlayerDataManager::GetLootBoxes() {
    Setup();
    return *_lootBoxesController;
}

const std::string& PlayerDataManager::GetEquippedCharacter() {
    Setup();
    return _equipmentController->CurrentCharacterEquipped();
}

const std::string& PlayerDataManager::GetTrialEquippedCharacter() {
    Setup();
    return _trialEquipmentController->CurrentCharacterEquipped();
}

// Passes the ownership test like any other id: while the inventory does not hold the default
// character, the worn one stays.
void PlayerDataManager::EquipDefaultCharacter() {
    UpdateEquippedCharacter(DefaultCharacterID);
}

void PlayerDataManager::UpdateEquippedCharacter(const std::string& characterId) {
    Setup();
    if (!_inventoryController->IsItemOwned(characterId, InventoryController::InventoryItemType::Character)) return;
    _equipmentController->UpdateEquippedCharacter(characterId, true);
}

// The inventory learns of new characters from a backend message, which may come after the
// purchase, so the ownership test could refuse what was just bought.
void PlayerDataManager::ForceUpdateEquippedCharacterAfterSuccessBuy(const std::string& characterId) {
    Setup();
    _equipmentController->UpdateEquippedCharacter(characterId, true);
}

void PlayerDataManager::UpdateTrialEquippedCharacter(const std::string& characterId) {
    Setup();
    _trialEquipmentController->UpdateEquippedCharacter(characterId, false);
}

int32_t PlayerDataManager::GetNumberOfClosedLootBoxes() {
    return GetLootBoxes().GetNumberOfClosedLootBoxes();
}

void PlayerDataManager::TryToOpenNextClosedLootBox(const std::function<void()>& noLootBoxCallback) {
    GetLootBoxes().OpenNextLootBox(noLootBoxCallback);
}

// Read straight from the settings, so it needs no Setup; a missing key counts as not passed.
bool PlayerDataManager::HasPassedWelcomeScreen() const {
    return engine::Settings::GetInt(HasPassedWelcomeScreenKey, 0) == 1;
}

void PlayerDataManager::SetPlayerHasPassedWelcomeScreen() {
    engine::Settings::SetInt(HasPassedWelcomeScreenKey, 1);
    engine::Settings::Save();
}

void PlayerDataManager::SignOut() {
    // Signing out may be the first use, and the controllers must exist to be cleared.
    Setup();
    // Stored empty as well: a restart before the next sign-in must not dress the next player in
    // the previous account's character.
    _equipmentController->Clear();
    *_trialEquipmentController = EquipmentController();
    engine::Settings::DeleteKey(HasPassedWelcomeScreenKey);
    engine::Settings::Save();
    // Writes and saves its emptied list itself, so it does not depend on the Save above.
    _premiumBlocksController->ClearPremiumBlocks();
}

// Returned by value, because without a manager there is no stored string to refer to.
std::string PlayerDataManager::EquippedCharacterOfPlayer() {
    auto* manager = Instance();
    return manager ? manager->GetEquippedCharacter() : std::string();
}

std::string PlayerDataManager::TrialCharacterOfPlayer() {
    auto* manager = Instance();
    return manager ? manager->GetTrialEquippedCharacter() : std::string();
}

}  // namespace vg
