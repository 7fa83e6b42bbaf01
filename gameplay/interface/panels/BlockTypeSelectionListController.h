#pragma once
// The block panel's group list: a retractable list of the three block groups (plain blocks,
// furniture, premium blocks). Choosing a group hands it to the panel; the list closes when the
// current block changes, when the tool list opens and when the player uses a tool.

#include <functional>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "gameplay/interface/panels/RetractableListUiController.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/BlockChangedMessage.h"
#include "vocabulary/messages/OnToolGroupListOpenedMessage.h"
#include "vocabulary/messages/OpenBlockGroupListMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"
#include "vocabulary/messages/UsingToolMessage.h"

namespace vg {

class BlockTypeListCell : public RetractableListCell<BlockGroup> {};

// The premium group's cell: shown only once the backend inventory holds a block.
class PremiumBlockTypeListCell : public BlockTypeListCell,
                                 public IMessageSubscriber<BrimbleCloudsInventoryBlocksUpdated> {
public:
    // The block ids of the last fetched inventory; none when it was never fetched. Empty
    // source: the backend manager's.
    std::function<std::optional<std::vector<std::string>>()> _inventoryBlocks;

    void OnStart() override;
    void OnDestroy() override;
    void OnMessageReceived(const BrimbleCloudsInventoryBlocksUpdated& message) override;
    void Refresh();
};

class BlockTypeSelectionListController : public RetractableListUiController<BlockGroup>,
                                         public IMessageSubscriber<BlockChangedMessage>,
                                         public IMessageSubscriber<ToolChangedMessage>,
                                         public IMessageSubscriber<UsingToolMessage>,
                                         public IMessageSubscriber<OpenBlockGroupListMessage>,
                                         public IMessageSubscriber<OnToolGroupListOpenedMessage> {
public:
    engine::Ref<engine::Button> _toolSelectionArrowButton;
    std::vector<engine::Ref<BlockTypeListCell>> _toolSelectionList;

    using RetractableListUiController::Setup;
    void Setup(std::function<void(BlockGroup)> onBlockTypeSelected) { _onBlockTypeSelected = std::move(onBlockTypeSelected); }

    void OnCreate() override;
    void OnDestroy() override;

    void OnMessageReceived(const BlockChangedMessage& message) override;
    void OnMessageReceived(const ToolChangedMessage& message) override;
    void OnMessageReceived(const UsingToolMessage& message) override;
    void OnMessageReceived(const OpenBlockGroupListMessage& message) override;
    void OnMessageReceived(const OnToolGroupListOpenedMessage& message) override;

    void OnButtonClicked(BlockGroup group) override;

protected:
    std::vector<RetractableListCell<BlockGroup>*> RetractableListCells() const override;
    engine::Button* LockedMenuButton() const override { return _toolSelectionArrowButton.Get(); }
    void OnOpening() override;

private:
    std::function<void(BlockGroup)> _onBlockTypeSelected;
};

}  // namespace vg
