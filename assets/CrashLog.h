#pragma once
// Diagnostic lines meant for the crash reporter's log. Until the crash-reporting bridge is
// wired in, they go to the engine log as debug lines "[tag] message".

#include <functional>
#include <string>

namespace vg {

class CrashLog {
public:
    static void Write(const std::string& tag, const std::string& message);
    // Where the lines go instead (the crash-reporting bridge, or a test); empty restores the log.
    static void SetSink(std::function<void(const std::string&, const std::string&)> sink);
};

}  // namespace vg
