#pragma once
// Collects every log line written while it lives (from any thread), for tests that check what
// the game reports.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vgtest {

struct CapturedLine {
    engine::LogType type;
    std::string text;
    std::string stackTrace;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLine> Lines() const;
    // Lines of `type` holding `part`.
    int Count(const std::string& part, engine::LogType type) const;
    // Lines of any type holding `part`.
    int Count(const std::string& part) const;
    bool Has(const std::string& part) const { return Count(part) > 0; }
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<CapturedLine> _lines;
    int _id = 0;
};

}  // namespace vgtest
