#pragma once
// The named callback objects native plugins answer asynchronous calls through. The native side
// addresses an object by name and a method ("OnSuccess" or "OnError") with one text, from any
// thread (SendMessage); the answer runs on the main thread through the main dispatcher, fires the
// matching callback once and removes the object.
//
// Names are the method name with its first letter upper-cased, "#" and a process-wide id in
// upper-case hexadecimal of at least four digits. The id only grows, so two pending calls of
// one method never share a name. A call may be given a time-out: once it has passed unanswered,
// its error callback fires with "timeout" and the object is removed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class PluginCallbacks {
public:
    using Callback = std::function<void(const std::string&)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr const char* SuccessMethodName = "OnSuccess";
    static constexpr const char* ErrorMethodName = "OnError";
    static constexpr const char* TimeoutMessage = "timeout";

    static PluginCallbacks& Instance();

    // Main thread. A time-out of zero or less waits for ever.
    std::string Create(const std::string& methodName, Callback success, Callback error,
                       double timeoutSeconds = 0);
    // Any thread: queues the answer for the main thread.
    static void SendMessage(const std::string& objectName, const std::string& methodName,
                            const std::string& message);
    // Main thread: runs the answer now. An unknown object or method is ignored.
    void Deliver(const std::string& objectName, const std::string& methodName, const std::string& message);
    // Main thread: fires the error callback of every object whose time-out has passed.
    void ExpireTimedOut();

    bool Exists(const std::string& objectName) const;
    size_t PendingCount() const;
    void Clear();
    // Tests move time by hand; empty restores the steady clock.
    void SetClock(Clock clock);

    // "X4": upper-case hexadecimal, at least four digits, never cut.
    static std::string HexId(uint64_t id);
    static std::string CapitalizeFirst(const std::string& text);

private:
    struct Entry {
        Callback success;
        Callback error;
        std::optional<std::chrono::steady_clock::time_point> deadline;
    };
    std::chrono::steady_clock::time_point Now() const;
    void ScheduleExpiryCheck();

    mutable std::mutex _mutex;
    std::map<std::string, Entry> _entries;
    uint64_t _nextId = 1;
    bool _expiryScheduled = false;
    Clock _clock;
};

}  // namespace engine
