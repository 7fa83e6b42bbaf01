#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioSource::AudioSource() { AudioMixer::Instance().AddVoice(_voice); }
AudioSource::~AudioSource() { AudioMixer::Instance().RemoveVoice(_voice); }

#define VOICE_LOCK std::lock_guard lock(AudioMixer::Instance().Mutex())

std::shared_ptr<AudioClip> AudioSource::Clip() const {
    VOICE_LOCK;
    return _voice->clip;
}
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    VOICE_LOCK;
    if (clip != _voice->clip) {
        _voice->playing = false;
        _voice->cursor = 0;
    }
    _voice->clip = std::move(clip);
}
float AudioSource::Volume() const {
    VOICE_LOCK;
    return _voice->volume;
}
void AudioSource::SetVolume(float volume) {
    VOICE_LOCK;
    _voice->volume = std::clamp(volume, 0.0f, 1.0f);
}
float AudioSource::Pitch() const {
    VOICE_LOCK;
    return _voice->pitch;
}
void AudioSource::SetPitch(float pitch) {
    VOICE_LOCK;
    _voice->pitch = std::clamp(pitch, -3.0f, 3.0f);
}
bool AudioSource::Loop() const {
    VOICE_LOCK;
    return _voice->loop;
}
void AudioSource::SetLoop(bool loop) {
    VOICE_LOCK;
    _voice->loop = loop;
}
bool AudioSource::Mute() const {
    VOICE_LOCK;
    return _voice->mute;
}
void AudioSource::SetMute(bool mute) {
    VOICE_LOCK;
    _voice->mute = mute;
}

void AudioSource::Play() {
    VOICE_LOCK;
    if (!_voice->clip || _voice->clip->FrameCount() == 0 || _voice->pitch <= 0) {
        _voice->playing = false;
        return;
    }
    _voice->cursor = 0;
    _voice->paused = false;
    _voice->playing = true;
}
void AudioSource::Stop() {
    VOICE_LOCK;
    _voice->playing = false;
    _voice->paused = false;
    _voice->cursor = 0;
}
void AudioSource::Pause() {
    VOICE_LOCK;
    _voice->paused = true;
}
void AudioSource::UnPause() {
    VOICE_LOCK;
    _voice->paused = false;
}
bool AudioSource::IsPlaying() const {
    VOICE_LOCK;
    return _voice->playing && !_voice->paused;
}
float AudioSource::Time() const {
    VOICE_LOCK;
    if (!_voice->clip || _voice->clip->Frequency() <= 0) return 0;
    return static_cast<float>(_voice->cursor / _voice->clip->Frequency());
}

#undef VOICE_LOCK

void AudioSource::OnCreate() {
    if (playOnAwake) Play();
}

// A disabled source falls silent, as it would on the device.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
