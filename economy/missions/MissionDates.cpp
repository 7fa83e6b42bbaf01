/*
 * Converts between ISO date texts and UTC seconds with integer calendar arithmetic alone, so no
 * locale or time zone setting takes part. Parse checks the text from left to right, counts days
 * with DaysFromCivil and subtracts the zone offset; FormatDate runs the same day count backwards.
 */
#include "economy/missions/MissionDates.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Time.h"

namespace vg {

namespace {

// Writes `out` only on success, and checks the length first so callers may pass a position near
// the end.
bool Digits(const std::string& s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

// Counts years from March, which puts the leap day last; January and February therefore belong to
// the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
// 146097 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

std::optional<int64_t> MissionDates::Parse(const std::string& s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // The length test must come before s[4] and s[7] are read.
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d))
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    std::size_t at = 10;
    int64_t offset = 0;
    if (at < s.size()) {
        if (s[at] != 'T' || !Digits(s, at + 1, 2, h) || s.size() < at + 6 || s[at + 3] != ':' ||
            !Digits(s, at + 4, 2, mi))
            return std::nullopt;
        at += 6;
        if (at < s.size() && s[at] == ':') {
            if (!Digits(s, at + 1, 2, se)) return std::nullopt;
            at += 3;
            if (at < s.size() && s[at] == '.') {
                ++at;
                const std::size_t start = at;
                while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
                // Fraction digits are checked but dropped, so times round down to the second; a
                // point with no digit after it is refused.
                if (at == start) return std::nullopt;
            }
        }
        if (h > 23 || mi > 59 || se > 59) return std::nullopt;
        if (at < s.size()) {
            if (s[at] == 'Z' && at + 1 == s.size()) {
                at = s.size();
            } else if ((s[at] == '+' || s[at] == '-') && s.size() == at + 6 && s[at + 3] == ':') {
                int oh = 0, om = 0;
                if (!Digits(s, at + 1, 2, oh) || !Digits(s, at + 4, 2, om) || oh > 14 || om > 59) return std::nullopt;
                // The offset is how far local time runs ahead of UTC, hence the subtraction below:
                // 18:05+02:00 gives 7200 and ends as 16:05 UTC.
                offset = (s[at] == '+' ? 1 : -1) * (oh * 3600 + om * 60);
                at = s.size();
            } else {
                return std::nullopt;
            }
        }
    }
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + se -
           offset;
}

int64_t MissionDates::ParseOrEarliest(const std::string& text) { return Parse(text).value_or(Earliest); }

int64_t MissionDates::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// Division truncates toward zero, so negative times need the adjustment to round down: -1 and
// -86400 both give day -1, and -86401 gives -2.
int64_t MissionDates::Day(int64_t time) { return time >= 0 ? time / 86400 : -((-time + 86399) / 86400); }

std::string MissionDates::FormatDate(int64_t time) {
    int64_t z = Day(time) + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. At time 0, doe is 135080, so (135080 - 92 +
    // 3 - 0) / 365 gives 369; then doy is 306, mp 10, and the result "1970-01-01".
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
    return buffer;
}

}  // namespace vg
