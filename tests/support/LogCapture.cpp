/*
 * Hooks into the engine log on construction and appends each line it is handed to a list; one
 * mutex guards that list for the hook and the readers alike.
 */
#include "tests/support/LogCapture.h"

namespace vgtest {

LogCapture::LogCapture() {
    _id =
        engine::Log::AddHook([this](const std::string& line, const std::string& stack, engine::LogType type) {
            std::lock_guard lock(_mutex);
            _lines.push_back({type, line, stack});
        });
}

LogCapture::~LogCapture() {
    // The hook holds a raw `this`, so it must be removed before the members it writes to are
    // destroyed.
    engine::Log::RemoveHook(_id);
}

std::vector<CapturedLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

int LogCapture::Count(const std::string& part, engine::LogType type) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& line : _lines)
        if (line.type == type && line.text.find(part) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(const std::string& part) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& line : _lines)
        if (line.text.find(part) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace vgtest
