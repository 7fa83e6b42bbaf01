#pragma once
// The sound-effects switch changed. The message carries no value: isMuted() reads the stored
// switch when asked, so every receiver sees the current setting.

#include <functional>
#include <utility>

#include "app/bus/IMessage.h"

namespace vg {

struct SoundsMuteChangedMessage : IMessage {
    // readSfxMuted reads the stored switch (the game's settings store); unset reads as not muted.
    explicit SoundsMuteChangedMessage(std::function<bool()> readSfxMuted)
        : _readSfxMuted(std::move(readSfxMuted)) {}

    bool isMuted() const { return _readSfxMuted && _readSfxMuted(); }

private:
    std::function<bool()> _readSfxMuted;
};

}  // namespace vg
