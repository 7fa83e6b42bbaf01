/*
 * Decides which tool cells are visible and keeps the selection mark in step with the current tool.
 * A click broadcasts a ChangeToolMessage and marks nothing itself; the overlay and menu picture
 * follow when a ToolChangedMessage arrives. Visibility is worked out at start and again when the
 * tool inventory changes.
 */
#include "gameplay/interface/panels/ToolSelectionUiController.h"

#include <algorithm>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ChangeToolMessage.h"
#include "vocabulary/messages/OnToolGroupListOpenedMessage.h"

namespace vg {

void ToolSelectionUiController::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<ToolChangedMessage>(this);
}

void ToolSelectionUiController::OnStart() { SetupToolsList(); }

void ToolSelectionUiController::OnDestroy() { MessageBroadcaster::Instance().Unsubscribe<ToolChangedMessage>(this); }

ToolKind ToolSelectionUiController::ToolToTry() const {
    // An installed source replaces the scene intent entirely, even when it answers None. Without a
    // source, a missing manager or intent also means that no tool is being tried.
    if (_toolToTry) return _toolToTry();
    NavigationManager* nav = NavigationManager::Instance();
    auto intent = nav ? nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>() : nullptr;
    return intent ? intent->ToolToTry : ToolKind::None;
}

void ToolSelectionUiController::SetupToolsList(bool askForTriedTool) {
    const ToolKind tried = ToolToTry();
    const std::vector<ToolKind> owned = _ownedTools ? _ownedTools() : std::vector<ToolKind>{};
    // The flag governs only this request. The tried tool's cell is shown below in either case.
    if (askForTriedTool && tried != ToolKind::None)
        MessageBroadcaster::Instance().BroadcastMessage(ChangeToolMessage(tried));
    for (auto& ref : _toolSelectionList) {
        ToolListCell* cell = ref.Get();
        if (!cell) continue;
        const ToolKind kind = cell->CellType();
        // One reason is enough: with one owned tool and a different one on trial, both appear
        // beside the basic tools. Cells that fail are deactivated rather than removed, so a later
        // call can bring them back.
        const bool shown = IsBasicTool(kind) || kind == tried || std::find(owned.begin(), owned.end(), kind) != owned.end();
        cell->GetEntity().SetActive(shown);
    }
}

void ToolSelectionUiController::OnMessageReceived(const ToolChangedMessage& message) {
    const ToolKind current = message.ToolTypeSelected;
    for (auto& ref : _toolSelectionList) {
        ToolListCell* cell = ref.Get();
        if (!cell) continue;
        cell->UpdateSelection(current);
        if (cell->CellType() == current)
            if (engine::Image* menu = CurrentCellSelectedImage(); menu && cell->CellImage())
                menu->sprite = cell->CellImage()->sprite;
    }
}

void ToolSelectionUiController::OnMessageReceived(const UsingToolMessage&) {
    // Allowed also permits this step while the list is still opening; the closing animation then
    // starts from the percentage reached, not from 1.
    TryChangingToNextState(State::ShownToHiddenTransition);
}

void ToolSelectionUiController::OnMessageReceived(const OnBlockGroupListOpenedMessage&) {
    TryChangingToNextState(State::ShownToHiddenTransition);
}

// The player's tools changed while the world is open; a try-out keeps the tool in hand it has.
void ToolSelectionUiController::OnMessageReceived(const BrimbleCloudsInventoryToolsUpdated&) {
    SetupToolsList(false);
}

void ToolSelectionUiController::OnButtonClicked(ToolKind toolType) {
    MessageBroadcaster::Instance().BroadcastMessage(ChangeToolMessage(toolType));
}

std::vector<RetractableListCell<ToolKind>*> ToolSelectionUiController::RetractableListCells() const {
    std::vector<RetractableListCell<ToolKind>*> cells;
    // Includes cells that SetupToolsList deactivated, so a tool gained later already has its click
    // action.
    for (auto& ref : _toolSelectionList)
        if (ToolListCell* cell = ref.Get()) cells.push_back(cell);
    return cells;
}

// The other group list closes when it hears of this one opening.
void ToolSelectionUiController::OnOpening() { MessageBroadcaster::Instance().BroadcastMessage(OnToolGroupListOpenedMessage{}); }

}  // namespace vg
