/*
 * Subscribes to the multi-block tool's state changes and rewrites the motor's list of ignored
 * colliders to match.
 */
#include "gameplay/tools/MultiBlockToolAreaController.h"

#include <stdexcept>

#include "gameplay/motor/MotorInterface.h"

namespace vg {

using MBState = CharacterToolMultiBlock::MultiBlockState;

void MultiBlockToolAreaController::SetMultiBlockTool(CharacterToolMultiBlock* tool) {
    _toolMultiBlock = tool;
    if (!tool) return;
    // The handler holds a Ref, not a bare pointer, so a call after this component is gone does
    // nothing.
    engine::Ref<MultiBlockToolAreaController> self = this;
    tool->OnStateChanged = [self](MBState state) {
        if (auto* area = self.Get()) area->OnStateChanged(state);
    };
}

void MultiBlockToolAreaController::OnStateChanged(MBState state) {
    auto* motor = _motorInterface.Get();
    switch (state) {
        case MBState::WaitingPointA:
        case MBState::WaitingPointB:
            if (motor) {
                // Cleared first so that going from point A to point B leaves one entry, not two.
                // Other entries in the list are dropped as well.
                motor->IgnoredColliders.clear();
                motor->IgnoredColliders.push_back(_cubeSignCollider);
            }
            return;
        // Keeps whatever list the previous state left.
        case MBState::WaitingConfirmation:
            return;
        case MBState::Building:
            if (motor) motor->IgnoredColliders.clear();
            return;
    }
    throw std::invalid_argument("state");
}

void MultiBlockToolAreaController::OnDestroy() {
    if (auto* tool = _toolMultiBlock.Get()) tool->OnStateChanged = nullptr;
}

}  // namespace vg
