#pragma once
// The crash-reporting bridge: log lines, handled exceptions, the user id and key/value pairs
// attached to reports. Safe from any thread. The Android form calls the native class (a failing
// call is dropped: reporting never raises); the desktop form appends one JSON line per call to
// "crash.jsonl" of the data folder.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"

namespace vg {

class ICrashReportingPlugin {
public:
    virtual ~ICrashReportingPlugin() = default;
    virtual void Log(const std::string& tag, const std::string& msg) = 0;
    virtual void LogException(const std::string& msg, const std::string& stack) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // The first line of `stack`; the whole of it when it has no line break.
    static std::string TitleOf(const std::string& stack);
};

class CrashReportingPluginAndroid : public ICrashReportingPlugin, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "CrashReportingPluginEngineInterface";
    CrashReportingPluginAndroid();
    void Log(const std::string& tag, const std::string& msg) override;
    void LogException(const std::string& msg, const std::string& stack) override;
    void SetUserId(const std::string& id) override;
    void SetString(const std::string& key, const std::string& value) override;

private:
    void Call(const char* method, const engine::NativeArgs& args);
};

class CrashReportingPluginDesktop : public ICrashReportingPlugin {
public:
    void Log(const std::string& tag, const std::string& msg) override;
    void LogException(const std::string& msg, const std::string& stack) override;
    void SetUserId(const std::string& id) override;
    void SetString(const std::string& key, const std::string& value) override;
};

class CrashReportingPluginFactory {
public:
    static std::unique_ptr<ICrashReportingPlugin> Create(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    // Tests put a reporter of their own in place of either form; empty restores the forms.
    static std::function<std::unique_ptr<ICrashReportingPlugin>()>& Override();
};

}  // namespace vg
