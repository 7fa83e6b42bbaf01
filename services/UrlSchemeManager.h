#pragma once
// Deep links. Nothing is resolved until start-up has completed; then the last link received
// goes to a replaceable resolver. With none (no link can reach the desktop game), the opening
// is organic: the open-app event is sent once per process.

#include <functional>

#include "services/events/GameEvents.h"

namespace vg {

class UrlSchemeManager {
public:
    static constexpr const char* fromOrganic = "organic";

    static void ResolveUrlSchemeIfAvailable() {
        if (!CompletedStartupOperation() || !CompletedStartupOperation()()) return;
        if (Resolver())
            Resolver()();
        else
            LogOpenAppEvent(fromOrganic);
    }
    static void LogOpenAppEvent(const std::string& origin) {
        if (HasLoggedAppOpenedEventOnce()) return;
        OpenAppAnalyticsEvent(origin).Send();
        HasLoggedAppOpenedEventOnce() = true;
    }
    static bool& HasLoggedAppOpenedEventOnce() {
        static bool logged = false;
        return logged;
    }
    // Whether start-up has completed; the application manager installs it.
    static std::function<bool()>& CompletedStartupOperation() {
        static std::function<bool()> source;
        return source;
    }
    static std::function<void()>& Resolver() {
        static std::function<void()> resolver;
        return resolver;
    }
};

}  // namespace vg
