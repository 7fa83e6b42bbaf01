/*
 * Indexes a scene's sounds by id when created, then registers itself and its music with the audio
 * manager while enabled. Without a manager, enabling and disabling do nothing.
 */
#include "assets/audio/AudioDataCollection.h"

#include "assets/audio/AudioManager.h"
#include "engine/core/Entity.h"

namespace vg {

void AudioDataCollection::OnCreate() {
    // Later entries with the same id replace earlier ones.
    for (const AudioData& data : Sounds) _indexedAudioClips[data.Id] = data;
    // The shared lists come after the component's own sounds, so they win when an id occurs in
    // both.
    for (const auto& list : _audioDataLists)
        if (list)
            for (const AudioData& data : list->Sounds) _indexedAudioClips[data.Id] = data;
    std::string name = GetEntity().GetName();
    // 7 is the length of "(Clone)"; the loop removes each occurrence, turning "Menu(Clone)(Clone)"
    // into "Menu".
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    GetEntity().SetName(name);
}

void AudioDataCollection::OnEnable() {
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->RegisterAudioDataCollection(this);
        if (_bgm) manager->RegisterAudioDataCollectionBgm(_bgm);
    }
}

void AudioDataCollection::OnDisable() {
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->UnregisterAudioDataCollection(this);
        if (_bgm) manager->UnregisterAudioDataCollectionBgm();
    }
}

const AudioData* AudioDataCollection::GetAudioDataById(const std::string& id) const {
    auto it = _indexedAudioClips.find(id);
    // The pointer leads into this component's map, so it must not outlive the component.
    return it == _indexedAudioClips.end() ? nullptr : &it->second;
}

}  // namespace vg
