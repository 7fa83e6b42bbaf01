/*
 * Flips a model between two clips: a tap plays the new state's clip from the shared player, while
 * a reset goes straight to the first state's final pose without visible movement. CurrentState
 * changes even when no player is set.
 */
#include "world/models/TwoState3DModel.h"

namespace vg {

void TwoState3DModel::ChangeToNextState() {
    CurrentState = CurrentState == ModelState::First ? ModelState::Second : ModelState::First;
    UpdateState();
}

void TwoState3DModel::UpdateState() {
    engine::ClipPlayer* player = _modelAnimation.Get();
    if (!player) return;
    player->Stop();
    player->Play(CurrentState == ModelState::Second ? _secondStateAnimation : _firstStateAnimation);
}

void TwoState3DModel::ChangeToDefaultState() {
    CurrentState = ModelState::First;
    JumpToEnd(_firstStateAnimation);
}

void TwoState3DModel::JumpToEnd(const std::string& clip) {
    engine::ClipPlayer* player = _modelAnimation.Get();
    // A clip that cannot be played leaves the pose as it was.
    if (!player || !player->Play(clip)) return;
    if (engine::AnimationState* state = player->GetState(clip)) state->SetNormalizedTime(1);
    // Sampled before the stop, while the clip still contributes to the pose.
    player->Sample();
    player->Stop(clip);
}

}  // namespace vg
