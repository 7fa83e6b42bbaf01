/*
 * Builds a fixed row of audio sources at creation and reuses them for every effect. Two parallel
 * vectors, channels and start times, share one index and must grow together. The mute state is
 * read once from the settings and then follows bus messages, so creation must come before
 * playback.
 */
#include "assets/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/storage/GameSettings.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void SoundManager::OnCreate() {
    _instance = this;
    for (int i = 0; i < _sfxChannelsNumber; ++i) {
        auto* source = GetEntity().AddComponent<engine::AudioSource>();
        source->SetVolume(_sfxVolume);
        _sfxChannel.push_back(source);
        _sfxChannelTimeStamp.push_back(0);
    }
    _enableSFX = !GameSettings::IsSfxMuted();
    MessageBroadcaster::Instance().Subscribe<SoundsMuteChangedMessage>(this);
}

void SoundManager::OnDestroy() {
    // Clears the shared pointer only if it still names this object; a manager created later may
    // have taken it over.
    if (_instance.Get() == this) _instance.Reset();
    MessageBroadcaster::Instance().Unsubscribe<SoundsMuteChangedMessage>(this);
}

void SoundManager::OnMessageReceived(const SoundsMuteChangedMessage& message) {
    bool muted = message.isMuted();
    _enableSFX = !muted;
    if (muted) StopAllSFX();
}

engine::AudioSource* SoundManager::PlaySoundEffect(const std::shared_ptr<engine::AudioClip>& clip,
                                                   float volume) {
    if (!_enableSFX || !clip || _sfxChannel.empty()) return nullptr;
    // Every channel has the same priority, so the busy channel that started first gives way.
    size_t chosen = 0;
    // The first idle channel ends the search. If all are busy with start times 4.0, 2.5 and 3.1,
    // index 1 is chosen and its sound is cut off.
    for (size_t i = 0; i < _sfxChannel.size(); ++i) {
        if (!_sfxChannel[i]->IsPlaying()) {
            chosen = i;
            break;
        }
        if (_sfxChannelTimeStamp[chosen] > _sfxChannelTimeStamp[i]) chosen = i;
    }
    engine::AudioSource* channel = _sfxChannel[chosen];
    channel->Stop();
    channel->SetClip(clip);
    channel->SetLoop(false);
    channel->Play();
    // The caller's volume scales the configured one: 0.8 and 0.5 give 0.4.
    channel->SetVolume(_sfxVolume * volume);
    _sfxChannelTimeStamp[chosen] = static_cast<float>(engine::Time::TimeSinceStart());
    return channel;
}

void SoundManager::StopSFX(const std::shared_ptr<engine::AudioClip>& audioToStop) {
    for (engine::AudioSource* s : _sfxChannel)
        if (s->Clip() == audioToStop) s->Stop();
}

// Clears the clips as well, so afterwards StopSFX finds no channel matching a real clip.
void SoundManager::StopAllSFX() {
    for (engine::AudioSource* s : _sfxChannel) {
        s->Stop();
        s->SetClip(nullptr);
    }
}

}  // namespace vg
