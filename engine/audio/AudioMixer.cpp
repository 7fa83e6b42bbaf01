/*
 * Mixes the registered voices into interleaved stereo floats. With a device open, SDL's callback
 * calls Mix, which locks and hands over to Render; without one, the system added by Install calls
 * Advance, which moves the same cursors and makes no sound. The voice list and the listener's
 * state are shared between threads under _mutex. Render and VoiceGain take no lock themselves and
 * need it held, because one thread cannot lock this mutex twice.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioMixer::OpenDevice(int frequency) {
    if (_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio subsystem: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.userdata = this;
    want.callback = [](void* user, Uint8* stream, int len) {
        static_cast<AudioMixer*>(user)->Mix(reinterpret_cast<float*>(stream),
                                            static_cast<size_t>(len) / (2 * sizeof(float)));
    };
    SDL_AudioSpec have{};
    // With no changes allowed, SDL converts to the device's own format, so the callback can count
    // on stereo floats. The device starts paused, so the rate is stored before the first Mix needs
    // it.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Warning(std::string("Audio: cannot open a device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        std::lock_guard lock(_mutex);
        _frequency = have.freq;
        _device = id;
    }
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void AudioMixer::CloseDevice() {
    if (!_device) return;
    // Call this without _mutex held: the callback may be waiting for it in Mix, and then neither
    // side would finish.
    SDL_CloseAudioDevice(_device);  // waits for the callback to finish
    _device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::Install(Runtime& runtime) {
    runtime.AddSystem(FramePhase::Input, "audio.advance", [this] {
        if (!HasDevice()) Advance(Time::UnscaledDeltaTime());
    });
}

void AudioMixer::AddVoice(const std::shared_ptr<AudioVoice>& voice) {
    std::lock_guard lock(_mutex);
    // A voice listed twice would be added to the output twice and have its cursor moved twice per
    // buffer.
    if (std::find(_voices.begin(), _voices.end(), voice) == _voices.end()) _voices.push_back(voice);
}

void AudioMixer::RemoveVoice(const std::shared_ptr<AudioVoice>& voice) {
    std::lock_guard lock(_mutex);
    std::erase(_voices, voice);
}

void AudioMixer::SetListenerVolume(float volume) {
    std::lock_guard lock(_mutex);
    _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::ListenerVolume() const {
    std::lock_guard lock(_mutex);
    return _listenerVolume;
}

void AudioMixer::SetListenerPose(const Vector3& position, const Vector3& right) {
    std::lock_guard lock(_mutex);
    _listenerPosition = position;
    const float length = glm::length(right);
    // Spatialize needs a unit vector; a right of nearly no length keeps the last direction.
    if (length > 1e-6f) _listenerRight = right / length;
}

float AudioMixer::DistanceAttenuation(AudioRolloffMode mode, float distance, float minDistance,
                                      float maxDistance) {
    minDistance = std::max(minDistance, 0.0f);
    maxDistance = std::max(maxDistance, minDistance);
    // With equal distances, Linear returns 0 before it could divide by zero. Between 10 and 110, a
    // distance of 60 gives 0.5. Logarithmic with 1 and 500 gives 0.25 at 4, and 0.002 from 500 on.
    if (distance <= minDistance) return 1;
    if (mode == AudioRolloffMode::Linear) {
        if (distance >= maxDistance) return 0;
        return (maxDistance - distance) / (maxDistance - minDistance);
    }
    // A minimum distance of 0 would be silence everywhere but at the listener itself.
    return std::max(minDistance, 1e-3f) / std::min(distance, maxDistance);
}

StereoGain AudioMixer::Spatialize(const AudioVoice& voice, const Vector3& listener, const Vector3& right) {
    const float blend = std::clamp(voice.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0) return {};
    const Vector3 offset = voice.position - listener;
    const float distance = glm::length(offset);
    const float share = DistanceAttenuation(voice.rolloff, distance, voice.minDistance, voice.maxDistance);
    // -1 fully to the left, 1 fully to the right.
    const float side = distance > 1e-6f ? std::clamp(glm::dot(offset / distance, right), -1.0f, 1.0f) : 0.0f;
    // Only the far ear is lowered: a side of 0.5 gives half the share on the left and all of it on
    // the right.
    const StereoGain placed{share * std::min(1.0f, 1 - side), share * std::min(1.0f, 1 + side)};
    return {1 - blend + blend * placed.left, 1 - blend + blend * placed.right};
}

StereoGain AudioMixer::VoiceGain(const AudioVoice& voice) const {
    // Mute only zeroes the gain. The cursor keeps moving, so an unmuted voice is as far along as
    // if it had been heard.
    if (voice.mute) return {0, 0};
    const StereoGain placed = Spatialize(voice, _listenerPosition, _listenerRight);
    const float gain = voice.volume * _listenerVolume;
    return {placed.left * gain, placed.right * gain};
}

void AudioMixer::Mix(float* out, size_t frames) {
    std::lock_guard lock(_mutex);
    Render(out, frames);
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(_mutex);
    for (auto& v : _voices) {
        if (!v->playing || v->paused || !v->clip) continue;
        double frames = static_cast<double>(v->clip->FrameCount());
        v->cursor += seconds * v->clip->Frequency() * static_cast<double>(v->pitch);
        if (v->cursor >= frames) {
            // An empty clip must not enter the loop below, which would never end. Subtracting
            // whole lengths keeps the part played past the end.
            if (v->loop && frames > 0) {
                while (v->cursor >= frames) v->cursor -= frames;
            } else {
                v->playing = false;
                v->cursor = 0;
            }
        }
    }
}

void AudioMixer::Render(float* out, size_t frames) {
    std::memset(out, 0, frames * 2 * sizeof(float));
    for (auto& v : _voices) {
        if (!v->playing || v->paused || !v->clip) continue;
        const AudioClip& clip = *v->clip;
        const auto& samples = clip.Samples();
        size_t clipFrames = clip.FrameCount();
        if (clipFrames == 0) {
            v->playing = false;
            continue;
        }
        int ch = clip.Channels();
        // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output and pitch 1 steps by
        // 0.5, so each frame is played twice. The cursor is truncated to a frame, with no
        // interpolation.
        double step = static_cast<double>(clip.Frequency()) / _frequency * static_cast<double>(v->pitch);
        const StereoGain gain = VoiceGain(*v);
        for (size_t i = 0; i < frames; ++i) {
            size_t f = static_cast<size_t>(v->cursor);
            if (f >= clipFrames) {
                if (!v->loop) {
                    v->playing = false;
                    v->cursor = 0;
                    break;
                }
                // Keeps the fraction: 1000.5 in a clip of 1000 frames goes on at 0.5.
                v->cursor -= static_cast<double>(clipFrames);
                f = static_cast<size_t>(v->cursor);
            }
            float l = samples[f * static_cast<size_t>(ch)];
            float r = ch > 1 ? samples[f * static_cast<size_t>(ch) + 1] : l;
            out[2 * i] += l * gain.left;
            out[2 * i + 1] += r * gain.right;
            v->cursor += step;
        }
    }
    // Clamped only after all voices are summed: 0.8 and 0.7 together come out as 1.
    for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
