#include "engine/platform/PluginCallbacks.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Dispatcher.h"

namespace engine {

PluginCallbacks& PluginCallbacks::Instance() {
    static PluginCallbacks callbacks;
    return callbacks;
}

std::string PluginCallbacks::HexId(uint64_t id) {
    return fmt::format("{:04X}", id);
}

std::string PluginCallbacks::CapitalizeFirst(const std::string& text) {
    std::string out = text;
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::chrono::steady_clock::time_point PluginCallbacks::Now() const {
    return _clock ? _clock() : std::chrono::steady_clock::now();
}

std::string PluginCallbacks::Create(const std::string& methodName, Callback success, Callback error,
                                    double timeoutSeconds) {
    std::string name;
    bool schedule = false;
    {
        std::lock_guard lock(_mutex);
        name = CapitalizeFirst(methodName) + "#" + HexId(_nextId++);
        Entry entry{std::move(success), std::move(error), std::nullopt};
        if (timeoutSeconds > 0) {
            entry.deadline = Now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(timeoutSeconds));
            schedule = !_expiryScheduled;
            _expiryScheduled = true;
        }
        _entries.emplace(name, std::move(entry));
    }
    if (schedule) ScheduleExpiryCheck();
    return name;
}

void PluginCallbacks::SendMessage(const std::string& objectName, const std::string& methodName,
                                  const std::string& message) {
    Dispatcher::Main().Post(
        [objectName, methodName, message] { Instance().Deliver(objectName, methodName, message); });
}

void PluginCallbacks::Deliver(const std::string& objectName, const std::string& methodName,
                              const std::string& message) {
    const bool success = methodName == SuccessMethodName;
    if (!success && methodName != ErrorMethodName) return;
    Callback callback;
    {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(objectName);
        if (it == _entries.end()) return;
        callback = success ? std::move(it->second.success) : std::move(it->second.error);
        _entries.erase(it);
    }
    // Outside the lock: a callback may start another call.
    vg::ActionExtensions::Fire(callback, message);
}

void PluginCallbacks::ExpireTimedOut() {
    std::vector<Callback> expired;
    bool again = false;
    {
        std::lock_guard lock(_mutex);
        const auto now = Now();
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (it->second.deadline && *it->second.deadline <= now) {
                expired.push_back(std::move(it->second.error));
                it = _entries.erase(it);
            } else {
                again = again || it->second.deadline.has_value();
                ++it;
            }
        }
        _expiryScheduled = again;
    }
    for (auto& callback : expired) vg::ActionExtensions::Fire(callback, std::string(TimeoutMessage));
    if (again) ScheduleExpiryCheck();
}

void PluginCallbacks::ScheduleExpiryCheck() {
    // Queued from inside a dispatcher pass it runs in the next one: one check per frame.
    Dispatcher::Main().Post([] { Instance().ExpireTimedOut(); });
}

bool PluginCallbacks::Exists(const std::string& objectName) const {
    std::lock_guard lock(_mutex);
    return _entries.count(objectName) != 0;
}

size_t PluginCallbacks::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

void PluginCallbacks::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
    _expiryScheduled = false;
}

void PluginCallbacks::SetClock(Clock clock) {
    std::lock_guard lock(_mutex);
    _clock = std::move(clock);
}

}  // namespace engine
