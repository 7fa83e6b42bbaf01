#pragma once
// The targets of a skeleton's animation events: a skin change for the owner to hear, and sounds
// named by the event's text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace vg {

class SkeletonAnimatorEventHandler : public engine::Component {
public:
    static constexpr int AUDIO_NAME_INDEX = 0;
    static constexpr int AUDIO_VOLUME = 1;

    std::function<void(const std::string&)> OnSkinChange;

    void SkinChange(const std::string& skinName);
    // "<sound id>/<pitch>": plays the sound once at that pitch. Any other text, or a pitch that
    // is not a plain decimal number ("1.2"; never read in the device's language), plays nothing.
    void PlayAudio(const std::string& audioRawData);
    void StopAudio(const std::string& audioRawData);

    // A decimal number as written in data files: '.' for the decimal point whatever the device's
    // language, the whole text used, finite.
    static std::optional<float> ParseInvariantFloat(std::string_view text);
};

}  // namespace vg
