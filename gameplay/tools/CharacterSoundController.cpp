/*
 * Plays each feedback clip at its own fixed volume through the shared sound manager; while no
 * manager exists, the request is dropped without a sound.
 */
#include "gameplay/tools/CharacterSoundController.h"

#include "assets/audio/SoundManager.h"

namespace vg {

namespace {
void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySoundEffect(clip, volume);
}
}  // namespace

void CharacterSoundController::PlayCreateBlock() {
    PlayOnce(_createBlock, 0.75f);
}
void CharacterSoundController::PlayDestroyBlock() {
    PlayOnce(_destroyBlock, 3.5f);
}
void CharacterSoundController::PlayErrorFeedback() {
    PlayOnce(_error, 1);
}

}  // namespace vg
