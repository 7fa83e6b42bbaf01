#pragma once
// Our own mixer. With a device it runs on SDL's audio thread; without one (tests, or no audio
// driver) the runtime advances every voice by the frame's real time, so playback state stays
// the same whether or not sound comes out. A voice placed in the world is heard quieter the
// farther it is from the listener and more on the side of the listener it is on.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class AudioClip;
class Runtime;

// One playing (or ready) sound; owned by an AudioSource, shared with the mixer.
// How a placed voice fades between its minimum and maximum distance.
enum class AudioRolloffMode {
    Logarithmic,  // as minimum distance / distance, held from the maximum distance on
    Linear,       // in a straight line down to silence at the maximum distance
};

// One playing (or ready) sound; owned by an AudioSource, shared with the mixer.
struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    double cursor = 0;  // in frames of the clip
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playing = false;
    bool paused = false;
    // 0 plays the clip as it is; 1 places it at `position` in the world; between, a blend.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    Vector3 position{0};
};

struct StereoGain {
    float left = 1;
    float right = 1;
};

class AudioMixer {
public:
    static AudioMixer& Instance();

    // Opens the SDL audio device (SDL_AUDIODRIVER=dummy gives a silent one). False, with a log
    // line, when no device can be had; the mixer then runs without one.
    bool OpenDevice(int frequency = 44100);
    void CloseDevice();
    bool HasDevice() const { return _device != 0; }

    // Without a device, a runtime system advances voices by the frame's unscaled time.
    void Install(Runtime& runtime);

    void AddVoice(const std::shared_ptr<AudioVoice>& voice);
    void RemoveVoice(const std::shared_ptr<AudioVoice>& voice);

    // Every access to a voice's fields goes through this lock.
    std::mutex& Mutex() { return _mutex; }

    void SetListenerVolume(float volume);
    float ListenerVolume() const;
    // Where placed voices are heard from: the listener's position and its right-hand direction.
    void SetListenerPose(const Vector3& position, const Vector3& right);

    // The share of a placed voice heard at `distance` from the listener: 1 up to the minimum
    // distance, then falling by the rolloff.
    static float DistanceAttenuation(AudioRolloffMode mode, float distance, float minDistance,
                                     float maxDistance);
    // The left and right share of a voice heard by a listener at `listener` whose right-hand
    // direction is `right`: the distance's share on both sides, and the side away from the voice
    // quieter by how far the voice lies to the other side (a voice straight ahead or behind is
    // heard fully on both). A voice that is not placed is heard fully on both.
    static StereoGain Spatialize(const AudioVoice& voice, const Vector3& listener, const Vector3& right);
    // What a voice is mixed with now: its placement, volume and mute and the listener's volume.
    // Call with the lock held.
    StereoGain VoiceGain(const AudioVoice& voice) const;

    // Mixes `frames` stereo frames at the output rate into out (interleaved, overwritten).
    void Mix(float* out, size_t frames);
    // Advances voices as if `seconds` of sound had been played (no output).
    void Advance(double seconds);
    int OutputFrequency() const { return _frequency; }

private:
    AudioMixer() = default;
    void Render(float* out, size_t frames);

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<AudioVoice>> _voices;
    float _listenerVolume = 1;
    Vector3 _listenerPosition{0};
    Vector3 _listenerRight{1, 0, 0};
    int _frequency = 44100;
    unsigned _device = 0;
};

}  // namespace engine
