#pragma once
// A TV set: taps cycle off, channel 1 ... channel n, off; each channel is an animation of the
// screen, switching on and off blends the set's own animations.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "world/models/TwoState3DModel.h"

namespace vg {

class TV3DModel : public TwoState3DModel {
public:
    // Configured.
    std::vector<std::string> _channelAnimation;
    std::string _turnOnAnimation;
    std::string _turnOffAnimation;
    std::shared_ptr<engine::AudioClip> _changeChannelSound;
    // Kept with the template; the channels are drawn by the animations.
    std::shared_ptr<engine::Material> _screenMaterial;
    std::shared_ptr<engine::Texture2D> _channelTexture;
    std::shared_ptr<engine::Texture2D> _turnedOffTexture;

    int CurrentChannel() const { return _currentChannel; }
    bool IsOn() const { return _isOn; }

    void ChangeToNextState() override;
    void ChangeToDefaultState() override;

private:
    void UpdateChannel(int channel);
    void StopOnOff();
    int _currentChannel = -1;
    bool _isOn = false;
};

}  // namespace vg
