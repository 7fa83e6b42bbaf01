/*
 * Fills one block list with cells and keeps it in step with the current block. Setup only stores
 * the entries and the group; ConstructList makes the cells from them. A cell's tap broadcasts a
 * ChangeBlockMessage, and nothing here changes until a BlockChangedMessage comes back, which
 * updates the remembered block, the list's input and the cells' selection.
 */
#include "gameplay/interface/panels/BlockSelectionListController.h"

#include "engine/core/Runtime.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ChangeBlockMessage.h"
#include "world/BlockTypes.h"

namespace vg {

void BlockSelectionListController::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<BlockChangedMessage>(this);
}

void BlockSelectionListController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<BlockChangedMessage>(this);
}

std::optional<BlockType> BlockSelectionListController::LastSelectedTypeOnList() const {
    // The remembered choice wins; before there is one, the first live cell stands in, and a list
    // without cells gives nothing.
    if (_lastSelectedTypeOnList) return _lastSelectedTypeOnList;
    for (const auto& ref : _blockUiCellList)
        if (const BlockUiCell* cell = ref.Get()) return cell->UiBlockType();
    return std::nullopt;
}

void BlockSelectionListController::Setup(const std::vector<BlockBaseListItem>& blockSelectionItems,
                                         BlockGroup blockGroup) {
    _blockBaseItensList = blockSelectionItems;
    _blockGroup = blockGroup;
}

// Cells are appended to those already present, so a rebuild needs ResetList first or the entries
// appear twice.
void BlockSelectionListController::ConstructList() {
    PopulateBlockList(_blockBaseItensList, _blockGroup);
    StartRoutine(_listScrollAnimation.Setup());
}

void BlockSelectionListController::ResetList() {
    for (auto& ref : _blockUiCellList)
        if (BlockUiCell* cell = ref.Get()) engine::Runtime::Get().Destroy(&cell->GetEntity());
    // The remembered block and the current block survive the reset, so rebuilt cells can be marked
    // again.
    _blockUiCellList.clear();
}

void BlockSelectionListController::PlayBlockListStartAnimation() {
    StartRoutine(_listScrollAnimation.AnimateListIfPossible());
}

bool BlockSelectionListController::Offerable(const BlockBaseListItem& item) {
    return item.Type() != BlockType::Unknown && item.IsSelectable();
}

void BlockSelectionListController::PopulateBlockList(const std::vector<BlockBaseListItem>& items, BlockGroup group) {
    for (const BlockBaseListItem& item : items) {
        if (!Offerable(item)) continue;
        const BlockType type = item.Type();
        const bool furniture = BlockTypes::Is3DModelOnly(type);
        const bool premium = BlockTypes::IsPremiumBlock(type);
        bool taken = false;
        // The base list excludes both other kinds, while the other two tests are independent: a
        // type that is both furniture and premium gets a cell in both of those lists.
        switch (group) {
            case BlockGroup::BaseBlock:
                taken = !furniture && !premium;
                break;
            case BlockGroup::Furniture:
                taken = furniture;
                break;
            case BlockGroup::PremiumBlocks:
                taken = premium;
                break;
        }
        if (!taken) continue;
        if (BlockUiCell* cell = CreateCell()) AddNewCellToList(*cell, item);
    }
}

BlockUiCell* BlockSelectionListController::CreateCell() {
    // Without a configured parent the cells go directly under this component's own entity.
    engine::Entity* parent = _listParent ? _listParent.Get() : &GetEntity();
    engine::Entity* made = engine::Runtime::Get().Instantiate(_blockListElementTemplate, parent);
    if (!made) return nullptr;
    BlockUiCell* cell = made->GetComponent<BlockUiCell>();
    if (!cell) cell = made->AddComponent<BlockUiCell>();
    return cell;
}

void BlockSelectionListController::AddNewCellToList(BlockUiCell& cell, const BlockBaseListItem& item) {
    // Stored before the broadcast below, so that the very first cell can already serve as the
    // fallback choice.
    _blockUiCellList.emplace_back(&cell);
    cell.Setup(item, [](BlockType type) { MessageBroadcaster::Instance().BroadcastMessage(ChangeBlockMessage(type)); });
    // This cell missed the earlier announcement, so the selection is replayed to it.
    if (_currentBlock) cell.UpdateSelection(*_currentBlock);
    if (_quietBuild) return;
    // Sent for each added cell, but it names the list's choice and not the new cell: with nothing
    // remembered, adding A, B and C asks for A three times.
    if (auto last = LastSelectedTypeOnList()) MessageBroadcaster::Instance().BroadcastMessage(ChangeBlockMessage(*last));
}

void BlockSelectionListController::OnMessageReceived(const BlockChangedMessage& message) {
    const BlockType current = message.BlockTypeSelected;
    _currentBlock = current;
    const bool mine = BlockTypes::BlockGroupForType(current) == _blockGroup;
    // Blocks of other groups leave this untouched, so returning to this list brings back its own
    // last block.
    if (mine) _lastSelectedTypeOnList = current;
    if (auto* group = _listCanvasGroup.Get()) {
        // Both flags go together: a list of another group neither reacts to taps nor catches those
        // meant for the list on show.
        group->interactable = mine;
        group->blocksRaycasts = mine;
    }
    for (auto& ref : _blockUiCellList)
        if (BlockUiCell* cell = ref.Get()) cell->UpdateSelection(current);
}

void BlockSelectionListController::OnMessageReceived(const WorldCreationFinishedMessage&) {
    PlayBlockListStartAnimation();
}

}  // namespace vg
