#pragma once
// ISO-8601 round-trip date texts as the backend writes them ("2026-12-31T10:00:00.000Z",
// "2026-12-31T10:00:00+02:00"), read the same whatever the device's language: no locale is
// consulted. A text without an offset is taken as UTC.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

class IsoDate {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

    // None when the text is not a complete date and time.
    static std::optional<TimePoint> Parse(std::string_view text);
    // "yyyy-MM-ddTHH:mm:ss.fffZ".
    static std::string Format(TimePoint time);
};

}  // namespace vg
