/*
 * Gives an entity a voice in the mixer and tells the mixer where it is heard from. A source
 * registers its voice on construction, removes it on destruction, and touches the voice's fields
 * only under the mixer's lock, since the audio thread reads and moves them too. After each frame
 * Place copies the entity's position into the voice. Listeners keep a shared list in the order
 * they were enabled, and the last one hands its pose to the mixer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSource::AudioSource() {
    AudioMixer::Instance().AddVoice(_voice);
}
AudioSource::~AudioSource() {
    AudioMixer::Instance().RemoveVoice(_voice);
}

// Holds the lock to the end of the enclosing block. Read, Write and Place take it themselves, so
// calling them inside such a block would lock the same mutex twice.
#define VOICE_LOCK std::lock_guard lock(AudioMixer::Instance().Mutex())

template <class T>
T AudioSource::Read(T AudioVoice::*field) const {
    VOICE_LOCK;
    return (*_voice).*field;
}
template <class T>
void AudioSource::Write(T AudioVoice::*field, T value) {
    VOICE_LOCK;
    (*_voice).*field = value;
}

std::shared_ptr<AudioClip> AudioSource::Clip() const {
    VOICE_LOCK;
    return _voice->clip;
}
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    VOICE_LOCK;
    // The cursor counts frames of the old clip and means nothing in another one. Setting the same
    // clip again leaves playback running.
    if (clip != _voice->clip) {
        _voice->playing = false;
        _voice->cursor = 0;
    }
    _voice->clip = std::move(clip);
}
float AudioSource::Volume() const {
    return Read(&AudioVoice::volume);
}
void AudioSource::SetVolume(float volume) {
    VOICE_LOCK;
    _voice->volume = std::clamp(volume, 0.0f, 1.0f);
}
float AudioSource::Pitch() const {
    return Read(&AudioVoice::pitch);
}
void AudioSource::SetPitch(float pitch) {
    VOICE_LOCK;
    _voice->pitch = std::clamp(pitch, -3.0f, 3.0f);
}
bool AudioSource::Loop() const {
    return Read(&AudioVoice::loop);
}
void AudioSource::SetLoop(bool loop) {
    Write(&AudioVoice::loop, loop);
}
bool AudioSource::Mute() const {
    return Read(&AudioVoice::mute);
}
void AudioSource::SetMute(bool mute) {
    Write(&AudioVoice::mute, mute);
}

float AudioSource::SpatialBlend() const {
    return Read(&AudioVoice::spatialBlend);
}
void AudioSource::SetSpatialBlend(float blend) {
    {
        // The inner block releases the lock before Place takes it again. Placing at once keeps a
        // newly placed source from being heard at a stale position until the frame ends.
        VOICE_LOCK;
        _voice->spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    }
    Place();
}
float AudioSource::MinDistance() const {
    return Read(&AudioVoice::minDistance);
}
void AudioSource::SetMinDistance(float distance) {
    VOICE_LOCK;
    _voice->minDistance = std::max(distance, 0.0f);
    // Raising the minimum pushes the maximum along: with a maximum of 500, a minimum of 600 makes
    // both 600. Lowering it again does not bring 500 back.
    _voice->maxDistance = std::max(_voice->maxDistance, _voice->minDistance);
}
float AudioSource::MaxDistance() const {
    return Read(&AudioVoice::maxDistance);
}
void AudioSource::SetMaxDistance(float distance) {
    VOICE_LOCK;
    // Never nearer than the minimum distance: the fade between them would run backwards.
    _voice->maxDistance = std::max(distance, _voice->minDistance);
}
AudioRolloffMode AudioSource::RolloffMode() const {
    return Read(&AudioVoice::rolloff);
}
void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
    Write(&AudioVoice::rolloff, mode);
}
StereoGain AudioSource::OutputGain() const {
    VOICE_LOCK;
    return AudioMixer::Instance().VoiceGain(*_voice);
}

void AudioSource::Place() {
    if (SpatialBlend() <= 0) return;
    // Read before locking, so the audio thread does not wait on the transform.
    const Vector3 at = GetTransform().Position();
    VOICE_LOCK;
    _voice->position = at;
}

void AudioSource::Play() {
    Place();
    VOICE_LOCK;
    // A refused start also stops a voice that was already playing.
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
    // Playing and cursor stay as they are, so UnPause goes on from the same spot; it does not
    // start a stopped voice.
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
    // The cursor is in clip frames, so pitch plays no part: frame 22050 of a 44100 Hz clip is 0.5
    // s.
    return static_cast<float>(_voice->cursor / _voice->clip->Frequency());
}

#undef VOICE_LOCK

void AudioSource::OnCreate() {
    if (playOnAwake) Play();
}

void AudioSource::OnAfterFrame() {
    Place();
}

// A disabled source falls silent, as it would on the device.
void AudioSource::OnDisable() {
    Stop();
}

namespace {
// The enabled listeners, the one enabled last at the back.
std::vector<AudioListener*>& EnabledListeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
}  // namespace

AudioListener* AudioListener::Current() {
    auto& listeners = EnabledListeners();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    auto& listeners = EnabledListeners();
    // Erased first so that a listener is listed once and moves to the back. If A and then B are
    // enabled, B hears; disabling B makes A current again, and A's next OnAfterFrame hands over
    // its pose.
    std::erase(listeners, this);
    listeners.push_back(this);
    Place();
}

void AudioListener::OnAfterFrame() {
    if (Current() == this) Place();
}

void AudioListener::OnDisable() {
    std::erase(EnabledListeners(), this);
}

AudioListener::~AudioListener() {
    // Covers a listener destroyed while still enabled, which would leave a dangling pointer in the
    // list.
    std::erase(EnabledListeners(), this);
}

void AudioListener::Place() {
    const Transform& t = GetTransform();
    AudioMixer::Instance().SetListenerPose(t.Position(), t.Right());
}

}  // namespace engine
