/*
 * Gathers sound playback by string id and one music track behind a single scene-wide object,
 * reached by other code through the SceneSingleton base. Sources, clips and collections are held
 * in three different ways: raw pointers for sources, shared_ptr for clips and engine::Ref for
 * registered collections. Music is described by a target volume, a current, a next and a
 * map-default clip, and a fade state that starts Idle. A static request passes through two static
 * flags, so it can be made without an instance at hand.
 */
#pragma once
// The game's interface sounds (by id, from the registered collections) and its background
// music on one source, with fades between tracks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace vg {

// A forward declaration is enough because this header handles AudioData through a pointer; code
// that reads its fields needs the full definition.
struct AudioData;
class AudioDataCollection;

enum class BgmState { Idle = 0, FadeOut = 1, FadeIn = 2 };

// Ties one sound id to its source and end callback, so the lists below can hold them as one value.
class AudioSourceData {
public:
    // The id and callback are taken by value and moved in, so the record owns both and the
    // caller's originals may go away.
    AudioSourceData(std::string id, engine::AudioSource* source, std::function<void(const std::string&)> end)
        : _id(std::move(id)), _audioSource(source), _endSoundNotification(std::move(end)) {}
    const std::string& Id() const { return _id; }
    engine::AudioSource* Source() const { return _audioSource.Get(); }
    // The reference points into this record. Copy the callback before changing the list that holds
    // the record, since growth or erasure can move or destroy it. An empty std::function is
    // accepted by the constructor and throws if called, so test it first.
    const std::function<void(const std::string&)>& EndSoundNotification() const {
        return _endSoundNotification;
    }

private:
    std::string _id;
    engine::Ref<engine::AudioSource> _audioSource;
    std::function<void(const std::string&)> _endSoundNotification;
};

class AudioManager : public SceneSingleton<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "TZGames.Audio.AudioManager";
    static constexpr int AudioPoolSize = 9;

    // Configured.
    std::shared_ptr<engine::AudioClip> _bgm;
    AudioDataCollection* _sharedAudioDataCollection = nullptr;

    // Collections.
    void RegisterAudioDataCollection(AudioDataCollection* collection);
    void UnregisterAudioDataCollection(AudioDataCollection* collection);
    void RegisterAudioDataCollectionBgm(std::shared_ptr<engine::AudioClip> clip);
    void UnregisterAudioDataCollectionBgm();
    // Returned by value, so a caller can walk the result while collections are registered or
    // unregistered.
    std::vector<AudioDataCollection*> AudioDataCollections() const;
    const AudioData* GetAudioDataById(const std::string& id) const;

    // Sounds; each returns the source used, or null.
    engine::AudioSource* Play(const std::string& id,
                              std::function<void(const std::string&)> endSoundNotification, bool loop);
    // The third argument is the pitch here but the loop flag in the callback overload. Play(id,
    // false, 1) lands here, as a bool does not convert to a std::function; Play(id, nullptr, true)
    // picks the callback form.
    engine::AudioSource* Play(const std::string& id, bool loop = false, float pitch = 1);
    engine::AudioSource* PlayUnique(const std::string& id);
    engine::AudioSource* PlayIfUnique(const std::string& id);
    engine::AudioSource* PlayIfDifferent(const std::string& id, bool loop);
    engine::AudioSource* StopOthersAndPlay(const std::string& id, bool loop);
    engine::AudioSource* PlayWithDynamicAudioSource(const std::string& id);

    engine::AudioSource* GetAudioSourceById(const std::string& id) const;
    void Stop(const std::string& id);
    void StopIfPlaying(const std::string& id);
    bool SoundPlaying() const;
    bool SoundPlaying(const std::string& id) const;
    // Run it on the manager (StartRoutine); the music operations that stop all routines end it.
    engine::Routine StopWithFadeOut(std::string id, float fadeTime);
    void StopAllSounds();
    void StopAllSoundExceptBGM();
    void StopAllSoundsExcept(const std::string& id);
    void Cleanup();

    // Music.
    void PlayBackgroundMusic(std::shared_ptr<engine::AudioClip> bgm);
    void PlayBackgroundMusic();
    void PlayDefaultBackgroundMusic();
    void PlayDefaultMapBackgroundMusic();
    void SetDefaultMapBackgroundMusic(std::shared_ptr<engine::AudioClip> bgm);
    void PlayCurrentBackgroundMusic();
    void StopBackgroundMusic();
    void StopBackgroundWithFade(bool disableAfterFade);
    void DecreaseBackgroundVolumeWithFade(float volume);
    void IncreaseBackgroundVolumeWithFade(float volume);
    // Stores the level as given, without clamping, and does not itself touch the background
    // source.
    void SetBackgroundVolume(float volume) { _bgmVolume = volume; }
    bool IsBackgroundMusicPlaying() const;
    void SetAudioListenerActive(bool active);
    // A request to start (true) or stop (false) the music, carried out in the next frame.
    static void SetBackgroundMusicState(bool play);

    void SetMusicMute(bool mute);
    void SetSfxMute(bool mute);

    // Starts as null, so test it before use.
    engine::AudioSource* BackgroundAudioSource() const { return _backgroundAudioSource; }
    // A view of the live vector, not a copy; its iterators go stale if the pool grows.
    const std::vector<engine::AudioSource*>& PoolSources() const { return _audioSources; }
    BgmState State() const { return _bgmState; }
    // Returns a shared_ptr copy, which keeps the clip alive for the caller even after the manager
    // moves to another track.
    std::shared_ptr<engine::AudioClip> NextBackgroundMusic() const { return _nextBackgroundMusic; }
    std::shared_ptr<engine::AudioClip> CurrentBgm() const { return _currentBgm; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void StepMusicFade();
    engine::Routine FadeInRoutine(float target);
    engine::Routine FadeOutRoutine(float target);
    engine::Routine FadeOutThenStop();
    engine::AudioSource* PlayOn(engine::AudioSource* source, const std::string& id);
    void StopCurrentAudioDataCollection();

    std::vector<engine::AudioSource*> _audioSources;
    std::vector<engine::AudioSource*> _dynamicAudioSources;
    std::vector<engine::Ref<AudioDataCollection>> _audioDataCollections;
    engine::AudioSource* _backgroundAudioSource = nullptr;
    std::shared_ptr<engine::AudioClip> _nextBackgroundMusic;
    std::shared_ptr<engine::AudioClip> _currentBgm;
    std::shared_ptr<engine::AudioClip> _mapDefaultBgm;
    float _bgmVolume = 0.5f;
    std::vector<AudioSourceData> _playingAudioList;
    std::vector<AudioSourceData> _stoppedAudioList;
    engine::AudioListener* _audioListener = nullptr;
    bool _disableAfterFadeOut = false;
    // Static, so the value belongs to the class and is not reset when a manager is destroyed or
    // created.
    static inline bool _backgroundMusicFlag = false;
    // Kept apart from the flag above because a request to stop is also false: one bool could not
    // tell "stop the music" from "nothing was asked".
    static inline bool _shouldChangeBackgroundMusicState = false;
    BgmState _bgmState = BgmState::Idle;
};

}  // namespace vg
