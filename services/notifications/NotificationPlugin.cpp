/*
 * Carries scheduling, removal and permission checks to the device, or to a log file on the
 * desktop. The factory picks the form, unless an override is installed, and hands the caller a new
 * plugin each time, so nothing may rely on state kept inside one. Scheduling answers through
 * callbacks: the Android form passes them to the bridge, while the desktop form calls one before
 * it returns. Callers must be ready for both.
 */
#include "services/notifications/NotificationPlugin.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "services/common/JsonLinesFile.h"

namespace vg {

NotificationPluginAndroid::NotificationPluginAndroid() : PluginAndroid(PluginPackage, ClassName) {}

void NotificationPluginAndroid::ScheduleNotification(Answer onSuccess, Answer onFailure,
                                                     const BrimbleLocalNotification& record,
                                                     const std::string& title, const std::string& text) {
    // Title and text arrive already localised. The callbacks are moved into the bridge call, so
    // they no longer depend on this plugin object's own parameters.
    CallAsyncStaticMethod(ScheduleEventMethodName, std::move(onSuccess), std::move(onFailure),
                          {record.Id, std::to_string(record.DispatchDateEpochBaseRoundedToSeconds()), title, text,
                           record._deepLink});
}

void NotificationPluginAndroid::RemovePendingNotificationIdentifiers(const std::vector<int32_t>& identifiers) {
    std::vector<std::string> ids;
    for (int32_t id : identifiers) ids.push_back(std::to_string(id));
    // A failing bridge call is logged and goes no further, so the manager still removes its stored
    // records afterwards.
    try {
        CallStaticMethod(RemovePendingNotificationMethodName, {ids});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[NotificationPlugin] ") + e.what());
    }
}

bool NotificationPluginAndroid::IsRegisteredForNotifications() {
    try {
        return CallStaticBool(IsRegisteredForNotificationsMethodName);
    } catch (const std::exception& e) {
        // A check that fails counts as not allowed, so the manager schedules nothing instead of
        // stopping with an exception.
        engine::Log::Error(std::string("[NotificationPlugin] ") + e.what());
        return false;
    }
}

void NotificationPluginDesktop::ScheduleNotification(Answer onSuccess, Answer onFailure,
                                                     const BrimbleLocalNotification& record,
                                                     const std::string& title, const std::string& text) {
    const std::time_t at = static_cast<std::time_t>(record.DispatchDateEpochBaseRoundedToSeconds());
    std::tm local{};
    localtime_r(&at, &local);
    char stamp[32];
    // The local time is written beside the epoch seconds for whoever reads the file. A stamp such
    // as 2024-03-05T20:00:00 takes 19 characters, well within the buffer.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    const bool written = JsonLinesFile::Append(FileName, {{"action", "schedule"},
                                                          {"id", record.Id},
                                                          {"time", static_cast<int64_t>(at)},
                                                          {"localTime", stamp},
                                                          {"title", title},
                                                          {"text", text},
                                                          {"deepLink", record._deepLink}});
    if (written) {
        // Runs inside the scheduling call, so the caller must have its record of the id in place
        // beforehand. Either callback may be empty.
        if (onSuccess) onSuccess(std::to_string(record.Id));
    } else if (onFailure) {
        onFailure("cannot write " + std::string(FileName));
    }
}

void NotificationPluginDesktop::RemovePendingNotificationIdentifiers(const std::vector<int32_t>& identifiers) {
    // One line holds the whole list of ids. Earlier "schedule" lines stay, so the pending set
    // follows from reading the file in order.
    JsonLinesFile::Append(FileName, {{"action", "remove"}, {"ids", identifiers}});
}

bool NotificationPluginDesktop::IsRegisteredForNotifications() {
    return engine::Settings::GetInt(PermittedKey, 1) == 1;
}

// Only logs; the answer to the permission check still comes from the stored setting.
void NotificationPluginDesktop::RegisterForNotification() { engine::Log::Debug("RegisterForNotification"); }

std::function<std::unique_ptr<INotificationPlugin>()>& NotificationPluginFactory::Override() {
    static std::function<std::unique_ptr<INotificationPlugin>()> override;
    return override;
}

std::unique_ptr<INotificationPlugin> NotificationPluginFactory::CreateNotificationPlugin(engine::NativePlatform form) {
    // The override wins even when a form is passed explicitly. It is called anew for every plugin,
    // and the caller owns what it returns.
    if (Override()) return Override()();
    if (form == engine::NativePlatform::Android) return std::make_unique<NotificationPluginAndroid>();
    return std::make_unique<NotificationPluginDesktop>();
}

}  // namespace vg
