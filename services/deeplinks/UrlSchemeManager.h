#pragma once
// Links of the game's own scheme ("brimvale://home?trigger=...") that open the app: read once
// start-up has completed and again whenever the app regains the focus, routed by their query
// keys, and reported once per process as the open-app event.
//
// A link is routed once: the same link reported again (every later focus on some devices) is
// not routed again. A link that is not a well-formed URI throws MalformedLinkError from
// `ResolveUrlSchemeIfAvailable`; start-up catches it at its boundary.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"
#include "vocabulary/OpenFromApps.h"

namespace vg {

class MalformedLinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IUrlSchemePlugin {
public:
    virtual ~IUrlSchemePlugin() = default;
    // The full link that opened the app; empty when none did.
    virtual std::string GetLastUrlSchemeUsed() = 0;
};

class UrlSchemePluginAndroid : public IUrlSchemePlugin, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "UrlSchemePluginEngineInterface";
    static constexpr const char* MethodName = "getLastUrlSchemeUsed";
    UrlSchemePluginAndroid();
    std::string GetLastUrlSchemeUsed() override;
};

// The desktop form answers the link given with `--deep-link` (empty without one).
class UrlSchemePluginDesktop : public IUrlSchemePlugin {
public:
    static std::string& LaunchLink();
    std::string GetLastUrlSchemeUsed() override { return LaunchLink(); }
};

class UrlSchemePluginFactory {
public:
    static std::unique_ptr<IUrlSchemePlugin> CreateUrlSchemePlugin(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    // Tests put a plugin of their own in place of either form; empty restores the forms.
    static std::function<std::unique_ptr<IUrlSchemePlugin>()>& Override();
};

class UrlSchemeManager {
public:
    static constexpr const char* TAG = "[UrlSchemeManager]";
    static constexpr const char* Scheme = "brimvale";
    static constexpr const char* triggerKey = "trigger";
    static constexpr const char* urlToOpenName = "urlToOpen";
    static constexpr const char* aapKey = "aap";
    static constexpr const char* notificationIdKey = "notificationId";
    static constexpr const char* notificationContentIdKey = "notificationContentId";
    static constexpr const char* tavimoAppName = "tavimo";
    static constexpr const char* veskaraAppName = "veskara";
    static constexpr const char* tzorbAppName = "TZORB";
    static constexpr const char* fromOrganic = "organic";
    // The origin of the open-app event when a notification opened the game.
    static constexpr const char* fromNotification = "notification";

    enum class Trigger { notification = 0, fromApp = 1, openUrl = 2, unknown = 3 };

    static void ResolveUrlSchemeIfAvailable();
    static void ResolveUrlSchemeQueryParameters(const std::string& link);

    // The query of a link of any scheme as key → value. Parts are split at "&" and at their
    // first "="; parts without "=" are dropped; a later key replaces an earlier one; values stay
    // as written, except "urlToOpen" (see ProcessOpenUrl). Throws MalformedLinkError when the
    // link is not a well-formed URI.
    static std::map<std::string, std::string> QueryParameters(const std::string& link);
    static Trigger ParseTrigger(const std::string& text);

    static void ProcessNotificationUrl(const std::map<std::string, std::string>& query);
    static void ProcessFromAppUrl(const std::map<std::string, std::string>& query);
    // The target is the value of "urlToOpen": percent-decoded once when written encoded
    // ("https%3A%2F%2F..."), else everything after "urlToOpen=" to the end of the query, so the
    // target keeps its own "?", "&" and percent-escapes. It opens only through the allow-list.
    static void ProcessOpenUrl(const std::map<std::string, std::string>& query);
    static void LogOpenAppEvent(const std::string& origin);

    static OpenFromApps App() { return _app; }
    // Whether start-up has completed; the application manager installs it.
    static std::function<bool()>& CompletedStartupOperation();
    // Back to a new process: no app, nothing logged or routed.
    static void ResetForTests();

private:
    static inline OpenFromApps _app = OpenFromApps::noApp;
    static inline bool hasLoggedAppOpenedEventOnce = false;
    static inline std::optional<std::string> _lastRoutedLink;
};

}  // namespace vg
