/*
 * Sends log lines to stderr, to an optional file and to registered hooks. The public calls funnel
 * into Write, which settles the stack text, writes the sinks under one mutex, then calls the hooks
 * with no lock held. Settings and hooks live in one shared state, with separate mutexes for sinks
 * and hooks. Stack text comes from a replaceable function, and lines simply carry none while it is
 * null.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex sinkMutex;  // guards the file and stderr switches
    std::mutex hookMutex;  // guards the hook table
    std::map<int, std::shared_ptr<Log::Hook>> hooks;
    int nextHookId = 1;
    // Indexed by the numeric value of LogType and guarded by sinkMutex, like the other sink
    // settings. A new log type needs a slot here.
    std::array<bool, 4> stackTraces{true, true, true, true};
    bool stderrEnabled = true;
    LogType minimumStderr = LogType::Debug;
    std::FILE* file = nullptr;

    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Debug:
            return "Debug";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "?";
}

namespace {
// Atomic because a platform may swap the source while other threads are logging.
std::atomic<StackTextSource>& StackSource() {
    static std::atomic<StackTextSource> source{nullptr};
    return source;
}
}  // namespace

StackTextSource SetStackTextSource(StackTextSource source) {
    return StackSource().exchange(source);
}

std::string CurrentStackText(int skipFrames) {
    const StackTextSource source = StackSource().load();
    // The source leaves out its own frame; this one is the first of the skipped frames.
    return source ? source(skipFrames) : std::string();
}

void Log::Debug(std::string_view message) {
    Write(LogType::Debug, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write(LogType::Exception, message, stackTrace);
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = State();
    std::string condition(message);
    // The switch rules every type, also stack text handed in with the line.
    std::string stack;
    // StackTraceEnabled locks sinkMutex itself, so it has to be called before the block below
    // takes that non-recursive mutex.
    if (StackTraceEnabled(type)) {
        stack = stackTrace;
        // The skipped frames are CurrentStackText and Write. An exception without a stack stays
        // without one, since the stack here would show the logging call and not where it was
        // raised.
        if (stack.empty() && type != LogType::Exception) stack = CurrentStackText(2);
    }
    {
        std::lock_guard lock(s.sinkMutex);
        const std::string plain = (s.stderrEnabled || s.file) ? Log::PlainText(condition) : std::string();
        // The minimum type filters stderr alone; the file and the hooks still get lower lines.
        if (s.stderrEnabled && static_cast<int>(type) >= static_cast<int>(s.minimumStderr)) {
            std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), plain.c_str());
            if (type == LogType::Exception && !stack.empty()) std::fprintf(stderr, "%s", stack.c_str());
        }
        if (s.file) {
            std::fprintf(s.file, "[%s] %s\n", LogTypeName(type), plain.c_str());
            // The file also keeps stacks of warnings and errors, which stderr leaves out.
            if (!stack.empty() && type != LogType::Debug) std::fprintf(s.file, "%s", stack.c_str());
            // Flushing after each line hands it to the system at once, so it is not lost in the
            // buffer if the process dies.
            std::fflush(s.file);
        }
    }
    // Hooks are copied out so one may add or remove hooks (or log) without deadlocking.
    std::vector<std::shared_ptr<Hook>> hooks;
    {
        std::lock_guard lock(s.hookMutex);
        // The map is ordered by id, so hooks run in the order they were added. The shared pointers
        // keep a hook alive if it is removed meanwhile, which also means it may still get this
        // line after RemoveHook returns.
        for (auto& [id, hook] : s.hooks) hooks.push_back(hook);
    }
    for (auto& hook : hooks) {
        // A failing hook must not break the code that logged; it cannot log its failure.
        try {
            (*hook)(condition, stack, type);
        } catch (...) {
        }
    }
}

int Log::AddHook(Hook hook) {
    LogState& s = State();
    std::lock_guard lock(s.hookMutex);
    // Ids count upwards and are not reused after a removal, so an old id cannot remove a newer
    // hook.
    int id = s.nextHookId++;
    s.hooks[id] = std::make_shared<Hook>(std::move(hook));
    return id;
}

void Log::RemoveHook(int id) {
    LogState& s = State();
    std::lock_guard lock(s.hookMutex);
    s.hooks.erase(id);
}

void Log::SetStackTraceEnabled(LogType type, bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.sinkMutex);
    s.stackTraces[static_cast<size_t>(type)] = enabled;
}

bool Log::StackTraceEnabled(LogType type) {
    LogState& s = State();
    std::lock_guard lock(s.sinkMutex);
    return s.stackTraces[static_cast<size_t>(type)];
}

std::string Log::PlainText(std::string_view message) {
    static constexpr std::string_view kTags[] = {"color", "b", "i", "size"};
    std::string out;
    out.reserve(message.size());
    for (size_t i = 0; i < message.size();) {
        bool tag = false;
        if (message[i] == '<') {
            const size_t close = message.find('>', i);
            if (close != std::string_view::npos) {
                // For "<color=red>" the inner text is "color=red" and the name "color"; for "</b>"
                // the slash is dropped and the name is "b". Both are skipped whole.
                std::string_view inner = message.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
                const std::string_view name = inner.substr(0, inner.find('='));
                for (std::string_view known : kTags) tag = tag || name == known;
                if (tag) i = close + 1;
            }
        }
        // Whatever is not a known tag is copied one character at a time, so "<item>" and the "<"
        // in "2 < 3" survive.
        if (!tag) out.push_back(message[i++]);
    }
    return out;
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.sinkMutex);
    s.stderrEnabled = enabled;
}

void Log::SetMinimumStderrType(LogType type) {
    LogState& s = State();
    std::lock_guard lock(s.sinkMutex);
    s.minimumStderr = type;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.sinkMutex);
    // The old file is closed before the new one is opened, so a failed open leaves the file sink
    // off.
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || s.file != nullptr;
}

}  // namespace engine
