/*
 * Joins tag and message into one debug line, and lets the sensitive channel through only after
 * reading an integer setting on each call.
 */
#include "vocabulary/Logger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace vg {

void Logger::Log(std::string_view tag, std::string_view message) {
    engine::Log::Debug(std::string(tag) + " " + std::string(message));
}

void Logger::SensitiveLog(std::string_view tag, std::string_view message) {
    if (SensitiveLogIsEnabled()) Log(tag, message);
}

bool Logger::SensitiveLogIsEnabled() {
#ifdef VG_NO_SENSITIVE_LOG
    return false;
#else
    // Only a stored 1 turns the channel on; a missing key falls back to 0, which is off.
    return engine::Settings::GetInt(SensitiveLogIsEnabledKey, 0) == 1;
#endif
}

void Logger::SetSensitiveLogIsEnabled(bool enabled) {
    engine::Settings::SetInt(SensitiveLogIsEnabledKey, enabled ? 1 : 0);
}

void Logger::ToggleSensitive() {
    SetSensitiveLogIsEnabled(!SensitiveLogIsEnabled());
}

}  // namespace vg
