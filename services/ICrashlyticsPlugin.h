#pragma once
// The platform's crash reporter. Calls may come from any thread.

#include <string>

namespace vg {

class ICrashlyticsPlugin {
public:
    virtual ~ICrashlyticsPlugin() = default;
    // Records a non-fatal exception.
    virtual void LogException(const std::string& condition, const std::string& stackTrace) = 0;
    virtual void Log(const std::string& tag, const std::string& message) = 0;
};

}  // namespace vg
