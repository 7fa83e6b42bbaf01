/*
 * Fills one cell from a block list entry and marks it while its block is the current one. Setup
 * can be repeated to give the cell another block or callback.
 */
#include "gameplay/interface/panels/BlockUiCell.h"

#include "world/BlockBaseList.h"
#include "world/data/BlockTypeNames.h"

namespace vg {

void BlockUiCell::Setup(const BlockBaseListItem& blockData, std::function<void(BlockType)> onBlockSelected) {
    std::shared_ptr<engine::Sprite> icon = IconSource() ? IconSource()(blockData.Icon()) : nullptr;
    if (icon) {
        if (auto* image = _blockImage.Get()) image->sprite = icon;
        if (auto* outline = _blockOutline.Get()) outline->sprite = icon;
    }
    _blockType = blockData.Type();
    GetEntity().SetName(std::string(BlockTypeNames::Name(_blockType)));
    _onBlockSelected = std::move(onBlockSelected);
    // The listener reads the members at click time, so a repeated Setup takes effect without a
    // second listener, which would report each click twice.
    if (auto* button = _button.Get(); button && !_bound) {
        _bound = true;
        button->onClick.AddListener([this] {
            if (_onBlockSelected) _onBlockSelected(_blockType);
        });
    }
}

void BlockUiCell::UpdateSelection(BlockType blockTypeSelected) {
    const bool selected = blockTypeSelected == _blockType;
    if (auto* holder = _cellHolder.Get())
        holder->GetTransform().SetLocalScale(selected ? ScaleOnSelect : engine::Vector3(1, 1, 1));
    if (auto* outline = _blockOutline.Get()) outline->GetEntity().SetActive(selected);
}

void BlockUiCell::OnDestroy() {
    // The listener captures this cell, so it must not outlive it.
    if (auto* button = _button.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace vg
