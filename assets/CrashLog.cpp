/*
 * Passes diagnostic lines to a replaceable function, or to the engine log while none is set.
 */
#include "assets/CrashLog.h"

#include "engine/core/Log.h"

namespace vg {

namespace {
std::function<void(const std::string&, const std::string&)>& Sink() {
    // Built on the first call, so it exists whichever of Write and SetSink comes first.
    static std::function<void(const std::string&, const std::string&)> sink;
    return sink;
}
}  // namespace

void CrashLog::Write(const std::string& tag, const std::string& message) {
    if (Sink())
        Sink()(tag, message);
    else
        engine::Log::Debug("[" + tag + "] " + message);
}

void CrashLog::SetSink(std::function<void(const std::string&, const std::string&)> sink) {
    Sink() = std::move(sink);
}

}  // namespace vg
