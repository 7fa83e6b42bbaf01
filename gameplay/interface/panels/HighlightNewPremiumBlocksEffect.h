#pragma once
// Marks the premium block group while the backend inventory has brought blocks the player has
// not looked at yet (the inventory's stored new-blocks flag).

#include <functional>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "gameplay/interface/panels/HighlightNewsEffectButtonBase.h"

namespace vg {

class HighlightNewPremiumBlocksEffect : public HighlightNewsEffectButtonBase<BrimbleCloudsInventoryBlocksUpdated> {
public:
    // Whether a backend inventory was fetched; empty source: the backend manager's.
    std::function<bool()> _inventoryFetched;

    void OnStart() override;

protected:
    void OnDisableHighlight() override;
    void OnEnableHighlight() override { SetObjectsActiveState(true); }

private:
    bool InventoryFetched() const;
};

}  // namespace vg
