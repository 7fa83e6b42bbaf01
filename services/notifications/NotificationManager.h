#pragma once
// Local notifications that bring the player back: retention reminders renewed at every start,
// engagement reminders about once a month, loot-box reminders and daily-reward reminders. Each
// kind's entries are paired with its shuffled texts; each pair becomes a record with a dispatch
// time in local time and a deep link back into the game. The records the device's service
// accepted are kept in the stored settings ("notification_" + id) until their notification opens
// the game or their kind is renewed.
//
// Days are local calendar days: the stored scheduling dates are local dates (written at local
// midnight as "MM/dd/yyyy 12:00:00") and read back as local dates, so the renewal day does not
// move with the device's time zone. Within one batch no two records share a dispatch time.

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationPlugin.h"

namespace vg {

// The clock and the local calendar the notifications are planned with.
class NotificationClock {
public:
    // Seconds since 1970; tests set a clock of their own, empty restores the system clock.
    static std::function<std::time_t()>& Source();
    static std::time_t Now();
    static std::time_t LocalMidnight(std::time_t t);
    // Local midnight `days` calendar days after the local day of `midnight`.
    static std::time_t AddDays(std::time_t midnight, int days);
    // The local time of `hour` o'clock on the local day of `midnight` (past 23 runs on).
    static std::time_t AtHour(std::time_t midnight, int hour);
    static int WeekDay(std::time_t t);  // Sunday 0 to Saturday 6, local
    static int Hour(std::time_t t);
    // Calendar days from the local day of `from` to the local day of `to`.
    static int DaysBetween(std::time_t from, std::time_t to);
};

class LocalNotificationPersistenceController {
public:
    static constexpr const char* KeyPrefix = "notification_";
    explicit LocalNotificationPersistenceController(const std::vector<int32_t>& ids);

    std::optional<BrimbleLocalNotification> RetrieveLocalNotification(int32_t id);
    void StoreLocalNotification(const BrimbleLocalNotification& record);
    void RemoveLocalNotificationPersistence(const std::vector<int32_t>& ids);
    std::vector<int64_t> RetrieveStoredNotificationDates() const;

private:
    std::map<int32_t, BrimbleLocalNotification> _localNotificationCache;
};

class NotificationPreferences {
public:
    static constexpr const char* EngagementKey = "engagement_notification_scheduled_date";
    static constexpr const char* LootKey = "loot_notification_scheduled_date";
    static constexpr const char* DailyKey = "daily_notification_scheduled_date";
    static constexpr const char* AskedKey = "asked_notification_permission";
    static constexpr const char* DefaultDateText = "01/01/0001 12:00:00";

    // The stored local day at local midnight; none for the year-1 date (never scheduled).
    static std::optional<std::time_t> ReadDate(const char* key);
    static void WriteDate(const char* key, std::time_t localMidnight);
    static std::string FormatDate(std::time_t localMidnight);
    static bool AskedForNotificationPermission();
    static void SetAskedForNotificationPermission(bool asked);
};

// One batch of records handed to the service; stores each as the service accepts it.
class NotificationSchedulerBus {
public:
    using Localizer = std::function<std::string(const std::string&)>;
    NotificationSchedulerBus(std::vector<BrimbleLocalNotification> batch,
                             std::shared_ptr<LocalNotificationPersistenceController> persistence, Localizer localize);
    void ScheduleAll();

private:
    void OnSuccess(const std::string& text);

    std::vector<BrimbleLocalNotification> _mappedLocalNotificationList;
    std::map<int32_t, BrimbleLocalNotification> _notificationsScheduledCandidates;
    std::shared_ptr<LocalNotificationPersistenceController> _persistenceController;
    Localizer _localize;
};

class NotificationManager {
public:
    static constexpr const char* TAG = "[NotificationManager]";
    static constexpr int MaxEngagementDays = 28;
    static constexpr int MaxDailyDays = 9;
    static constexpr int MaxLootDays = 14;
    static constexpr int WeekDaysCount = 7;
    static constexpr size_t MaxContentIdLength = 64;
    // Reported in place of a content id from a link that is too long or holds other characters.
    static constexpr const char* InvalidContentId = "invalid";

    static void NotificationStartupOperation();
    static void ScheduleDailyRewardNotification();
    static void RescheduleLootNotification();
    static void OnNotificationTrigger(const std::string& notificationId, const std::string& notificationContentId);

    // The kinds' entries and texts; set before the first use (tests), else the game's own.
    static NotificationConfigs& Configs();
    // Localisation of titles and bodies; the application installs it (none: keys as they stand).
    static NotificationSchedulerBus::Localizer& Localize();
    // Drops the persistence controller (made again, from storage, on the next use).
    static void Reset();
    // The interface sound the permission question plays where the game asks for it itself.
    static constexpr const char* PermissionPromptSound = "PopupOpen";
    // Plays an interface sound by id; the scenes install it (the audio sits above the services).
    static std::function<void(const std::string& id)>& InterfaceSound();

    // The records of one kind as they would be scheduled today, given the times already taken.
    static std::vector<BrimbleLocalNotification> MakeRecords(const NotificationKindConfig& kind,
                                                             std::time_t baseMidnight, std::set<int64_t> taken,
                                                             uint32_t seed);
    static std::time_t DateToSchedule(const LocalNotificationConfig& config, std::time_t baseMidnight);
    static bool IsSafeContentId(const std::string& id);

    // The gates.
    static bool EngagementAllowed(bool registered);
    static bool DailyAllowed(bool registered);
    static bool LootAllowed(bool registered);

private:
    static std::shared_ptr<LocalNotificationPersistenceController> Persistence();
    static void ScheduleKind(const NotificationKindConfig& kind);
    static void RemoveIds(const std::vector<int32_t>& ids);
    static void SchedulingStartup();
    static int ElapsedDaysSince(const char* key);
    static inline std::shared_ptr<LocalNotificationPersistenceController> _persistence;
};

}  // namespace vg
