#pragma once
// Opening things outside the game: another app of ours (with extras, falling back to its store
// page), a store page, or a web address. Web addresses asked for from outside (a link's
// "urlToOpen") go through `UrlOpener::OpenUrl`, which opens only https addresses whose host is on
// the configured allow-list and refuses and logs the rest.
//
// The Android forms go through the native bridge. The desktop forms launch nothing: every request
// is a line of "opened_urls.jsonl" in the data folder, and the sibling apps that count as
// installed are the stored setting "desktop_installed_apps" (package names, comma separated).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"
#include "services/events/GameEvents.h"

namespace vg {

// The platform's URL opener: hands an address to the browser or the app that handles it.
class IPlatformUrlOpener {
public:
    virtual ~IPlatformUrlOpener() = default;
    // False when the platform could not take the address.
    virtual bool Open(const std::string& url) = 0;
};

class PlatformUrlOpenerAndroid : public IPlatformUrlOpener, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "UrlOpenerPluginEngineInterface";
    static constexpr const char* MethodName = "openUrl";
    PlatformUrlOpenerAndroid();
    bool Open(const std::string& url) override;
};

class PlatformUrlOpenerDesktop : public IPlatformUrlOpener {
public:
    bool Open(const std::string& url) override;
};

class PlatformUrlOpenerFactory {
public:
    static std::unique_ptr<IPlatformUrlOpener> Create(engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    // Tests put an opener of their own in place of either form; empty restores the forms.
    static std::function<std::unique_ptr<IPlatformUrlOpener>()>& Override();
};

class UrlOpener {
public:
    static constexpr const char* TAG = "[UrlOpener]";
    // Remote configuration id of the allow-list: host names, comma separated. A host matches an
    // entry equal to it or of which it is a subdomain.
    static constexpr const char* AllowedHostsConfigId = "open_url_allowed_hosts";
    static constexpr const char* DefaultAllowedHosts = "brimvale.com";

    // True when the platform's opener took the address.
    static bool OpenUrl(const std::string& url);
    static bool IsAllowed(const std::string& url, const std::vector<std::string>& allowedHosts);
    static std::vector<std::string> AllowedHosts();
};

class IExternalAppOpenerPlugin {
public:
    virtual ~IExternalAppOpenerPlugin() = default;
    // Every caller passes false for the flag; the store page follows a failure regardless.
    virtual void OpenUrl(const std::string& origin, const std::string& packageName,
                         const std::map<std::string, std::string>& extras, bool onErrorOpenUrlUsingBrowser) = 0;
    static std::string StorePageOf(const std::string& packageName);
    static constexpr const char* StoreDetailsAddress = "https://play.google.com/store/apps/details?id=";
};

// Shared by both forms: the outcome of one opening, reported once.
class ExternalAppOpenerBase : public IExternalAppOpenerPlugin {
protected:
    void Begin(const std::string& origin, const std::string& packageName, bool onErrorOpenUrlUsingBrowser);
    void AppSuccessOpenned(const std::string& message);
    void AppErrorOpenned(const std::string& error);
    void LogAnalyticsEvent(const std::string& openType);
    // After a failed opening, whichever form reports it: the warning and the app's store page.
    static void OpenStorePageAfter(const std::string& error, const std::string& packageName);
    static void Send(ExternalAppOpenAnalyticsEvent& event, const std::string& openType);

    bool _onErrorOpenUrlUsingBrowser = true;
    std::string _externalAppPackageName;
    std::unique_ptr<ExternalAppOpenAnalyticsEvent> _analyticsEvent;
};

class ExternalAppOpenerPluginAndroid : public ExternalAppOpenerBase, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "ExternalAppOpenerPluginEngineInterface";
    static constexpr const char* MethodName = "callExternalApp";
    ExternalAppOpenerPluginAndroid();
    void OpenUrl(const std::string& origin, const std::string& packageName,
                 const std::map<std::string, std::string>& extras, bool onErrorOpenUrlUsingBrowser) override;
    // The extras as the native side receives them: empty keys and values are named.
    static engine::NativeStringMap NativeExtras(const std::map<std::string, std::string>& extras);
};

class ExternalAppOpenerPluginDesktop : public ExternalAppOpenerBase {
public:
    static constexpr const char* InstalledAppsKey = "desktop_installed_apps";
    void OpenUrl(const std::string& origin, const std::string& packageName,
                 const std::map<std::string, std::string>& extras, bool onErrorOpenUrlUsingBrowser) override;
    static bool IsInstalled(const std::string& packageName);
};

class ExternalAppOpennerPluginFactory {
public:
    static std::unique_ptr<IExternalAppOpenerPlugin> Create(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
};

// The desktop record of every opening.
struct OpenedUrls {
    static constexpr const char* FileName = "opened_urls.jsonl";
};

}  // namespace vg
