/*
 * Keeps session counters, a streak of days and the last start date in the settings store, with a
 * default for a counter whose key is absent. UpdateAppSessionStatistics compares the stored date
 * with today's before overwriting it, then raises the session count. UpdatePurchaseStatistics
 * copies that count as it stands, so the session update has to run first for a purchase to be
 * booked to the current session. Dates travel as text through FormatDate and ParseDate.
 */
#include "services/UserStatistics.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "services/events/GameEvents.h"

namespace vg {

using namespace std::chrono;
using engine::Settings;

namespace {
void SetAndSave(const char* key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}
}  // namespace

int UserStatistics::NumberOfDeviceSessions() {
    return Settings::GetInt(NumberOfDeviceSessionsKey, 0);
}
void UserStatistics::SetNumberOfDeviceSessions(int value) {
    SetAndSave(NumberOfDeviceSessionsKey, value);
}
int UserStatistics::FirstSessionWithCharacterPurchase() {
    // -1 lies outside the counts, which start at 0, and so reads as no purchase yet.
    return Settings::GetInt(FirstSessionWithCharacterPurchaseKey, -1);
}
void UserStatistics::SetFirstSessionWithCharacterPurchase(int value) {
    SetAndSave(FirstSessionWithCharacterPurchaseKey, value);
}
int UserStatistics::SequenceOpenDays() {
    return Settings::GetInt(SequenceOpenDaysKey, 0);
}
void UserStatistics::SetSequenceOpenDays(int value) {
    SetAndSave(SequenceOpenDaysKey, value);
}

UserStatistics::TimePoint UserStatistics::EarliestDate() {
    return TimePoint(sys_days(year(1) / January / 1));
}

std::string UserStatistics::FormatDate(TimePoint when) {
    // Rounds down, not towards zero, because dates before 1970 are negative counts: one second
    // before 1970 gives the previous day and 23:59:59, where truncation would give a negative
    // time.
    auto day = floor<days>(when);
    year_month_day ymd(day);
    hh_mm_ss time(floor<seconds>(when - day));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

bool UserStatistics::ParseDate(const std::string& text, TimePoint& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // The extra %c matches only if something follows the seconds: a text ending in 10:20:30 fills
    // six fields and passes, 10:20:30x fills seven and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses days the calendar lacks, such as 30 February. On a refusal out is left
    // untouched.
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    out = TimePoint(sys_days(ymd)) + hours(h) + minutes(mi) + seconds(s);
    return true;
}

UserStatistics::TimePoint UserStatistics::LastAppSession() {
    if (!Settings::HasKey(LastOpenAppKey)) return EarliestDate();
    TimePoint when;
    if (ParseDate(Settings::GetString(LastOpenAppKey), when)) return when;
    Settings::DeleteKey(LastOpenAppKey);
    SetLastAppSession(EarliestDate());
    return EarliestDate();
}

void UserStatistics::SetLastAppSession(TimePoint when) {
    Settings::SetString(LastOpenAppKey, FormatDate(when));
    Settings::Save();
}

void UserStatistics::UpdateAppSessionStatistics() {
    TimePoint now = floor<seconds>(engine::Clock::LocalNow());
    auto today = floor<days>(now);
    auto last = floor<days>(LastAppSession());
    // Counts calendar days, not 24-hour spans: 23:59 to 00:01 the next day is 1. The same day, or
    // a clock set back, leaves the streak alone, and a first start, measured from year 1, sets it
    // to 0.
    auto difference = (today - last).count();
    if (difference == 1) {
        SetSequenceOpenDays(SequenceOpenDays() + 1);
    } else if (difference > 1) {
        SetSequenceOpenDays(0);
    }
    // Has to follow the comparison above; written earlier, it would make the difference 0 each
    // time.
    SetLastAppSession(now);
    SetNumberOfDeviceSessions(NumberOfDeviceSessions() + 1);
}

void UserStatistics::UpdatePurchaseStatistics() {
    // The key's presence marks the first purchase as recorded, so later purchases change nothing.
    if (!Settings::HasKey(FirstSessionWithCharacterPurchaseKey))
        SetFirstSessionWithCharacterPurchase(NumberOfDeviceSessions());
}

std::string UserStatistics::GetWhatsNewPrefsKey(int version) {
    return std::string(WhatsNewKeyPrefix) + std::to_string(version);
}

bool UserStatistics::HasSeenWhatsNew(int version) {
    return Settings::HasKey(GetWhatsNewPrefsKey(version));
}

void UserStatistics::SetWhatsNewSeen(int version) {
    // The 1 is never read here: HasSeenWhatsNew only asks whether the key exists.
    Settings::SetInt(GetWhatsNewPrefsKey(version), 1);
    Settings::Save();
}

void UserStatistics::LogDeviceStatistics() {
    DeviceInfoEvent().Send();
}

}  // namespace vg
