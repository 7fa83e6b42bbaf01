/*
 * Connects the block group list to the messages that open, close and mark it, and decides whether
 * the premium group's cell is visible. A click only reports the chosen group to the callback given
 * to Setup; the cells are marked later, when a BlockChangedMessage arrives. The other handlers
 * just ask for a transition, and Allowed in the base class lists which steps are legal from the
 * current state.
 */
#include "gameplay/interface/panels/BlockTypeSelectionListController.h"

#include "backend/manager/BrimbleCloudsManager.h"
#include "gameplay/ToolData.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OnBlockGroupListOpenedMessage.h"
#include "world/BlockTypes.h"

namespace vg {

void PremiumBlockTypeListCell::OnStart() {
    MessageBroadcaster::Instance().Subscribe<BrimbleCloudsInventoryBlocksUpdated>(this);
    // The inventory may have arrived before this cell started, so the current state is read once
    // here as well as on each update.
    Refresh();
}

void PremiumBlockTypeListCell::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsInventoryBlocksUpdated>(this);
}

void PremiumBlockTypeListCell::OnMessageReceived(const BrimbleCloudsInventoryBlocksUpdated&) { Refresh(); }

void PremiumBlockTypeListCell::Refresh() {
    std::optional<std::vector<std::string>> blocks;
    // An installed source takes precedence over the manager, even when it returns nothing. No
    // source, no fetched list and an empty list all hide the cell; one block id is enough to show
    // it.
    if (_inventoryBlocks)
        blocks = _inventoryBlocks();
    else if (auto* manager = BrimbleCloudsManager::Instance())
        blocks = manager->GetLastUpdatedInventory().Blocks;
    GetEntity().SetActive(blocks && !blocks->empty());
}

void BlockTypeSelectionListController::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<BlockChangedMessage>(this);
}

void BlockTypeSelectionListController::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<BlockChangedMessage>(this);
}

void BlockTypeSelectionListController::OnMessageReceived(const BlockChangedMessage& message) {
    const BlockGroup group = BlockTypes::BlockGroupForType(message.BlockTypeSelected);
    // Sent although this list is itself about to close, because the tool list's handler for this
    // message asks that list to close too.
    MessageBroadcaster::Instance().BroadcastMessage(OnBlockGroupListOpenedMessage{});
    TryChangingToNextState(State::ShownToHiddenTransition);
    for (auto& ref : _toolSelectionList) {
        BlockTypeListCell* cell = ref.Get();
        if (!cell) continue;
        // Runs for each live cell, not just the matching one, so that the previous group's overlay
        // is switched off.
        cell->UpdateSelection(group);
        if (cell->CellType() == group)
            if (engine::Image* menu = CurrentCellSelectedImage(); menu && cell->CellImage())
                menu->sprite = cell->CellImage()->sprite;
    }
}

void BlockTypeSelectionListController::OnMessageReceived(const ToolChangedMessage& message) {
    // A tool that does use the block list leaves the state alone; it does not open the list.
    if (!ToolData::ShowBlockList(message.ToolTypeSelected)) TryChangingToNextState(State::ShownToHiddenTransition);
}

void BlockTypeSelectionListController::OnMessageReceived(const UsingToolMessage&) {
    TryChangingToNextState(State::ShownToHiddenTransition);
}

void BlockTypeSelectionListController::OnMessageReceived(const OpenBlockGroupListMessage&) {
    TryChangingToNextState(State::HiddenToShownTransition);
}

void BlockTypeSelectionListController::OnMessageReceived(const OnToolGroupListOpenedMessage&) {
    TryChangingToNextState(State::ShownToHiddenTransition);
}

void BlockTypeSelectionListController::OnButtonClicked(BlockGroup group) {
    if (_onBlockTypeSelected) _onBlockTypeSelected(group);
}

std::vector<RetractableListCell<BlockGroup>*> BlockTypeSelectionListController::RetractableListCells() const {
    std::vector<RetractableListCell<BlockGroup>*> cells;
    // Skips only null references. A deactivated cell stays in the result, so it is still wired and
    // moved with the others.
    for (auto& ref : _toolSelectionList)
        if (BlockTypeListCell* cell = ref.Get()) cells.push_back(cell);
    return cells;
}

// The other group list closes when it hears of this one opening.
void BlockTypeSelectionListController::OnOpening() { MessageBroadcaster::Instance().BroadcastMessage(OnBlockGroupListOpenedMessage{}); }

}  // namespace vg
