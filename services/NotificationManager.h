#pragma once
// Local notifications. Until the platform's plugin arrives the start-up operation goes to a
// replaceable handler; with none it does nothing.

#include <functional>

namespace vg {

class NotificationManager {
public:
    // Schedules the start-up notifications, asking for permission first when never asked.
    static void NotificationStartupOperation() {
        if (StartupHandler()) StartupHandler()();
    }
    static std::function<void()>& StartupHandler() {
        static std::function<void()> handler;
        return handler;
    }
};

}  // namespace vg
