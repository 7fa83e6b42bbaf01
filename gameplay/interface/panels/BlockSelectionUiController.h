#pragma once
// The block panel: three block lists (one visible at a time), the group list that switches
// between them, and the slide in and out with the current tool (in for the tools that place
// blocks). It asks for blocks on the bus and follows the character skills' answers.

#include "engine/core/Routine.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/interface/panels/BlockSelectionListController.h"
#include "gameplay/interface/panels/BlockSelectionListTransitionController.h"
#include "gameplay/interface/panels/BlockTypeSelectionListController.h"
#include "gameplay/interface/panels/RetractableListUiState.h"
#include "ui/state/UiStateController.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/BlockChangedMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"

namespace vg {

class BlockBaseList;

using BlockSelectionUiState = RetractableListUiState;

class BlockSelectionUiController : public UiStateController<BlockSelectionUiState>,
                                   public IMessageSubscriber<BlockChangedMessage>,
                                   public IMessageSubscriber<ToolChangedMessage> {
public:
    using State = BlockSelectionUiState;
    static constexpr float AnimationTime = 0.2f;

    engine::Ref<BlockTypeSelectionListController> _blockTypeSelectionListController;
    engine::RectRef _blockSelectionRectTransform;
    engine::Ref<BlockSelectionListController> _baseBlockSelectionListController;
    engine::Ref<BlockSelectionListController> _furnitureBlockSelectionListController;
    engine::Ref<BlockSelectionListController> _premiumBlockSelectionListController;
    engine::Ref<BlockSelectionListTransitionController> _transitionController;

    State CurrentState() const { return UiState(); }
    float CurrentAnimationPercentage() const { return _currentAnimationPercentage; }
    float StartHeight() const { return _startHeight; }

    void OnCreate() override;
    void OnDestroy() override;

    void Setup(const BlockBaseList& blockBaseList);
    // The group list's choice; throws std::out_of_range naming "blockTypeSelected" for a value
    // that is no group.
    void OnBlockTypeSelected(BlockGroup blockTypeSelected);

    void OnMessageReceived(const BlockChangedMessage& message) override;
    void OnMessageReceived(const ToolChangedMessage& message) override;

protected:
    bool CanChangeToNextState(State nextState) override;
    void UpdateUiAccordingToState(State nextState) override;

private:
    engine::Routine Animate(float from, float to, State then);
    void SetAnimationClip(float percentage);

    float _startHeight = 0;
    float _currentAnimationPercentage = 0;
    engine::RoutineHandle _animation;
};

}  // namespace vg
