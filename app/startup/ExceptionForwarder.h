#pragma once
// Passes exception log lines to the crash reporter, once per run of the same stack trace: an
// exception repeating in a row is sent once, one that comes back after another is sent again.
// Any thread may log: the comparison is made under a lock, the reporter called outside it.

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "services/crash/CrashReporting.h"

namespace vg {

class ExceptionForwarder {
public:
    explicit ExceptionForwarder(std::unique_ptr<ICrashReportingPlugin> reporter)
        : _reporter(std::move(reporter)) {}

    void HandleException(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    std::string LastStackTrace() const;

private:
    mutable std::mutex _mutex;
    std::string _lastStackTrace;
    std::unique_ptr<ICrashReportingPlugin> _reporter;
};

}  // namespace vg
