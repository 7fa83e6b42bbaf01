#include "app/startup/ExceptionForwarder.h"

namespace vg {

void ExceptionForwarder::HandleException(const std::string& condition, const std::string& stackTrace,
                                         engine::LogType type) {
    if (type != engine::LogType::Exception) return;
    {
        std::lock_guard lock(_mutex);
        if (stackTrace == _lastStackTrace) return;
        _lastStackTrace = stackTrace;
    }
    // Outside the lock: a reporter that logs (or waits on a lock of its own) never deadlocks us.
    if (_reporter) _reporter->LogException(condition, stackTrace);
}

std::string ExceptionForwarder::LastStackTrace() const {
    std::lock_guard lock(_mutex);
    return _lastStackTrace;
}

}  // namespace vg
