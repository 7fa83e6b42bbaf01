/*
 * Changes the listener volume at once, while the music request waits for the audio manager's next
 * frame.
 */
#include "assets/audio/AudioExtensions.h"

#include "assets/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace vg {

void AudioExtensions::MuteGame() {
    engine::AudioListener::SetVolume(0);
    AudioManager::SetBackgroundMusicState(false);
}

void AudioExtensions::UnmuteGame() {
    engine::AudioListener::SetVolume(1);
    AudioManager::SetBackgroundMusicState(true);
}

}  // namespace vg
