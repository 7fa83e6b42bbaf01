#pragma once
// The sound-effects switch changed. The message carries no value: isMuted() reads the stored
// switch when asked, so every receiver sees the current setting.

#include <functional>
#include <utility>

#include "engine/storage/GameSettings.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct SoundsMuteChangedMessage : IMessage {
    // Reads the stored sound-effects switch.
    SoundsMuteChangedMessage() : _readSfxMuted(&GameSettings::IsSfxMuted) {}
    // Tests may read another switch.
    explicit SoundsMuteChangedMessage(std::function<bool()> readSfxMuted)
        : _readSfxMuted(std::move(readSfxMuted)) {}

    bool isMuted() const { return _readSfxMuted && _readSfxMuted(); }

private:
    std::function<bool()> _readSfxMuted;
};

}  // namespace vg
