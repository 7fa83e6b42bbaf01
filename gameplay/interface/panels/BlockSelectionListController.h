#pragma once
// One block list of the block panel (plain blocks, furniture or premium blocks): one cell per
// selectable entry of the theme's block list that belongs to the list's group. Only the list of
// the current block's group takes taps.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/interface/panels/BlockUiCell.h"
#include "gameplay/interface/panels/ListScrollAnimation.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/BlockChangedMessage.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"
#include "world/BlockBaseList.h"

namespace vg {

class BlockSelectionListController : public engine::Component,
                                     public IMessageSubscriber<BlockChangedMessage>,
                                     public IMessageSubscriber<WorldCreationFinishedMessage> {
public:
    engine::Ref<engine::Entity> _listParent;
    std::string _blockListElementTemplate;  // template name of the cell
    engine::Ref<engine::CanvasGroup> _listCanvasGroup;
    ListScrollAnimation _listScrollAnimation;
    BlockGroup _blockGroup = BlockGroup::BaseBlock;

    engine::CanvasGroup* ListCanvasGroup() const { return _listCanvasGroup.Get(); }
    BlockGroup ListBlockGroup() const { return _blockGroup; }
    const std::vector<engine::Ref<BlockUiCell>>& Cells() const { return _blockUiCellList; }
    std::optional<BlockType> LastSelectedTypeOnList() const;

    void OnCreate() override;
    void OnDestroy() override;

    void Setup(const std::vector<BlockBaseListItem>& blockSelectionItems, BlockGroup blockGroup);
    void ConstructList();
    void ResetList();
    void PlayBlockListStartAnimation();

    void OnMessageReceived(const BlockChangedMessage& message) override;
    void OnMessageReceived(const WorldCreationFinishedMessage& message) override;

protected:
    virtual void PopulateBlockList(const std::vector<BlockBaseListItem>& items, BlockGroup group);
    // Whether an item may have a cell at all: a known type with an icon.
    static bool Offerable(const BlockBaseListItem& item);
    void AddNewCellToList(BlockUiCell& cell, const BlockBaseListItem& item);
    // A new cell from the template under the list's parent; null when it cannot be made.
    BlockUiCell* CreateCell();

    std::vector<BlockBaseListItem> _blockBaseItensList;
    std::vector<engine::Ref<BlockUiCell>> _blockUiCellList;
    std::optional<BlockType> _lastSelectedTypeOnList;
    // The current block as last announced, for cells made after it (a rebuilt list).
    std::optional<BlockType> _currentBlock;
    // While set, new cells do not ask for the list's block (a rebuild must not change the
    // player's block).
    bool _quietBuild = false;
};

}  // namespace vg
