#pragma once
// The sounds block models make: effects through the sound manager, music through the audio
// manager. A missing manager or clip plays nothing.

#include <memory>

namespace engine {
class AudioClip;
}

namespace vg {

class ModelSounds {
public:
    static void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
    // The clip as background music; null plays the map's default music.
    static void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace vg
