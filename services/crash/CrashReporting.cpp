/*
 * Forwards logs, exceptions, user ids and key/value pairs to a native class on Android or to the
 * crash file elsewhere. The Android methods all go through Call, which stops standard exceptions,
 * while the desktop methods go through JsonLinesFile::Append, which scrubs each line. The factory
 * chooses the form unless an override is installed.
 */
#include "services/crash/CrashReporting.h"

#include <cstdio>

#include "services/analytics/AnalyticsLoggers.h"
#include "services/common/JsonLinesFile.h"

namespace vg {

// Without a line break find returns npos, and substr then takes the whole text. "A\nB" gives "A",
// and an empty stack an empty title.
std::string ICrashReportingPlugin::TitleOf(const std::string& stack) {
    return stack.substr(0, stack.find('\n'));
}

CrashReportingPluginAndroid::CrashReportingPluginAndroid() : PluginAndroid(PluginPackage, ClassName) {}

void CrashReportingPluginAndroid::Call(const char* method, const engine::NativeArgs& args) {
    try {
        CallStaticMethod(method, args);
    } catch (const std::exception& e) {
        // Not through the engine log: the exception hook would report the failure to itself.
        std::fprintf(stderr, "[CrashReporting] %s failed: %s\n", method, e.what());
    }
}

void CrashReportingPluginAndroid::Log(const std::string& tag, const std::string& msg) {
    Call("log", {tag, msg});
}

// The native method takes the title first, then the message and the stack, unlike the parameter
// order here.
void CrashReportingPluginAndroid::LogException(const std::string& msg, const std::string& stack) {
    Call("logException", {TitleOf(stack), msg, stack});
}

void CrashReportingPluginAndroid::SetUserId(const std::string& id) {
    Call("setUserId", {id});
}

void CrashReportingPluginAndroid::SetString(const std::string& key, const std::string& value) {
    Call("setString", {key, value});
}

void CrashReportingPluginDesktop::Log(const std::string& tag, const std::string& msg) {
    JsonLinesFile::Append(JsonLinesFile::CrashFileName, {{"kind", "log"}, {"tag", tag}, {"message", msg}});
}

void CrashReportingPluginDesktop::LogException(const std::string& msg, const std::string& stack) {
    JsonLinesFile::Append(
        JsonLinesFile::CrashFileName,
        {{"kind", "exception"}, {"title", TitleOf(stack)}, {"message", msg}, {"stack", stack}});
}

void CrashReportingPluginDesktop::SetUserId(const std::string& id) {
    JsonLinesFile::Append(JsonLinesFile::CrashFileName, {{"kind", "userId"}, {"userId", id}});
}

// The pair's name is stored as a value under "key", so the key check in Append would see only the
// word "value". The name has to be tested here.
void CrashReportingPluginDesktop::SetString(const std::string& key, const std::string& value) {
    nlohmann::ordered_json line{{"kind", "string"}, {"key", key}, {"value", value}};
    // A pair named after a secret keeps its key but never its value.
    if (JsonLinesFile::IsSensitiveKey(key)) line["value"] = JsonLinesFile::Redacted;
    JsonLinesFile::Append(JsonLinesFile::CrashFileName, std::move(line));
}

// Returns a reference to the one static function object, so assigning to the result installs or
// clears the override.
std::function<std::unique_ptr<ICrashReportingPlugin>()>& CrashReportingPluginFactory::Override() {
    static std::function<std::unique_ptr<ICrashReportingPlugin>()> override;
    return override;
}

std::unique_ptr<ICrashReportingPlugin> CrashReportingPluginFactory::Create(engine::NativePlatform form) {
    // The override wins over any requested form. The first call fetches the function, the second
    // pair of parentheses runs it.
    if (Override()) return Override()();
    if (form == engine::NativePlatform::Android) return std::make_unique<CrashReportingPluginAndroid>();
    return std::make_unique<CrashReportingPluginDesktop>();
}

}  // namespace vg
