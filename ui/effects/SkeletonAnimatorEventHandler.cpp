/*
 * Turns animation events into skin callbacks and sounds. PlayAudio splits its text at slashes and
 * reads one part as the pitch through ParseInvariantFloat.
 */
#include "ui/effects/SkeletonAnimatorEventHandler.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Log.h"
#include "ui/animation/UiSound.h"

namespace vg {

void SkeletonAnimatorEventHandler::SkinChange(const std::string& skinName) {
    ActionExtensions::Fire(OnSkinChange, skinName);
}

std::optional<float> SkeletonAnimatorEventHandler::ParseInvariantFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // Ignores the locale, and the fixed format leaves an exponent unread: "1e2" stops at the e and
    // is rejected by the ptr test.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void SkeletonAnimatorEventHandler::PlayAudio(const std::string& audioRawData) {
    std::vector<std::string_view> parts;
    std::string_view rest = audioRawData;
    for (;;) {
        auto slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // Text without exactly one slash is dropped silently; an unreadable pitch is logged.
    if (parts.size() != 2) return;
    auto pitch = ParseInvariantFloat(parts[AUDIO_VOLUME]);
    if (!pitch) {
        engine::Log::Warning("Animation sound \"" + audioRawData + "\" has no readable pitch; not played");
        return;
    }
    UiSound::Play(std::string(parts[AUDIO_NAME_INDEX]), false, *pitch);
}

// Passes the text on whole, without PlayAudio's split.
void SkeletonAnimatorEventHandler::StopAudio(const std::string& audioRawData) { UiSound::Stop(audioRawData); }

}  // namespace vg
