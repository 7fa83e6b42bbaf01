/*
 * Three small components turn a click, an enable or a toggle change into a sound id for the audio
 * manager. The manager is looked up at each play, so none of them holds a pointer to it.
 */
#include "assets/audio/UiSoundComponents.h"

#include "assets/audio/AudioManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace vg {

void PlayMappedUiSound(MappedUiSounds sound) {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        engine::Log::Debug(std::string("Interface sound ") + UiSound::Name(sound) +
                           " skipped: no audio manager");
        return;
    }
    manager->Play(UiSound::Name(sound), false, 1);
}

void PlaySoundOnButtonClick::OnStart() {
    _button = GetEntity().GetComponent<engine::Button>();
    if (!_button) return;
    // The listener captures a copy instead of this, so it does not depend on the component's
    // lifetime; later edits to _mappedSound do not reach it.
    MappedUiSounds sound = _mappedSound;
    _button->onClick.AddListener([sound] { PlayMappedUiSound(sound); });
}

void PlaySoundOnEnable::OnEnable() {
    PlayMappedUiSound(_mappedSound);
}

void PlaySoundOnToggle::OnStart() {
    _toggle = GetEntity().GetComponent<engine::Toggle>();
    if (!_toggle) return;
    MappedUiSounds sound = _mappedSound;
    // The new value is ignored, so switching on and switching off sound the same.
    _toggle->onValueChanged.AddListener([sound](bool) { PlayMappedUiSound(sound); });
}

}  // namespace vg
