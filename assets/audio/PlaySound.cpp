/*
 * Each lifecycle hook checks its own flag and hands the clip to the scene's SoundManager, which
 * decides whether it is heard.
 */
#include "assets/audio/PlaySound.h"

#include "assets/audio/SoundManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace vg {

void PlaySound::Play() {
    SoundManager* manager = SoundManager::Instance();
    if (!manager) {
        // No sound manager in this scene: the sound is skipped.
        engine::Log::Debug("PlaySound on '" + GetEntity().GetName() + "': no sound manager, sound skipped");
        return;
    }
    manager->PlaySoundEffect(_audioClip, _volume);
}

void PlaySound::OnStart() {
    if (_playOnStart) Play();
}

// With both _ignoreFirstEnable and _playOnEnable set, the first enable is silent and the second
// plays. The first-enable flag is spent only while _ignoreFirstEnable is set.
void PlaySound::OnEnable() {
    if (_ignoreFirstEnable && _isFirstEnable) {
        _isFirstEnable = false;
        return;
    }
    if (_playOnEnable) Play();
}

void PlaySound::OnDisable() {
    if (_playOnDisable) Play();
}

void PlaySound::OnDestroy() {
    if (_playOnDestroy) Play();
}

}  // namespace vg
