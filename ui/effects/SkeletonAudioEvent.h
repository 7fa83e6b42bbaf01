#pragma once
// Plays the sound a skeleton's sound event names: events whose name holds "play_sound" or
// "sound://" carry the sound's file name, played without its extension.

#include <string>

#include "ui/effects/SkeletonEventHandler.h"

namespace vg {

class SkeletonAudioEvent : public SkeletonEventHandler {
public:
    void EventHandler(engine::skeleton::TrackEntry& entry, const engine::skeleton::Event& e) override;

    // The text before its last '.', unless that '.' is the first character.
    static std::string SoundId(const std::string& value);
};

}  // namespace vg
