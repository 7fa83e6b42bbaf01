#pragma once
// Interface sounds played through the audio manager when a button is clicked, an object is
// shown or a toggle changes. The member's name is the sound id.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace vg {

enum class MappedUiSounds {
    Click = 0,
    Back = 1,
    DailyRewardOpening = 2,
    DailyRewardSuccess = 3,
    EarnedCoinsSound = 4,
    PopupOpen = 5,
    ErrorPopupOpen = 6,
    NoSound = 7
};

const char* MappedUiSoundName(MappedUiSounds sound);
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
