/*
 * Reads the link that opened the app and routes it by its query. ResolveUrlSchemeIfAvailable waits
 * for start-up to complete, skips a link equal to the last one, and passes a new one to
 * QueryParameters, whose map decides between a notification, a sibling app and a web address. The
 * last link, the current app and the logged flag are static, so they last for the whole process.
 */
#include "services/deeplinks/UrlSchemeManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/crypto/Hmac.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/events/GameEvents.h"
#include "services/notifications/NotificationManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OpenAppChangeMessage.h"

namespace vg {
namespace {

// RFC 3986 in the parts that matter here: a scheme, printable ASCII without the characters a URI
// never holds, and every "%" starting an escape of two hexadecimal digits.
void CheckWellFormed(const std::string& link) {
    // The first colon ends the scheme, which must begin with a letter; a link such as ":x" or
    // "1a:x" is rejected here.
    const size_t colon = link.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(link[0])))
        throw MalformedLinkError("no scheme");
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = link[i];
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') throw MalformedLinkError("bad scheme");
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const unsigned char c = link[i];
        if (c <= ' ' || c >= 0x7f || std::string("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string::npos)
            throw MalformedLinkError("character " + std::to_string(int(c)) + " at " + std::to_string(i));
        using engine::crypto::HexDigitValue;
        // Two more characters must follow the "%": a link ending in "%4" fails on length before
        // the digits are looked at.
        if (c == '%' && (i + 2 >= link.size() || HexDigitValue(link[i + 1]) < 0 || HexDigitValue(link[i + 2]) < 0))
            throw MalformedLinkError("broken percent escape at " + std::to_string(i));
    }
}

bool StartsWithSchemeAndSlashes(const std::string& text) {
    const size_t at = text.find("://");
    if (at == std::string::npos || at == 0) return false;
    for (size_t i = 0; i < at; ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i])) && text[i] != '+' && text[i] != '-' && text[i] != '.')
            return false;
    return true;
}

// A missing key and a key with an empty value look the same to the caller.
std::string ValueOr(const std::map<std::string, std::string>& query, const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

}  // namespace

UrlSchemePluginAndroid::UrlSchemePluginAndroid() : PluginAndroid(PluginPackage, ClassName) {}

std::string UrlSchemePluginAndroid::GetLastUrlSchemeUsed() {
    try {
        return CallStaticText(MethodName).value_or("");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(UrlSchemeManager::TAG) + " " + e.what());
        // A failed read looks like no link at all. A link read successfully on a later call
        // differs from this empty text and is still routed.
        return {};
    }
}

std::string& UrlSchemePluginDesktop::LaunchLink() {
    static std::string link;
    return link;
}

std::function<std::unique_ptr<IUrlSchemePlugin>()>& UrlSchemePluginFactory::Override() {
    static std::function<std::unique_ptr<IUrlSchemePlugin>()> override;
    return override;
}

std::unique_ptr<IUrlSchemePlugin> UrlSchemePluginFactory::CreateUrlSchemePlugin(engine::NativePlatform form) {
    if (Override()) return Override()();
    if (form == engine::NativePlatform::Android) return std::make_unique<UrlSchemePluginAndroid>();
    return std::make_unique<UrlSchemePluginDesktop>();
}

std::function<bool()>& UrlSchemeManager::CompletedStartupOperation() {
    static std::function<bool()> source;
    return source;
}

// Leaves the start-up source, the plugin override and the desktop launch link as they are.
void UrlSchemeManager::ResetForTests() {
    _app = OpenFromApps::noApp;
    hasLoggedAppOpenedEventOnce = false;
    _lastRoutedLink.reset();
}

void UrlSchemeManager::ResolveUrlSchemeIfAvailable() {
    // An uninstalled source counts as not completed. Nothing is remembered on this path, so the
    // link is still new when a later call gets through.
    if (!CompletedStartupOperation() || !CompletedStartupOperation()()) return;
    const std::string link = UrlSchemePluginFactory::CreateUrlSchemePlugin()->GetLastUrlSchemeUsed();
    // The optional separates "nothing seen yet" from "no link": the first empty link passes this
    // test and is logged as organic. Only the latest link is kept, so A, B, A routes A twice.
    if (_lastRoutedLink && *_lastRoutedLink == link) return;  // already routed
    // Stored before routing, because routing may throw: a malformed link then throws once, not
    // again at every call that reports it.
    _lastRoutedLink = link;
    if (link.empty()) {
        LogOpenAppEvent(fromOrganic);
        return;
    }
    ResolveUrlSchemeQueryParameters(link);
}

std::map<std::string, std::string> UrlSchemeManager::QueryParameters(const std::string& link) {
    CheckWellFormed(link);
    std::map<std::string, std::string> out;
    const size_t q = link.find('?');
    if (q == std::string::npos) return out;
    const size_t hash = link.find('#', q);
    const std::string query = link.substr(q + 1, hash == std::string::npos ? std::string::npos : hash - q - 1);
    size_t start = 0;
    // With <= an empty query or a trailing "&" yields one more empty part, which the "=" test
    // drops.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string part = query.substr(start, end - start);
        const size_t eq = part.find('=');
        // "a=" is kept with an empty value; "=x" has no key and is dropped.
        if (eq != std::string::npos && eq > 0) {
            const std::string key = part.substr(0, eq);
            std::string value = part.substr(eq + 1);
            if (key == urlToOpenName) {
                const std::string rest = link.substr(q + 1 + start + eq + 1);
                if (StartsWithSchemeAndSlashes(value)) {
                    out[key] = rest;  // written as it stands: it runs to the end of the link
                    break;
                }
                value = engine::crypto::PercentDecode(value);
            }
            out[key] = value;
        }
        start = end + 1;
    }
    return out;
}

// The comparison is case-sensitive, and any other text gives unknown, which routes nowhere.
UrlSchemeManager::Trigger UrlSchemeManager::ParseTrigger(const std::string& text) {
    if (text == "notification") return Trigger::notification;
    if (text == "fromApp") return Trigger::fromApp;
    if (text == "openUrl") return Trigger::openUrl;
    return Trigger::unknown;
}

void UrlSchemeManager::ResolveUrlSchemeQueryParameters(const std::string& link) {
    const auto query = QueryParameters(link);
    // A "trigger" key decides alone: with an unknown value the link does nothing, even if "aap" is
    // present. Only without a trigger does "aap" by itself mean another app opened the game.
    if (auto it = query.find(triggerKey); it != query.end()) {
        switch (ParseTrigger(it->second)) {
            case Trigger::notification: ProcessNotificationUrl(query); break;
            case Trigger::fromApp: ProcessFromAppUrl(query); break;
            case Trigger::openUrl: ProcessOpenUrl(query); break;
            case Trigger::unknown: break;
        }
    } else if (query.count(aapKey)) {
        ProcessFromAppUrl(query);
    }
}

void UrlSchemeManager::ProcessNotificationUrl(const std::map<std::string, std::string>& query) {
    NotificationManager::OnNotificationTrigger(ValueOr(query, notificationIdKey),
                                               ValueOr(query, notificationContentIdKey));
    LogOpenAppEvent(fromNotification);
}

// An unrecognised or missing name is still broadcast, as noApp, and counts as organic. Names must
// match in case as well.
void UrlSchemeManager::ProcessFromAppUrl(const std::map<std::string, std::string>& query) {
    const std::string aap = ValueOr(query, aapKey);
    std::string origin = fromOrganic;
    OpenFromApps app = OpenFromApps::noApp;
    if (aap == tavimoAppName) {
        origin = tavimoAppName;
        app = OpenFromApps::tavimo;
    } else if (aap == veskaraAppName) {
        origin = veskaraAppName;
        app = OpenFromApps::veskara;
    } else if (aap == tzorbAppName) {
        origin = tzorbAppName;
        app = OpenFromApps::TZORB;
    }
    // The message carries the new app itself; App() returns it only once the broadcast has
    // returned.
    MessageBroadcaster::Instance().BroadcastMessage(OpenAppChangeMessage(app));
    _app = app;
    LogOpenAppEvent(origin);
}

void UrlSchemeManager::ProcessOpenUrl(const std::map<std::string, std::string>& query) {
    const std::string url = ValueOr(query, urlToOpenName);
    if (!url.empty()) UrlOpener::OpenUrl(url);
}

void UrlSchemeManager::LogOpenAppEvent(const std::string& origin) {
    // The first origin logged wins: a notification link routed after an organic start adds no
    // second event.
    if (hasLoggedAppOpenedEventOnce) return;
    OpenAppAnalyticsEvent(origin).Send();
    hasLoggedAppOpenedEventOnce = true;
}

}  // namespace vg
