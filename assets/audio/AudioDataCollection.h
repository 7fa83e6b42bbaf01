#pragma once
// A scene's table of sounds (and optionally its music), registered with the audio manager
// while the component is enabled.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/AudioData.h"
#include "engine/core/Component.h"

namespace vg {

class AudioDataCollection : public engine::Component {
public:
    // Configured.
    std::shared_ptr<engine::AudioClip> _bgm;
    std::vector<AudioData> Sounds;
    std::vector<std::shared_ptr<AudioDataList>> _audioDataLists;

    const AudioData* GetAudioDataById(const std::string& id) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, AudioData> _indexedAudioClips;
};

}  // namespace vg
