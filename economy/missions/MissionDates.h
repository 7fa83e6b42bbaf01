#pragma once
// Backend dates as the missions read them: ISO-8601 round-trip texts ("2026-12-31",
// "2026-12-31T18:05:00Z", "...+02:00", fractions allowed), read the same whatever the device's
// language or time zone. Times are seconds on the UTC scale; a text without a zone is taken as
// UTC. Days are UTC calendar days, counted from 1970-01-01.

#include <cstdint>
#include <optional>
#include <string>

namespace vg {

class MissionDates {
public:
    // The earliest time: what an empty or unreadable date reads as.
    static constexpr int64_t Earliest = INT64_MIN / 4;

    static std::optional<int64_t> Parse(const std::string& text);
    // Parse, with an empty or unreadable text read as Earliest.
    static int64_t ParseOrEarliest(const std::string& text);

    // Now, from the game's wall clock (engine::Clock::UtcNow), in seconds.
    static int64_t Now();
    static int64_t Day(int64_t time);
    static int64_t StartOfDay(int64_t day) { return day * 86400; }
    // "yyyy-MM-dd" of the UTC day of `time`.
    static std::string FormatDate(int64_t time);
    // Seconds from `now` to the next UTC midnight.
    static int64_t SecondsToNextMidnight(int64_t now) { return StartOfDay(Day(now) + 1) - now; }
};

}  // namespace vg
