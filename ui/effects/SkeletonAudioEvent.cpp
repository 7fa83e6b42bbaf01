#include "ui/effects/SkeletonAudioEvent.h"

#include "ui/animation/UiSound.h"

namespace vg {

std::string SkeletonAudioEvent::SoundId(const std::string& value) {
    auto dot = value.rfind('.');
    return dot == std::string::npos || dot == 0 ? value : value.substr(0, dot);
}

void SkeletonAudioEvent::EventHandler(engine::skeleton::TrackEntry&, const engine::skeleton::Event& e) {
    const std::string& name = e.Name();
    if (name.find("play_sound") == std::string::npos && name.find("sound://") == std::string::npos) return;
    UiSound::Play(SoundId(e.stringValue), false, 1);
}

}  // namespace vg
