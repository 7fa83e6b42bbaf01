#pragma once
// The two loggers: the account service's (flag 1), which merges the default parameters into the
// event but never sends "deviceId", and the analytics service's (flag 2), which sends only the
// event's own parameters and refuses more than 25 of them. Each has an Android form over its
// native plugin class and a desktop form that appends the event to "analytics.jsonl".

#include <stdexcept>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"
#include "services/analytics/IAnalyticsLogger.h"

namespace vg {

constexpr const char* PluginPackage = "com.orvane.tavimo.engineInterfaces";

class AnalyticsServiceParametersCountException : public std::runtime_error {
public:
    AnalyticsServiceParametersCountException(const BaseAnalyticsEvent& event, size_t count);
};

class IVelkoLogger : public IAnalyticsLogger {
public:
    virtual void SetUserId(const std::string& userId) = 0;
};

// Both forms of each logger share what they do to the event; they differ in where it goes.
class VelkoLoggerBase : public IVelkoLogger {
public:
    static constexpr int32_t Flag = 1;
    void Track(BaseAnalyticsEvent event, AnalyticsParameters& defaultParameters) override;
    int32_t GetLoggerFlag() const override { return Flag; }
    virtual void LogEvent(const std::string& eventId, const engine::NativeStringMap& encodedParameters,
                          int32_t eventRevision) = 0;
};

class AnalyticsServiceLoggerBase : public IAnalyticsLogger {
public:
    static constexpr int32_t Flag = 2;
    static constexpr size_t MaxParameters = 25;
    void Track(BaseAnalyticsEvent event, AnalyticsParameters& defaultParameters) override;
    int32_t GetLoggerFlag() const override { return Flag; }
    virtual void LogEvent(const std::string& eventId, const engine::NativeStringMap& encodedParameters,
                          int32_t eventRevision) = 0;
};

class VelkoLoggerAndroid : public VelkoLoggerBase, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "VelkoLoggerPluginEngineInterface";
    static constexpr const char* LogEventMethodName = "LogEvent";
    static constexpr const char* SetUserIdMethodName = "UpdateUserId";
    VelkoLoggerAndroid() : PluginAndroid(PluginPackage, ClassName) {}
    void LogEvent(const std::string& eventId, const engine::NativeStringMap& encodedParameters,
                  int32_t eventRevision) override;
    void SetUserId(const std::string& userId) override;
};

class AnalyticsServiceLoggerAndroid : public AnalyticsServiceLoggerBase, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "AnalyticsServiceLoggerPluginEngineInterface";
    static constexpr const char* LogEventMethodName = "LogEvent";
    AnalyticsServiceLoggerAndroid() : PluginAndroid(PluginPackage, ClassName) {}
    void LogEvent(const std::string& eventId, const engine::NativeStringMap& encodedParameters,
                  int32_t eventRevision) override;
};

// One line per event: {"logger":"velko"|"analyticsService","event":...,"revision":...,
// "parameters":{key: {"type":...,"data":...}}}, and {"logger":"velko","userId":...}.
class VelkoLoggerDesktop : public VelkoLoggerBase {
public:
    void LogEvent(const std::string& eventId, const engine::NativeStringMap& encodedParameters,
                  int32_t eventRevision) override;
    void SetUserId(const std::string& userId) override;
};

class AnalyticsServiceLoggerDesktop : public AnalyticsServiceLoggerBase {
public:
    void LogEvent(const std::string& eventId, const engine::NativeStringMap& encodedParameters,
                  int32_t eventRevision) override;
};

// Writes one analytics line; used by the desktop loggers and the attribution bridge.
void AppendAnalyticsLine(const std::string& logger, const std::string& eventId,
                         const engine::NativeStringMap& encodedParameters, int32_t eventRevision);

class AnalyticsLoggerFactory {
public:
    static std::shared_ptr<IVelkoLogger> CreateVelkoLogger(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    static std::shared_ptr<IAnalyticsLogger> CreateAnalyticsServiceLogger(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
};

}  // namespace vg
