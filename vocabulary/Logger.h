#pragma once
// Tagged log lines, and a sensitive channel that only writes while its stored switch is 1, and
// never in a release build.

#include <string_view>

namespace vg {

class Logger {
public:
    static constexpr const char* SensitiveLogIsEnabledKey =
        "com.orvane.tavimo.voxel_SensitiveLogIsEnabledKey";

    // Writes the debug line tag + " " + message.
    static void Log(std::string_view tag, std::string_view message);
    static void SensitiveLog(std::string_view tag, std::string_view message);
    static bool SensitiveLogIsEnabled();
    // Stored without an explicit save.
    static void SetSensitiveLogIsEnabled(bool enabled);
    static void ToggleSensitive();
};

}  // namespace vg
