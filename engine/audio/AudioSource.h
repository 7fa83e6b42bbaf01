#pragma once
// A sound source on an entity: one clip at a time, with volume, pitch, loop and mute, heard
// either as it is or placed at the entity in the world (its spatial blend), then quieter with
// the distance to the listener between its minimum and maximum distance, by its rolloff, and
// panned to the listener's side it is on.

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
    // 0: not placed (the default), 1: fully placed at the entity.
    float SpatialBlend() const;
    void SetSpatialBlend(float blend);
    float MinDistance() const;
    void SetMinDistance(float distance);
    float MaxDistance() const;
    void SetMaxDistance(float distance);
    AudioRolloffMode RolloffMode() const;
    void SetRolloffMode(AudioRolloffMode mode);
    // The left and right gains the mixer plays the clip with now (placement, volume, mute and
    // the listener's volume), as of the last frame's positions.
    StereoGain OutputGain() const;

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
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    // One field of the voice, under the mixer's lock.
    template <class T>
    T Read(T AudioVoice::*field) const;
    template <class T>
    void Write(T AudioVoice::*field, T value);
    // Hands the entity's position to the mixer (placed sources only).
    void Place();
    std::shared_ptr<AudioVoice> _voice = std::make_shared<AudioVoice>();
};

// The listener: one global volume for everything the game plays, and the ears placed sounds are
// heard with. Of the enabled listeners the one enabled last hears; its position and right-hand
// direction are handed to the mixer after every frame.
class AudioListener : public Component {
public:
    ~AudioListener() override;
    static float Volume() { return AudioMixer::Instance().ListenerVolume(); }
    static void SetVolume(float volume) { AudioMixer::Instance().SetListenerVolume(volume); }
    // The listener that hears now; null when none is enabled.
    static AudioListener* Current();

    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    void Place();
};

}  // namespace engine
