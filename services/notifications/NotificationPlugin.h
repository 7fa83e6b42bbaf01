#pragma once
// The device's notification service. The Android form goes through the native bridge; the
// desktop form shows nothing: every scheduling and removal is a line of "notifications.jsonl" in
// the data folder, it accepts at once, and whether notifications are allowed is the stored
// setting "PermitedNotifications" (1 allowed, the default; 0 refused).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"
#include "services/notifications/NotificationData.h"

namespace vg {

class INotificationPlugin {
public:
    using Answer = std::function<void(const std::string&)>;
    virtual ~INotificationPlugin() = default;
    // The service answers success with the id as text.
    virtual void ScheduleNotification(Answer onSuccess, Answer onFailure, const BrimbleLocalNotification& record,
                                      const std::string& title, const std::string& text) = 0;
    virtual void RemovePendingNotificationIdentifiers(const std::vector<int32_t>& identifiers) = 0;
    virtual bool IsRegisteredForNotifications() = 0;
    virtual bool IsRegisteredForCompleteNotifications() = 0;
    virtual void RegisterForNotification() = 0;
};

class NotificationPluginAndroid : public INotificationPlugin, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "NotificationPluginEngineInterface";
    static constexpr const char* ScheduleEventMethodName = "ScheduleNotification";
    static constexpr const char* RemovePendingNotificationMethodName = "RemovePendingNotificationIdentifiers";
    static constexpr const char* IsRegisteredForNotificationsMethodName = "IsRegisteredForNotifications";
    NotificationPluginAndroid();
    // Arguments after the callback information: id, dispatch time in seconds since 1970 (as
    // text: the bridge carries 32-bit integers only), title, body, deep link.
    void ScheduleNotification(Answer onSuccess, Answer onFailure, const BrimbleLocalNotification& record,
                              const std::string& title, const std::string& text) override;
    // The ids as texts.
    void RemovePendingNotificationIdentifiers(const std::vector<int32_t>& identifiers) override;
    bool IsRegisteredForNotifications() override;
    bool IsRegisteredForCompleteNotifications() override { return IsRegisteredForNotifications(); }
    void RegisterForNotification() override {}
};

class NotificationPluginDesktop : public INotificationPlugin {
public:
    static constexpr const char* FileName = "notifications.jsonl";
    static constexpr const char* PermittedKey = "PermitedNotifications";
    void ScheduleNotification(Answer onSuccess, Answer onFailure, const BrimbleLocalNotification& record,
                              const std::string& title, const std::string& text) override;
    void RemovePendingNotificationIdentifiers(const std::vector<int32_t>& identifiers) override;
    bool IsRegisteredForNotifications() override;
    bool IsRegisteredForCompleteNotifications() override { return IsRegisteredForNotifications(); }
    void RegisterForNotification() override;
};

class NotificationPluginFactory {
public:
    static std::unique_ptr<INotificationPlugin> CreateNotificationPlugin(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    // Tests put a service of their own in place of either form; empty restores the forms.
    static std::function<std::unique_ptr<INotificationPlugin>()>& Override();
};

}  // namespace vg
