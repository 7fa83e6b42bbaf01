#pragma once
// The engine log: debug, warning, error and exception lines, hooks and sinks.
// Every call may come from any thread; hooks run on the thread that logged.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Debug = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogTypeName(LogType type);

class Log {
public:
    // condition, stack trace (may be empty), type
    using Hook = std::function<void(const std::string&, const std::string&, LogType)>;

    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // An exception line with the stack text it was raised with.
    static void Exception(std::string_view message, std::string_view stackTrace);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // Whether lines of a type carry the stack text of the place that logged them.
    static void SetStackTraceEnabled(LogType type, bool enabled);
    static bool StackTraceEnabled(LogType type);

    // Sinks: stderr is on by default; the file sink appends to the given path (empty closes it).
    // SetFile returns false when the file cannot be opened (the file sink is then off).
    // The message without its rich-text markup (<color=...>, </color>, <b>, <i>, <size=...>), as
    // the terminal and the log file show it; hooks get the message as written.
    static std::string PlainText(std::string_view message);
    static void SetStderrEnabled(bool enabled);
    static void SetMinimumStderrType(LogType type);
    static bool SetFile(const std::string& path);
};

// The stack of the calling thread as text, one frame a line; empty where it cannot be read or no
// platform has installed a way to read it.
std::string CurrentStackText(int skipFrames = 1);

// Reads the calling thread's stack, leaving out its own frame and `skipFrames` frames above it. Each
// platform installs its form at start; a plain function, so it adds no frames of its own.
using StackTextSource = std::string (*)(int skipFrames);
// Installs the source (null: lines carry no stack); returns the one it replaces.
StackTextSource SetStackTextSource(StackTextSource source);

}  // namespace engine
