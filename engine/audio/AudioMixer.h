#pragma once
// Our own mixer. With a device it runs on SDL's audio thread; without one (tests, or no audio
// driver) the runtime advances every voice by the frame's real time, so playback state stays
// the same whether or not sound comes out.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;
class Runtime;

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
    int _frequency = 44100;
    unsigned _device = 0;
};

}  // namespace engine
