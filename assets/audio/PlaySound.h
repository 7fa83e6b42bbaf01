#pragma once
// Plays one clip through the sound manager at the lifecycle moments it is configured for.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace vg {

class PlaySound : public engine::Component {
public:
    // Configured.
    bool _playOnStart = false;
    bool _playOnEnable = false;
    bool _playOnDisable = false;
    bool _playOnDestroy = false;
    bool _ignoreFirstEnable = false;
    float _volume = 1;
    std::shared_ptr<engine::AudioClip> _audioClip;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play();
    bool _isFirstEnable = true;
};

}  // namespace vg
