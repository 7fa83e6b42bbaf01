/*
 * Builds the premium list from the stored names, or from the item list when nothing is stored yet,
 * and rebuilds it after an inventory update. Both paths apply the same filter, so a stored name
 * alone does not earn a cell.
 */
#include "gameplay/interface/panels/PremiumBlockSelectionListController.h"

#include "world/BlockTypes.h"

namespace vg {

void PremiumBlockSelectionListController::PopulateBlockList(const std::vector<BlockBaseListItem>& items,
                                                            BlockGroup group) {
    const std::vector<std::string> stored = _premiumBlocksList ? _premiumBlocksList() : std::vector<std::string>{};
    // With no ownership callback installed Owned is false, so nothing passes.
    auto fits = [&](const BlockBaseListItem& item) {
        return Offerable(item) && BlockTypes::IsPremiumBlock(item.Type()) && !item.BlockName().empty() &&
               group == BlockGroup::PremiumBlocks && Owned(item.BlockName());
    };
    if (stored.empty()) {
        std::vector<std::string> collected;
        for (const BlockBaseListItem& item : items) {
            if (!fits(item)) continue;
            if (BlockUiCell* cell = CreateCell()) AddNewCellToList(*cell, item);
            // Collected even if no cell could be created, so registration does not depend on the
            // display.
            collected.push_back(item.BlockName());
        }
        if (!collected.empty() && _registerBlocksPurchased) _registerBlocksPurchased(collected);
        return;
    }
    // Stored order decides cell order: stored "b", "a" gives b before a, whatever the item order.
    // Names without a matching item are skipped.
    for (const std::string& name : stored) {
        const BlockBaseListItem* found = nullptr;
        for (const BlockBaseListItem& item : items)
            if (item.BlockName() == name) {
                found = &item;
                break;
            }
        if (!found || !fits(*found)) continue;
        if (BlockUiCell* cell = CreateCell()) AddNewCellToList(*cell, *found);
    }
}

void PremiumBlockSelectionListController::OnMessageReceived(const BrimbleCloudsInventoryBlocksUpdated&) {
    RebuildList();
}

void PremiumBlockSelectionListController::RebuildList() {
    // A second update before the rebuild ran replaces it, so the list is built once.
    StopRoutine(_rebuild);
    ResetList();
    _rebuild = StartRoutine(RunNextFrame([this] {
        // Raised only around this build, so other builds keep their normal behaviour.
        _quietBuild = true;
        ConstructList();
        _quietBuild = false;
    }));
}

engine::Routine PremiumBlockSelectionListController::RunNextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    if (action) action();
}

}  // namespace vg
