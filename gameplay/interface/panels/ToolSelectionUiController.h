#pragma once
// The tool panel: a retractable list of the tool kinds the player may use in this world (the
// basic four always, the others when owned or being tried out). It asks for a tool on the bus and
// follows the character skills' answer.

#include <functional>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "gameplay/interface/panels/RetractableListUiController.h"
#include "vocabulary/ToolKind.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/OnBlockGroupListOpenedMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"
#include "vocabulary/messages/UsingToolMessage.h"

namespace vg {

class ToolListCell : public RetractableListCell<ToolKind> {};

class ToolSelectionUiController : public RetractableListUiController<ToolKind>,
                                  public IMessageSubscriber<ToolChangedMessage>,
                                  public IMessageSubscriber<UsingToolMessage>,
                                  public IMessageSubscriber<OnBlockGroupListOpenedMessage>,
                                  public IMessageSubscriber<BrimbleCloudsInventoryToolsUpdated> {
public:
    engine::Ref<engine::Button> _toolSelectionArrowButton;
    std::vector<engine::Ref<ToolListCell>> _toolSelectionList;
    // The tool kinds the player owns (the player data's inventory); empty source: none.
    std::function<std::vector<ToolKind>()> _ownedTools;
    // The tool the world was opened to try; empty source: the player-scene intent's.
    std::function<ToolKind()> _toolToTry;

    static bool IsBasicTool(ToolKind kind) {
        return kind == ToolKind::None || kind == ToolKind::Pickaxe || kind == ToolKind::TNT || kind == ToolKind::Drill;
    }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Shows the cells of the tools this world offers; `askForTriedTool` puts the tried tool in hand.
    void SetupToolsList(bool askForTriedTool = true);

    void OnMessageReceived(const ToolChangedMessage& message) override;
    void OnMessageReceived(const UsingToolMessage& message) override;
    void OnMessageReceived(const OnBlockGroupListOpenedMessage& message) override;
    void OnMessageReceived(const BrimbleCloudsInventoryToolsUpdated& message) override;

    using RetractableListUiController::OnButtonClicked;
    void OnButtonClicked(ToolKind toolType) override;

protected:
    std::vector<RetractableListCell<ToolKind>*> RetractableListCells() const override;
    engine::Button* LockedMenuButton() const override { return _toolSelectionArrowButton.Get(); }
    void OnOpening() override;

private:
    ToolKind ToolToTry() const;
};

}  // namespace vg
