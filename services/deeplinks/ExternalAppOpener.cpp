/*
 * Opens web addresses and sibling apps, and records how each app opening ended. A web address
 * reaches the platform opener through UrlOpener::OpenUrl only after IsAllowed accepts it. An app
 * opening starts with Begin, which prepares the analytics event, and ends in success or in
 * failure; a failure also opens the app's store page. On Android that outcome arrives in callbacks
 * which may outlive the opener, so they take the event with them, while the desktop form settles
 * it before OpenUrl returns.
 */
#include "services/deeplinks/ExternalAppOpener.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "services/common/JsonLinesFile.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"

namespace vg {
namespace {

// Taking each character as unsigned char matters: std::tolower is undefined for negative values,
// which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trimmed(const std::string& text) {
    size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

// Blank entries vanish and spaces or tabs round an entry are dropped: " a, ,b" gives "a" and "b".
// IsAllowed and IsInstalled can therefore compare the entries as they are.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (auto t = Trimmed(part); !t.empty()) out.push_back(t);
    return out;
}

}  // namespace

PlatformUrlOpenerAndroid::PlatformUrlOpenerAndroid() : PluginAndroid(PluginPackage, ClassName) {}

bool PlatformUrlOpenerAndroid::Open(const std::string& url) {
    try {
        CallStaticMethod(MethodName, {url});
        // True means only that the native call did not throw, not that a page was shown.
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(UrlOpener::TAG) + " cannot open " + url + ": " + e.what());
        return false;
    }
}

bool PlatformUrlOpenerDesktop::Open(const std::string& url) {
    return JsonLinesFile::Append(OpenedUrls::FileName, {{"kind", "url"}, {"url", url}});
}

std::function<std::unique_ptr<IPlatformUrlOpener>()>& PlatformUrlOpenerFactory::Override() {
    static std::function<std::unique_ptr<IPlatformUrlOpener>()> override;
    return override;
}

std::unique_ptr<IPlatformUrlOpener> PlatformUrlOpenerFactory::Create(engine::NativePlatform form) {
    // The override is consulted on each call and wins over the requested form, so installing or
    // clearing it affects the next opener created.
    if (Override()) return Override()();
    if (form == engine::NativePlatform::Android) return std::make_unique<PlatformUrlOpenerAndroid>();
    return std::make_unique<PlatformUrlOpenerDesktop>();
}

bool UrlOpener::IsAllowed(const std::string& url, const std::vector<std::string>& allowedHosts) {
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size() || Lower(url.substr(0, scheme.size())) != scheme) return false;
    // Spaces, control characters and non-ASCII bytes are refused. So is the backslash, which
    // browsers read as a slash: the host they see could differ from the one checked here.
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f || c == '\\') return false;
    const std::string rest = url.substr(scheme.size());
    // The authority ends at the first "/", "?" or "#". When none occurs, end is npos and substr
    // takes the whole rest.
    const size_t end = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, end);
    // No user part: "https://allowed.com@elsewhere" would go elsewhere.
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    std::string host = authority;
    // Splitting at the first colon leaves the port, which must be all digits: "h:443" gives host
    // "h", while "h:" and a bracketed IPv6 address are refused.
    if (size_t colon = host.find(':'); colon != std::string::npos) {
        const std::string port = host.substr(colon + 1);
        if (port.empty() || !std::all_of(port.begin(), port.end(), ::isdigit)) return false;
        host = host.substr(0, colon);
    }
    host = Lower(host);
    if (host.empty()) return false;
    for (const std::string& entry : allowedHosts) {
        const std::string allowed = Lower(entry);
        if (host == allowed) return true;
        // The dot before the suffix is what makes it a subdomain. With "brimvale.com" (12
        // characters) allowed, "play.brimvale.com" has "." at index 17 - 12 - 1 = 4 and passes;
        // "notbrimvale.com" has "t" at index 2 and fails.
        if (host.size() > allowed.size() + 1 && host.compare(host.size() - allowed.size(), allowed.size(), allowed) == 0 &&
            host[host.size() - allowed.size() - 1] == '.')
            return true;
    }
    return false;
}

std::vector<std::string> UrlOpener::AllowedHosts() {
    std::string configured = RemoteConfigurationManager::GetPrimitiveParameter<std::string>(AllowedHostsConfigId);
    // The default applies only to an empty setting. A setting of nothing but commas gives an empty
    // list, and then every address is refused.
    return SplitList(configured.empty() ? std::string(DefaultAllowedHosts) : configured);
}

bool UrlOpener::OpenUrl(const std::string& url) {
    if (!IsAllowed(url, AllowedHosts())) {
        engine::Log::Warning(std::string(TAG) + " refused to open \"" + url + "\": not an allowed https address");
        return false;
    }
    return PlatformUrlOpenerFactory::Create()->Open(url);
}

std::string IExternalAppOpenerPlugin::StorePageOf(const std::string& packageName) {
    return StoreDetailsAddress + packageName;
}

// Has to run before an outcome is reported, since LogAnalyticsEvent does nothing without an event.
// Each call puts a fresh event in place of the last.
void ExternalAppOpenerBase::Begin(const std::string& origin, const std::string& packageName,
                                  bool onErrorOpenUrlUsingBrowser) {
    _externalAppPackageName = packageName;
    _onErrorOpenUrlUsingBrowser = onErrorOpenUrlUsingBrowser;
    _analyticsEvent = std::make_unique<ExternalAppOpenAnalyticsEvent>(origin, packageName);
}

void ExternalAppOpenerBase::AppSuccessOpenned(const std::string&) { LogAnalyticsEvent("aap"); }

// Static, so that an Android callback can call it after the opener is gone; everything it needs
// comes in as arguments.
void ExternalAppOpenerBase::OpenStorePageAfter(const std::string& error, const std::string& packageName) {
    engine::Log::Warning("Failed to Open URL: " + error);
    // Goes straight to the platform opener. The store's host is not on the default allow-list, so
    // UrlOpener::OpenUrl would refuse this page there.
    PlatformUrlOpenerFactory::Create()->Open(StorePageOf(packageName));
}

void ExternalAppOpenerBase::AppErrorOpenned(const std::string& error) {
    LogAnalyticsEvent("store");
    OpenStorePageAfter(error, _externalAppPackageName);
}

// The open type is set before the event is finished and sent, so the report carries the outcome.
void ExternalAppOpenerBase::Send(ExternalAppOpenAnalyticsEvent& event, const std::string& openType) {
    event.SetOpenType(openType);
    event.Finish();
    event.Send();
}

void ExternalAppOpenerBase::LogAnalyticsEvent(const std::string& openType) {
    if (!_analyticsEvent) return;
    Send(*_analyticsEvent, openType);
    _analyticsEvent.reset();  // one report per opening
}

ExternalAppOpenerPluginAndroid::ExternalAppOpenerPluginAndroid() : PluginAndroid(PluginPackage, ClassName) {}

// Keeps the map's key order. An entry with both sides empty becomes "EmptyKey" with "EmptyValue".
engine::NativeStringMap ExternalAppOpenerPluginAndroid::NativeExtras(const std::map<std::string, std::string>& extras) {
    engine::NativeStringMap out;
    for (const auto& [key, value] : extras)
        out.emplace_back(key.empty() ? "EmptyKey" : key, value.empty() ? "EmptyValue" : value);
    return out;
}

void ExternalAppOpenerPluginAndroid::OpenUrl(const std::string& origin, const std::string& packageName,
                                             const std::map<std::string, std::string>& extras,
                                             bool onErrorOpenUrlUsingBrowser) {
    Begin(origin, packageName, onErrorOpenUrlUsingBrowser);
    // The bridge passes the map as one array of alternating keys and values.
    std::vector<std::string> flat;
    // {a: 1, b: 2} becomes a, 1, b, 2; the order matters because only position tells a key from
    // its value.
    for (const auto& [key, value] : NativeExtras(extras)) {
        flat.push_back(key);
        flat.push_back(value);
    }
    // Callers keep no opener, so it may be gone when the answer comes: the callbacks own what
    // they need.
    auto event = std::shared_ptr<ExternalAppOpenAnalyticsEvent>(std::move(_analyticsEvent));
    const std::string package = packageName;
    // Both callbacks share the one event, hence the shared_ptr. The move above left
    // _analyticsEvent null, so LogAnalyticsEvent on this object no longer reports anything for
    // this opening.
    CallAsyncStaticMethod(
        MethodName, [event](const std::string&) { Send(*event, "aap"); },
        [event, package](const std::string& error) {
            Send(*event, "store");
            OpenStorePageAfter(error, package);
        },
        {packageName, flat});
}

// The match is exact, including case, and the setting is read anew on each call.
bool ExternalAppOpenerPluginDesktop::IsInstalled(const std::string& packageName) {
    for (const std::string& app : SplitList(engine::Settings::GetString(InstalledAppsKey)))
        if (app == packageName) return true;
    return false;
}

void ExternalAppOpenerPluginDesktop::OpenUrl(const std::string& origin, const std::string& packageName,
                                             const std::map<std::string, std::string>& extras,
                                             bool onErrorOpenUrlUsingBrowser) {
    Begin(origin, packageName, onErrorOpenUrlUsingBrowser);
    engine::Log::Debug("[ExternalAppOpenerPluginEditor] origin: " + origin + " app: " + packageName);
    if (!IsInstalled(packageName)) {
        AppErrorOpenned(packageName + " is not installed");
        return;
    }
    // Starting from an object makes an opening without extras record {} rather than null.
    nlohmann::ordered_json extrasJson = nlohmann::ordered_json::object();
    for (const auto& [key, value] : ExternalAppOpenerPluginAndroid::NativeExtras(extras)) extrasJson[key] = value;
    JsonLinesFile::Append(OpenedUrls::FileName, {{"kind", "app"}, {"package", packageName}, {"extras", extrasJson}});
    AppSuccessOpenned(packageName);
}

std::unique_ptr<IExternalAppOpenerPlugin> ExternalAppOpennerPluginFactory::Create(engine::NativePlatform form) {
    if (form == engine::NativePlatform::Android) return std::make_unique<ExternalAppOpenerPluginAndroid>();
    return std::make_unique<ExternalAppOpenerPluginDesktop>();
}

}  // namespace vg
