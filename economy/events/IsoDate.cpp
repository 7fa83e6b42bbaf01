/*
 * Converts between ISO-8601 texts and UTC time points with millisecond precision. Parsing walks
 * one cursor from left to right: small helpers consume fixed-width digits and separators and move
 * it only when they match, then calendar, clock, fraction and offset are checked and added up. A
 * text with anything left over is refused. Formatting goes the other way and writes UTC with three
 * fraction digits.
 */
#include "economy/events/IsoDate.h"

#include <cstdio>

namespace vg {

namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, size_t& pos, int count, int& value) {
    if (pos + size_t(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + size_t(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += size_t(count);
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<IsoDate::TimePoint> IsoDate::Parse(std::string_view text) {
    using namespace std::chrono;
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d))
        return std::nullopt;
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    if (!Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, s))
        return std::nullopt;
    // Two digits alone would let 2026-02-30 through, and ok() refuses such a day. Second 60 is
    // accepted as a leap second and rolls over in the sum below: 23:59:60 becomes 00:00:00 of the
    // next day.
    const year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
    milliseconds fraction{0};
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        // Each digit weighs a tenth of the one before, and after three digits the scale is 0. So
        // .5 gives 500 ms and .1239 gives 123 ms, cut and not rounded.
        int scale = 100, digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (scale > 0) fraction += milliseconds((text[pos] - '0') * scale);
            scale /= 10;
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
    }
    minutes offset{0};
    if (pos < text.size()) {
        const char sign = text[pos];
        if (sign == 'Z' || sign == 'z') {
            ++pos;
        } else if (sign == '+' || sign == '-') {
            ++pos;
            int oh = 0, om = 0;
            if (!Digits(text, pos, 2, oh)) return std::nullopt;
            if (pos < text.size() && text[pos] == ':') ++pos;
            if (!Digits(text, pos, 2, om) || oh > 23 || om > 59) return std::nullopt;
            offset = minutes(oh * 60 + om) * (sign == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;
    const auto local = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + fraction;
    // A positive offset means the local clock is ahead of UTC, so it is subtracted: 10:00:00+02:00
    // becomes 08:00:00Z.
    return time_point_cast<milliseconds>(local - offset);
}

std::string IsoDate::Format(TimePoint time) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day stays non-negative for dates before 1970
    // too.
    const auto days = floor<std::chrono::days>(time);
    const year_month_day date{days};
    const hh_mm_ss clock{time - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

}  // namespace vg
