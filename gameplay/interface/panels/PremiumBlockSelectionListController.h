#pragma once
// The premium block list: the premium blocks the player owns, in the order of the player's
// stored premium block list (newest first). The first filling registers every owned premium
// block in that list. When the backend brings a new block list (a block pack was bought) the list
// is built again a frame later, without changing the player's current block.

#include <functional>
#include <string>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/core/Routine.h"
#include "gameplay/interface/panels/BlockSelectionListController.h"

namespace vg {

class PremiumBlockSelectionListController : public BlockSelectionListController,
                                            public IMessageSubscriber<BrimbleCloudsInventoryBlocksUpdated> {
public:
    // The player data's stored premium block names, newest first.
    std::function<std::vector<std::string>()> _premiumBlocksList;
    // Whether the inventory owns the block of that name.
    std::function<bool(const std::string&)> _isBlockOwned;
    // Records the names in the player's premium block list.
    std::function<void(const std::vector<std::string>&)> _registerBlocksPurchased;

    void OnMessageReceived(const BrimbleCloudsInventoryBlocksUpdated& message) override;
    using BlockSelectionListController::OnMessageReceived;

    // Empties the list and builds it again one frame later, quietly.
    void RebuildList();

protected:
    void PopulateBlockList(const std::vector<BlockBaseListItem>& items, BlockGroup group) override;

private:
    engine::Routine RunNextFrame(std::function<void()> action);
    bool Owned(const std::string& name) const { return _isBlockOwned && _isBlockOwned(name); }

    engine::RoutineHandle _rebuild;
};

}  // namespace vg
