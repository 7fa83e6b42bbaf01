#pragma once
// Cross-fades the block panel's three lists so the list of one group shows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "gameplay/interface/panels/BlockSelectionListController.h"

namespace vg {

class BlockSelectionListTransitionController : public engine::Component {
public:
    static constexpr float AnimationTime = 0.2f;

    std::vector<engine::Ref<BlockSelectionListController>> _blockSelectionListController;

    BlockGroup SelectedBlockGroup() const { return _selectedBlockGroup; }
    void SelectList(BlockGroup blockGroup);

private:
    engine::Routine CrossFade(BlockGroup group);

    BlockGroup _selectedBlockGroup = BlockGroup::BaseBlock;
};

}  // namespace vg
