/*
 * Runs the block panel: it fills the three lists, turns a group choice into a block request, and
 * slides the panel with the tool. A group choice does not switch lists directly; it broadcasts a
 * ChangeBlockMessage, and the fade starts when a BlockChangedMessage arrives. Tool changes go
 * through the state machine, where a transition state starts the slide and the slide's end
 * requests the resting state. The height measured at creation or in Setup scales every slide
 * position.
 */
#include "gameplay/interface/panels/BlockSelectionUiController.h"

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "gameplay/ToolData.h"
#include "gameplay/interface/panels/RetractableAnimation.h"
#include "gameplay/interface/panels/RetractableListUiController.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ChangeBlockMessage.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"

namespace vg {

void BlockSelectionUiController::OnCreate() {
    if (auto* rect = _blockSelectionRectTransform.Get()) _startHeight = rect->sizeDelta.y;
    MessageBroadcaster::Instance().Subscribe<BlockChangedMessage>(this);
}

void BlockSelectionUiController::OnDestroy() { MessageBroadcaster::Instance().Unsubscribe<BlockChangedMessage>(this); }

void BlockSelectionUiController::Setup(const BlockBaseList& blockBaseList) {
    // A panel wired after its creation (the builder sets the rectangle later) measures now.
    if (_startHeight == 0)
        if (auto* rect = _blockSelectionRectTransform.Get()) _startHeight = rect->sizeDelta.y;
    auto* groups = _blockTypeSelectionListController.Get();
    if (groups) groups->Setup();
    const std::vector<BlockBaseListItem>& items = blockBaseList.ListOfItems();
    const std::pair<BlockSelectionListController*, BlockGroup> lists[] = {
        {_baseBlockSelectionListController.Get(), BlockGroup::BaseBlock},
        {_furnitureBlockSelectionListController.Get(), BlockGroup::Furniture},
        {_premiumBlockSelectionListController.Get(), BlockGroup::PremiumBlocks}};
    // Missing lists are skipped, so a panel with fewer than three lists still builds the rest.
    for (auto [list, group] : lists)
        if (list) {
            list->Setup(items, group);
            list->ConstructList();
        }
    // The choice handler is attached only now, after the lists are filled, so a choice made
    // through it finds cells to pick a block from.
    if (groups) groups->Setup([this](BlockGroup group) { OnBlockTypeSelected(group); });
    if (auto* fade = _transitionController.Get()) fade->SelectList(BlockGroup::BaseBlock);
}

void BlockSelectionUiController::OnBlockTypeSelected(BlockGroup blockTypeSelected) {
    BlockSelectionListController* list = nullptr;
    switch (blockTypeSelected) {
        case BlockGroup::PremiumBlocks:
            list = _premiumBlockSelectionListController.Get();
            break;
        case BlockGroup::Furniture:
            list = _furnitureBlockSelectionListController.Get();
            break;
        case BlockGroup::BaseBlock:
            list = _baseBlockSelectionListController.Get();
            break;
        default:
            throw std::out_of_range("blockTypeSelected");
    }
    // With no list, or a list that has no block to offer, nothing is broadcast and the visible
    // list stays as it is.
    if (!list) return;
    if (auto last = list->LastSelectedTypeOnList()) MessageBroadcaster::Instance().BroadcastMessage(ChangeBlockMessage(*last));
}

void BlockSelectionUiController::OnMessageReceived(const BlockChangedMessage& message) {
    // Follows the announced block whatever caused the change, so the visible list matches the
    // block's group even when the group list was not touched.
    if (auto* fade = _transitionController.Get()) fade->SelectList(BlockTypes::BlockGroupForType(message.BlockTypeSelected));
}

void BlockSelectionUiController::OnMessageReceived(const ToolChangedMessage& message) {
    // Only the transitions are requested here; the resting states are requested when a slide
    // finishes.
    TryChangingToNextState(ToolData::ShowBlockList(message.ToolTypeSelected) ? State::HiddenToShownTransition
                                                                             : State::ShownToHiddenTransition);
}

bool BlockSelectionUiController::CanChangeToNextState(State nextState) {
    // The order of states is shared with the other retractable lists, so a change to that rule
    // affects them as well.
    return RetractableListUiController<BlockGroup>::Allowed(UiState(), nextState);
}

void BlockSelectionUiController::UpdateUiAccordingToState(State nextState) {
    // Ends a slide still under way, so that two routines do not write the panel's position in
    // turn.
    StopRoutine(_animation);
    switch (nextState) {
        case State::Hidden:
            SetAnimationClip(0);
            break;
        case State::Shown:
            SetAnimationClip(1);
            break;
        case State::HiddenToShownTransition:
            // Starts from where the panel is now, not from 0: a hide interrupted at 0.4 goes on
            // from 0.4 to 1 without a jump.
            _animation = StartRoutine(Animate(_currentAnimationPercentage, 1, State::Shown));
            break;
        case State::ShownToHiddenTransition:
            _animation = StartRoutine(Animate(_currentAnimationPercentage, 0, State::Hidden));
            break;
    }
}

engine::Routine BlockSelectionUiController::Animate(float from, float to, State then) {
    // The finishing callback enters the resting state, which writes the exact end position once
    // more.
    return PlayRetractableAnimation(AnimationTime, from, to, [this](float p) { SetAnimationClip(p); },
                                    [this, then] { TryChangingToNextState(then); });
}

void BlockSelectionUiController::SetAnimationClip(float percentage) {
    // Recorded even when there is no rectangle, since the next slide takes its starting point from
    // here.
    _currentAnimationPercentage = percentage;
    auto* rect = _blockSelectionRectTransform.Get();
    if (!rect) return;
    const float h = _startHeight;
    const engine::Vector2 min = rect->OffsetMin(), max = rect->OffsetMax();
    // Both edges move by 1.35 heights, so the panel shifts without changing size. With a height of
    // 200 the vertical offsets are 270 and 470 at 0, 135 and 335 at 0.5, and 0 and 200 at 1. The
    // horizontal offsets are kept.
    rect->SetOffsetMin({min.x, engine::Mathf::LerpUnclamped(1.35f * h, 0, percentage)});
    rect->SetOffsetMax({max.x, engine::Mathf::LerpUnclamped(2.35f * h, h, percentage)});
}

}  // namespace vg
