/*
 * Steps a channel index on each tap, with -1 as off, and blends the matching clips on the shared
 * player. ChangeToNextState picks the index and flips the base pose at both ends of the cycle;
 * UpdateChannel then brings clips, sound and _isOn in line with it.
 */
#include "world/models/TV3DModel.h"

namespace vg {

void TV3DModel::ChangeToNextState() {
    if (_currentChannel == -1) TwoState3DModel::ChangeToNextState();
    ++_currentChannel;
    // With two channels the index runs -1, 0, 1, and the next step reaches 2, which wraps to off.
    if (_currentChannel >= int(_channelAnimation.size())) {
        TwoState3DModel::ChangeToNextState();
        _currentChannel = -1;
    }
    UpdateChannel(_currentChannel);
}

void TV3DModel::StopOnOff() {
    engine::ClipPlayer* player = _modelAnimation.Get();
    if (!player) return;
    player->Stop(_turnOnAnimation);
    player->Stop(_turnOffAnimation);
}

void TV3DModel::UpdateChannel(int channel) {
    engine::ClipPlayer* player = _modelAnimation.Get();
    // All channel clips are stopped first, so two channels never blend together.
    if (player)
        for (const auto& name : _channelAnimation) player->Stop(name);
    if (channel < 0) {
        if (_isOn) {
            StopOnOff();
            if (player) player->Blend(_turnOffAnimation);
            _isOn = false;
        }
        return;
    }
    // The switch-on clip is blended only when coming from off, not between channels.
    if (!_isOn) {
        StopOnOff();
        if (player) player->Blend(_turnOnAnimation);
    }
    if (player) player->Blend(_channelAnimation[size_t(channel)]);
    ModelSounds::PlayEffect(_changeChannelSound);
    _isOn = true;
}

void TV3DModel::ChangeToDefaultState() {
    _currentChannel = -1;
    // Cleared before UpdateChannel(-1), which then just stops the channel clips and does not start
    // the switch-off blend.
    _isOn = false;
    UpdateChannel(-1);
    TwoState3DModel::ChangeToDefaultState();
    StopOnOff();
    engine::ClipPlayer* player = _modelAnimation.Get();
    if (!player) return;
    player->Blend(_turnOffAnimation);
    // Jumps to the last frame, so the set appears already off instead of playing the switch-off.
    if (engine::AnimationState* state = player->GetState(_turnOffAnimation)) state->SetNormalizedTime(1);
    player->Sample();
}

}  // namespace vg
