#pragma once
// Shared helpers of the core tests: a component that writes its lifecycle into a journal,
// and a log capture that collects lines from any thread.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace coretest {

using Journal = std::vector<std::string>;

// Writes "<label>:<call>" for every lifecycle call.
class Recorder : public engine::Component {
public:
    Recorder() = default;
    Recorder(Journal* journal, std::string label) : journal(journal), label(std::move(label)) {}

    Journal* journal = nullptr;
    std::string label;
    bool recordFixedSteps = false;  // off: their count depends on the frame delta

    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnAfterFrame() override { Note("OnAfterFrame"); }
    void OnFixedStep() override {
        if (recordFixedSteps) Note("OnFixedStep");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnLowMemory() override { Note("OnLowMemory"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

struct LogLine {
    std::string message;
    std::string stack;
    engine::LogType type;
};

// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        _id = engine::Log::AddHook([this](const std::string& m, const std::string& s, engine::LogType t) {
            std::lock_guard lock(_mutex);
            _lines.push_back({m, s, t});
        });
    }
    ~LogCapture() { engine::Log::RemoveHook(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    std::vector<LogLine> OfType(engine::LogType type) const {
        std::vector<LogLine> out;
        for (auto& l : Lines())
            if (l.type == type) out.push_back(l);
        return out;
    }
    bool Contains(engine::LogType type, const std::string& part) const {
        auto lines = OfType(type);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LogLine& l) { return l.message.find(part) != std::string::npos; });
    }

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    int _id = 0;
};

// The entries of a journal that belong to one label, without the label.
inline Journal CallsOf(const Journal& journal, const std::string& label) {
    Journal out;
    std::string prefix = label + ":";
    for (auto& e : journal)
        if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    return out;
}

}  // namespace coretest
