/*
 * Plays sounds by id and runs the background music. Sounds borrow a free source from a fixed pool
 * and stay in the playing list until OnFrame sees that they ended and calls their notification.
 * Music has one source whose volume is moved in two ways: StepMusicFade changes tracks frame by
 * frame, and routines fade the track already set. Methods that begin a track change or a fade
 * first stop the running routines, since both would write the same volume. OnCreate must have run
 * before the rest, because it makes the sources.
 */
#include "assets/audio/AudioManager.h"

#include <algorithm>

#include "assets/audio/AudioDataCollection.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vg {

using engine::AudioClip;
using engine::AudioSource;

namespace {
// Tied to the frame rate: fading from 0.6 to silence takes about 20 frames.
constexpr float kFrameFadeStep = 0.03f;  // music change: per frame, each way
// A change of 0.5 takes about 50 waits.
constexpr float kTimedFadeStep = 0.01f;  // fade routines: per 0.01 s
}  // namespace

void AudioManager::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate leaves before any audio source is added to its entity.
    if (IsDuplicate()) return;
    _backgroundAudioSource = GetEntity().AddComponent<AudioSource>();
    _audioListener = GetEntity().GetComponent<engine::AudioListener>();
    _currentBgm = _bgm;
    // The pool never grows after this, which bounds how many sounds Play can have running at once.
    for (int i = 0; i < AudioPoolSize; ++i) _audioSources.push_back(GetEntity().AddComponent<AudioSource>());
}

// ---------------------------------------------------------------- collections

void AudioManager::RegisterAudioDataCollection(AudioDataCollection* collection) {
    for (auto& c : _audioDataCollections)
        if (c.Get() == collection) return;
    _audioDataCollections.emplace_back(collection);
}

void AudioManager::UnregisterAudioDataCollection(AudioDataCollection* collection) {
    // References whose collection is already gone are removed in the same pass.
    std::erase_if(_audioDataCollections, [collection](auto& c) { return !c || c.Get() == collection; });
}

void AudioManager::RegisterAudioDataCollectionBgm(std::shared_ptr<AudioClip> clip) {
    // Only remembers the clip; it is heard once PlayBackgroundMusic() is called.
    _currentBgm = std::move(clip);
}
void AudioManager::UnregisterAudioDataCollectionBgm() {
    // Returns to the manager's own track, not to the clip registered before, as no history is
    // kept.
    _currentBgm = _bgm;
}

std::vector<AudioDataCollection*> AudioManager::AudioDataCollections() const {
    std::vector<AudioDataCollection*> out;
    for (auto& c : _audioDataCollections)
        if (c) out.push_back(c.Get());
    return out;
}

const AudioData* AudioManager::GetAudioDataById(const std::string& id) const {
    // The shared collection is asked first, then the others in order of registration, so a shared
    // id hides the same id in a scene.
    if (_sharedAudioDataCollection)
        if (const AudioData* data = _sharedAudioDataCollection->GetAudioDataById(id)) return data;
    for (AudioDataCollection* c : AudioDataCollections())
        if (const AudioData* data = c->GetAudioDataById(id)) return data;
    engine::Log::Debug("Audio error. Clip not found: " + id);
    return nullptr;
}

// ---------------------------------------------------------------- sounds

AudioSource* AudioManager::PlayOn(AudioSource* source, const std::string& id) {
    const AudioData* data = GetAudioDataById(id);
    // Checked before the source is touched, so an unknown id or an entry without a clip leaves its
    // clip and volume as they were.
    if (!data || !data->Audio) return nullptr;
    source->SetClip(data->Audio);
    source->SetVolume(data->Volume);
    source->Play();
    return source;
}

AudioSource* AudioManager::Play(const std::string& id,
                                std::function<void(const std::string&)> endSoundNotification, bool loop) {
    auto it = std::find_if(_audioSources.begin(), _audioSources.end(),
                           [](AudioSource* s) { return !s->IsPlaying(); });
    // With the whole pool busy the new sound is dropped; no running sound is cut off for it.
    if (it == _audioSources.end()) return nullptr;
    AudioSource* source = *it;
    source->SetLoop(loop);
    if (!PlayOn(source, id)) return nullptr;
    // Listed only once it has started. When Play returns null, the notification is never called.
    _playingAudioList.emplace_back(id, source, std::move(endSoundNotification));
    return source;
}

AudioSource* AudioManager::Play(const std::string& id, bool loop, float pitch) {
    AudioSource* source = Play(id, nullptr, loop);
    if (source) source->SetPitch(pitch);
    return source;
}

void AudioManager::StopCurrentAudioDataCollection() {
    for (AudioDataCollection* c : AudioDataCollections())
        if (!c->Sounds.empty()) {
            // Stops the first sound of the first collection that has any, and nothing beyond that.
            Stop(c->Sounds.front().Id);
            return;
        }
}

AudioSource* AudioManager::PlayUnique(const std::string& id) {
    StopCurrentAudioDataCollection();
    // The arguments false and 1 choose the overload taking loop and pitch; a nullptr in second
    // place chooses the one taking a notification.
    return Play(id, false, 1);
}

AudioSource* AudioManager::PlayIfUnique(const std::string& id) {
    // Looks at the pool alone, so music and dynamic sources do not count as a playing sound.
    if (SoundPlaying()) return nullptr;
    return Play(id, false, 1);
}

AudioSource* AudioManager::PlayIfDifferent(const std::string& id, bool loop) {
    if (SoundPlaying(id)) return nullptr;
    return Play(id, nullptr, loop);
}

AudioSource* AudioManager::StopOthersAndPlay(const std::string& id, bool loop) {
    // Stops what the playing list holds, which is pooled sounds; music and dynamic sources carry
    // on.
    for (auto& entry : _playingAudioList)
        if (AudioSource* s = entry.Source()) s->Stop();
    return Play(id, nullptr, loop);
}

AudioSource* AudioManager::PlayWithDynamicAudioSource(const std::string& id) {
    auto it = std::find_if(_dynamicAudioSources.begin(), _dynamicAudioSources.end(),
                           [](AudioSource* s) { return !s->IsPlaying(); });
    AudioSource* source = nullptr;
    if (it != _dynamicAudioSources.end()) {
        source = *it;
    } else {
        // Grows when all dynamic sources are busy, so unlike the pool it does not run out. These
        // sounds never enter the playing list: SoundPlaying does not see them and they have no end
        // notification.
        source = GetEntity().AddComponent<AudioSource>();
        _dynamicAudioSources.push_back(source);
    }
    source->SetLoop(false);
    return PlayOn(source, id);
}

AudioSource* AudioManager::GetAudioSourceById(const std::string& id) const {
    const AudioData* data = GetAudioDataById(id);
    if (!data || !data->Audio) return nullptr;
    for (AudioSource* s : _audioSources) {
        auto clip = s->Clip();
        // Clips are compared by name, so two ids whose clips share a name find the same source.
        if (clip && clip->Name() == data->Audio->Name() && s->IsPlaying()) return s;
    }
    return nullptr;
}

void AudioManager::Stop(const std::string& id) {
    if (AudioSource* s = GetAudioSourceById(id)) s->Stop();
}

void AudioManager::StopIfPlaying(const std::string& id) {
    if (SoundPlaying(id)) Stop(id);
}

bool AudioManager::SoundPlaying() const {
    return std::any_of(_audioSources.begin(), _audioSources.end(),
                       [](AudioSource* s) { return s->IsPlaying(); });
}

bool AudioManager::SoundPlaying(const std::string& id) const {
    // Goes by the list, not the sources: a sound that has ended still counts until OnFrame removes
    // its entry.
    return std::any_of(_playingAudioList.begin(), _playingAudioList.end(),
                       [&](auto& e) { return e.Id() == id; });
}

// The id is taken by value because the routine outlives the call that started it.
engine::Routine AudioManager::StopWithFadeOut(std::string id, float fadeTime) {
    AudioSource* source = GetAudioSourceById(id);
    if (!source) {
        engine::Log::Warning("Could Not Stop Audio Clip: " + id);
        co_return;
    }
    // The source can be destroyed during a wait, so the reference is tested again after each one.
    engine::Ref<AudioSource> ref(source);
    float start = source->Volume();
    for (float t = 0; t < fadeTime; t += engine::Time::DeltaTime()) {
        if (!ref) co_return;
        // Linear from the starting volume: from 0.8 over 2 seconds, 0.5 seconds in gives 0.75 *
        // 0.8 = 0.6. A fade time of 0 skips the loop and stops the sound at once.
        ref->SetVolume((1 - t / fadeTime) * start);
        co_await engine::WaitForSeconds(0.01f);
    }
    if (ref) ref->Stop();
}

void AudioManager::StopAllSounds() {
    if (_backgroundAudioSource->IsPlaying()) _backgroundAudioSource->Stop();
    for (AudioSource* s : _audioSources)
        if (s->IsPlaying()) s->Stop();
    for (AudioSource* s : _dynamicAudioSources)
        if (s->IsPlaying()) s->Stop();
}

void AudioManager::StopAllSoundExceptBGM() {
    for (auto& entry : _playingAudioList)
        if (AudioSource* s = entry.Source(); s && s->IsPlaying()) s->Stop();
}

void AudioManager::StopAllSoundsExcept(const std::string& id) {
    for (auto& entry : _playingAudioList)
        if (AudioSource* s = entry.Source(); s && s->IsPlaying() && entry.Id() != id) s->Stop();
}

void AudioManager::Cleanup() {
    // Routines go first, so that no fade is still working on the sources. Pooled sounds without a
    // clip are then taken off the playing list by the next OnFrame.
    StopAllRoutines();
    _backgroundAudioSource->SetClip(nullptr);
    for (AudioSource* s : _audioSources) s->SetClip(nullptr);
    for (AudioSource* s : _dynamicAudioSources) s->SetClip(nullptr);
}

// ---------------------------------------------------------------- music

void AudioManager::PlayBackgroundMusic(std::shared_ptr<AudioClip> bgm) {
    auto current = _backgroundAudioSource->Clip();
    // A clip already on its way in matches neither branch, so asking for it again each frame does
    // not restart its fade.
    if (!current || (current != bgm && bgm != _nextBackgroundMusic)) {
        StopAllRoutines();
        _nextBackgroundMusic = std::move(bgm);
        // A sounding track has to fade out first; a silent source goes straight to the new clip.
        _bgmState = _backgroundAudioSource->IsPlaying() ? BgmState::FadeOut : BgmState::FadeIn;
    } else if (current == bgm) {
        PlayCurrentBackgroundMusic();
    }
}

void AudioManager::PlayBackgroundMusic() {
    if (_currentBgm) PlayBackgroundMusic(_currentBgm);
}
void AudioManager::PlayDefaultBackgroundMusic() {
    PlayBackgroundMusic(_bgm);
}
void AudioManager::PlayDefaultMapBackgroundMusic() {
    PlayBackgroundMusic(_mapDefaultBgm);
}
void AudioManager::SetDefaultMapBackgroundMusic(std::shared_ptr<AudioClip> bgm) {
    _mapDefaultBgm = std::move(bgm);
    PlayBackgroundMusic(_mapDefaultBgm);
}

void AudioManager::PlayCurrentBackgroundMusic() {
    StopAllRoutines();
    if (_backgroundAudioSource->IsPlaying()) {
        // Playing at volume 0 is treated as silent and started afresh. The stop has to come before
        // the nested PlayBackgroundMusic call, which then finds the source idle and fades in
        // instead of coming back to this branch.
        if (_backgroundAudioSource->Volume() == 0.0f) {
            StopBackgroundMusic();
            _backgroundAudioSource->SetVolume(_bgmVolume);
            PlayBackgroundMusic();
        }
    } else {
        // FadeInRoutine only climbs from the present volume, so the start has to be set to silence
        // here.
        _backgroundAudioSource->SetVolume(0);
        StartRoutine(FadeInRoutine(_bgmVolume), "bgm fade in");
        _backgroundAudioSource->Play();
    }
}

void AudioManager::StopBackgroundMusic() {
    // Without a next clip StepMusicFade does nothing. The current clip stays on the source, which
    // lets PlayCurrentBackgroundMusic start it again.
    _nextBackgroundMusic.reset();
    _bgmState = BgmState::Idle;
    _backgroundAudioSource->Stop();
}

void AudioManager::StopBackgroundWithFade(bool disableAfterFade) {
    StopAllRoutines();
    // Cancels a pending track change, which would otherwise move the volume against the routine
    // started below.
    _nextBackgroundMusic.reset();
    _disableAfterFadeOut = disableAfterFade;
    _bgmState = BgmState::Idle;
    StartRoutine(FadeOutThenStop(), "bgm fade out and stop");
}

engine::Routine AudioManager::FadeOutThenStop() {
    // The source keeps playing until the fade is done; stopping it earlier would cut the music
    // off.
    co_await FadeOutRoutine(0);
    StopBackgroundMusic();
}

void AudioManager::DecreaseBackgroundVolumeWithFade(float volume) {
    // An earlier fade left running would pull the same volume the other way.
    StopAllRoutines();
    StartRoutine(FadeOutRoutine(volume), "bgm fade out");
}

void AudioManager::IncreaseBackgroundVolumeWithFade(float volume) {
    StopAllRoutines();
    StartRoutine(FadeInRoutine(volume), "bgm fade in");
}

engine::Routine AudioManager::FadeInRoutine(float target) {
    // An earlier fade-out may have switched the listener off, and the music would then rise
    // unheard.
    SetAudioListenerActive(true);
    while (_backgroundAudioSource->Volume() < target) {
        _backgroundAudioSource->SetVolume(_backgroundAudioSource->Volume() + kTimedFadeStep);
        co_await engine::WaitForSeconds(0.01f);
    }
    // Corrects the overshoot of the last step. If the volume was above the target from the start,
    // the loop is skipped and this lowers it in one go.
    _backgroundAudioSource->SetVolume(target);
}

engine::Routine AudioManager::FadeOutRoutine(float target) {
    while (_backgroundAudioSource->Volume() > target && _backgroundAudioSource->Volume() >= 0) {
        float before = _backgroundAudioSource->Volume();
        _backgroundAudioSource->SetVolume(before - kTimedFadeStep);
        co_await engine::WaitForSeconds(0.01f);
        if (before <= 0) break;  // the source cannot go below silence
    }
    _backgroundAudioSource->SetVolume(0);
    if (_disableAfterFadeOut) {
        // Cleared so that the request counts for this fade and not for the next one.
        _disableAfterFadeOut = false;
        SetAudioListenerActive(false);
    }
}

bool AudioManager::IsBackgroundMusicPlaying() const {
    return _backgroundAudioSource->IsPlaying();
}

void AudioManager::SetAudioListenerActive(bool active) {
    if (_audioListener) _audioListener->SetEnabled(active);
}

void AudioManager::SetBackgroundMusicState(bool play) {
    // Only notes the request for OnFrame; of several made before the next frame, the last one
    // wins.
    _backgroundMusicFlag = play;
    _shouldChangeBackgroundMusicState = true;
}

void AudioManager::SetMusicMute(bool mute) {
    _backgroundAudioSource->SetMute(mute);
}

void AudioManager::SetSfxMute(bool mute) {
    for (AudioSource* s : _audioSources) s->SetMute(mute);
}

// ---------------------------------------------------------------- per frame

void AudioManager::StepMusicFade() {
    if (!_nextBackgroundMusic) return;
    AudioSource* music = _backgroundAudioSource;
    if (_bgmState == BgmState::FadeOut) {
        if (music->Volume() > 0) music->SetVolume(music->Volume() - kFrameFadeStep);
        if (music->Volume() <= 0) {
            music->SetVolume(0);
            music->Stop();
            _bgmState = BgmState::FadeIn;
            if (_disableAfterFadeOut) SetAudioListenerActive(false);
        }
    }
    // A separate test rather than an else, so the frame that ends the fade-out also starts the new
    // clip.
    if (_bgmState == BgmState::FadeIn) {
        // True only on the first frame of the fade-in; later frames find the clip in place and
        // just raise the volume.
        if (music->Clip() != _nextBackgroundMusic) {
            music->SetLoop(true);
            music->SetClip(_nextBackgroundMusic);
            // Silenced before Play so that the new track does not start at the old volume.
            music->SetVolume(0);
            music->Play();
        }
        if (music->Volume() < _bgmVolume) music->SetVolume(music->Volume() + kFrameFadeStep);
        // With a music volume of 0.5, the 17th step reaches 0.51 and is set back to 0.5. Clearing
        // the next clip then ends the change.
        if (music->Volume() >= _bgmVolume) {
            music->SetVolume(_bgmVolume);
            _nextBackgroundMusic.reset();
        }
    }
}

void AudioManager::OnFrame() {
    StepMusicFade();

    // Ended sounds are gathered before any notification runs, because a notification may call Play
    // and so add to the playing list while it is being walked.
    _stoppedAudioList.clear();
    for (auto& entry : _playingAudioList) {
        AudioSource* s = entry.Source();
        if (!s || !s->Clip() || !s->IsPlaying()) _stoppedAudioList.push_back(entry);
    }
    for (auto& stopped : _stoppedAudioList) {
        // The entry is still listed during its own notification, so SoundPlaying with that id is
        // true there and PlayIfDifferent refuses to repeat it.
        if (stopped.EndSoundNotification()) stopped.EndSoundNotification()(stopped.Id());
        // Searched for afresh by id and source, since the notification may have changed the list.
        auto it = std::find_if(_playingAudioList.begin(), _playingAudioList.end(), [&](auto& e) {
            return e.Id() == stopped.Id() && e.Source() == stopped.Source();
        });
        if (it != _playingAudioList.end()) _playingAudioList.erase(it);
    }
    _stoppedAudioList.clear();

    if (_shouldChangeBackgroundMusicState) {
        // Reset before acting, so each request is carried out once.
        _shouldChangeBackgroundMusicState = false;
        if (_backgroundMusicFlag) {
            PlayCurrentBackgroundMusic();
        } else {
            StopBackgroundMusic();
        }
    }
}

}  // namespace vg
