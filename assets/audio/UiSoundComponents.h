#pragma once
// Interface sounds played through the audio manager when a button is clicked, an object is
// shown or a toggle changes. The member's name is the sound id.

#include <string>

#include "engine/core/Component.h"
#include "ui/animation/UiSound.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace vg {

// Plays the sound's id through the audio manager; skipped (with a log line) without one.
void PlayMappedUiSound(MappedUiSounds sound);

class PlaySoundOnButtonClick : public engine::Component {
public:
    MappedUiSounds _mappedSound = MappedUiSounds::Click;
    void OnStart() override;

private:
    engine::Button* _button = nullptr;
};

class PlaySoundOnEnable : public engine::Component {
public:
    MappedUiSounds _mappedSound = MappedUiSounds::PopupOpen;
    void OnEnable() override;
};

class PlaySoundOnToggle : public engine::Component {
public:
    MappedUiSounds _mappedSound = MappedUiSounds::Click;
    void OnStart() override;

private:
    engine::Toggle* _toggle = nullptr;
};

}  // namespace vg
