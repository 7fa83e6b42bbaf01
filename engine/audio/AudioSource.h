#pragma once
// A sound source on an entity: one clip at a time, with volume, pitch, loop and mute.

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> Clip() const;
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    bool Loop() const;
    void SetLoop(bool loop);
    bool Mute() const;
    void SetMute(bool mute);

    // Starts the clip from its beginning (restarts a playing one).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;

    bool playOnAwake = false;

    void OnCreate() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioVoice> _voice = std::make_shared<AudioVoice>();
};

// The listener: one global volume for everything the game plays.
class AudioListener : public Component {
public:
    static float Volume() { return AudioMixer::Instance().ListenerVolume(); }
    static void SetVolume(float volume) { AudioMixer::Instance().SetListenerVolume(volume); }
};

}  // namespace engine
