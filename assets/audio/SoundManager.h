#pragma once
// Sound effects on a small fixed set of channels; when all are busy the sound that started
// first gives way. Obeys the sound-effects mute switch through the bus.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/SoundsMuteChangedMessage.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace vg {

class SoundManager : public engine::Component, public IMessageSubscriber<SoundsMuteChangedMessage> {
public:
    static SoundManager* Instance() { return _instance.Get(); }

    // Configured.
    int _sfxChannelsNumber = 5;
    float _sfxVolume = 1;

    engine::AudioSource* PlaySoundEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
    void StopSFX(const std::shared_ptr<engine::AudioClip>& audioToStop);
    void StopAllSFX();
    bool EffectsEnabled() const { return _enableSFX; }
    const std::vector<engine::AudioSource*>& Channels() const { return _sfxChannel; }

    void OnMessageReceived(const SoundsMuteChangedMessage& message) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SoundManager> _instance;
    bool _enableSFX = true;
    std::vector<engine::AudioSource*> _sfxChannel;
    std::vector<float> _sfxChannelTimeStamp;
};

}  // namespace vg
