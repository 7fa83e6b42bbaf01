/*
 * Shows the premium highlight at start if an inventory was fetched and the stored flag is set, and
 * clears both when the highlight is dismissed.
 */
#include "gameplay/interface/panels/HighlightNewPremiumBlocksEffect.h"

#include "backend/manager/BrimbleCloudsManager.h"

namespace vg {

bool HighlightNewPremiumBlocksEffect::InventoryFetched() const {
    if (_inventoryFetched) return _inventoryFetched();
    auto* manager = BrimbleCloudsManager::Instance();
    return manager && manager->GetLastUpdatedInventory().HasLists();
}

void HighlightNewPremiumBlocksEffect::OnStart() {
    HighlightNewsEffectButtonBase::OnStart();
    SetObjectsActiveState(InventoryFetched() && BrimbleCloudsUserInventory::NewBlocksFlag());
}

void HighlightNewPremiumBlocksEffect::OnDisableHighlight() {
    // Without a fetched inventory the stored flag is kept for a later start.
    if (!InventoryFetched()) return;
    BrimbleCloudsUserInventory::SetNewBlocksFlag(false);
    SetObjectsActiveState(false);
}

}  // namespace vg
