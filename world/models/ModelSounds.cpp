/*
 * Plays one-off effects and background music for block models through the two sound singletons,
 * and stays silent while the one it needs does not exist.
 */
#include "world/models/ModelSounds.h"

#include "assets/audio/AudioManager.h"
#include "assets/audio/SoundManager.h"

namespace vg {

void ModelSounds::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundEffect(clip, volume);
}

void ModelSounds::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Unlike in PlayEffect, a null clip is a valid request here.
    if (clip)
        audio->PlayBackgroundMusic(clip);
    else
        audio->PlayDefaultMapBackgroundMusic();
}

}  // namespace vg
