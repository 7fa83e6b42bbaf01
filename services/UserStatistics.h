#pragma once
// Session counters and dates in the stored settings. Every write is saved at once.

#include <chrono>
#include <string>

namespace vg {

class UserStatistics {
public:
    // Whole seconds: the earliest date (year 1) lies outside a nanosecond clock's range.
    using TimePoint = std::chrono::sys_seconds;

    static constexpr const char* NumberOfDeviceSessionsKey = "NumberOfDeviceSessions";
    static constexpr const char* FirstSessionWithCharacterPurchaseKey = "FirstSessionWithCharacterPurchase";
    static constexpr const char* SequenceOpenDaysKey = "SequenceOpenDays";
    static constexpr const char* LastOpenAppKey = "LastOpenApp";
    static constexpr const char* WhatsNewKeyPrefix = "UserSeenWhatsNewVersion";

    static int NumberOfDeviceSessions();
    static void SetNumberOfDeviceSessions(int value);
    static int FirstSessionWithCharacterPurchase();
    static void SetFirstSessionWithCharacterPurchase(int value);
    static int SequenceOpenDays();
    static void SetSequenceOpenDays(int value);

    // The last session start (local time). Missing: the earliest date; unreadable: replaced by
    // the earliest date, which is returned.
    static TimePoint LastAppSession();
    static void SetLastAppSession(TimePoint when);
    static TimePoint EarliestDate();

    static void UpdateAppSessionStatistics();
    static void UpdatePurchaseStatistics();

    static bool HasSeenWhatsNew(int version);
    static void SetWhatsNewSeen(int version);
    static std::string GetWhatsNewPrefsKey(int version);

    // Sends the device-information analytics event.
    static void LogDeviceStatistics();

    // The stored text form: "yyyy-MM-dd HH:mm:ss".
    static std::string FormatDate(TimePoint when);
    static bool ParseDate(const std::string& text, TimePoint& out);
};

}  // namespace vg
