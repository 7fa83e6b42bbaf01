#pragma once
// The three feedback sounds of block work, played as one-shot sound effects.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace vg {

class CharacterSoundController : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> _createBlock;
    std::shared_ptr<engine::AudioClip> _destroyBlock;
    std::shared_ptr<engine::AudioClip> _error;

    void PlayCreateBlock();
    void PlayDestroyBlock();
    void PlayErrorFeedback();
};

}  // namespace vg
