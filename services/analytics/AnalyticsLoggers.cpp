/*
 * Takes an event from Track to its destination. The base classes settle which parameters go along
 * and encode them, then call the virtual LogEvent, which either calls a static method of the
 * native plugin or appends a JSON line. Both desktop loggers write to the same file through
 * AppendAnalyticsLine and are told apart by the "logger" field. The factory picks the form by
 * platform.
 */
#include "services/analytics/AnalyticsLoggers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "services/common/JsonLinesFile.h"

namespace vg {

// The limit is written out in the text, so a change to MaxParameters needs a change here as well.
AnalyticsServiceParametersCountException::AnalyticsServiceParametersCountException(
    const BaseAnalyticsEvent& event, size_t count)
    : std::runtime_error(
          fmt::format("The analytics service supports only 25 custom parameters.\n {} contains {} "
                      "parameters.",
                      event.Name(), count)) {}

void VelkoLoggerBase::Track(BaseAnalyticsEvent event, AnalyticsParameters& defaultParameters) {
    // The set is passed by reference, so this takes "deviceId" out of the caller's own set, not
    // out of a copy. The event is passed by value, so the merge below leaves the caller's event as
    // it was.
    defaultParameters.Erase(EventDefaultParametersName::DeviceId);
    for (const auto& [key, value] : defaultParameters.Entries()) event.Parameters.Set(key, value);
    LogEvent(event.Name(), event.GetEncodedParameters(), event.Revision());
}

void AnalyticsServiceLoggerBase::Track(BaseAnalyticsEvent event, AnalyticsParameters&) {
    // 25 parameters pass and 26 throw. The check comes before LogEvent, so a refused event is not
    // sent in part, and the caller has to expect the exception. The defaults are left out and
    // don't count towards the limit.
    if (event.Parameters.Size() > MaxParameters)
        throw AnalyticsServiceParametersCountException(event, event.Parameters.Size());
    LogEvent(event.Name(), event.GetEncodedParameters(), event.Revision());
}

void VelkoLoggerAndroid::LogEvent(const std::string& eventId,
                                  const engine::NativeStringMap& encodedParameters, int32_t eventRevision) {
    CallStaticMethod(LogEventMethodName, eventId, encodedParameters, eventRevision);
}

void VelkoLoggerAndroid::SetUserId(const std::string& userId) {
    // The native method is called "UpdateUserId", unlike this one; the constant holds that name.
    CallStaticMethod(SetUserIdMethodName, {userId});
}

void AnalyticsServiceLoggerAndroid::LogEvent(const std::string& eventId,
                                             const engine::NativeStringMap& encodedParameters,
                                             int32_t eventRevision) {
    CallStaticMethod(LogEventMethodName, eventId, encodedParameters, eventRevision);
}

void AppendAnalyticsLine(const std::string& logger, const std::string& eventId,
                         const engine::NativeStringMap& encodedParameters, int32_t eventRevision) {
    // The ordered form keeps keys as inserted, so each line starts with logger, event and
    // revision, with the parameters last.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [key, text] : encodedParameters) {
        // With exceptions turned off, bad JSON gives a discarded value instead of a throw. Text
        // that parses is nested as real JSON, so {"data":5} becomes an object, while a bare abc is
        // kept as the string "abc".
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        parameters[key] = parsed.is_discarded() ? nlohmann::ordered_json(text) : parsed;
    }
    nlohmann::ordered_json line;
    line["logger"] = logger;
    line["event"] = eventId;
    line["revision"] = eventRevision;
    line["parameters"] = std::move(parameters);
    JsonLinesFile::Append(JsonLinesFile::AnalyticsFileName, std::move(line));
}

void VelkoLoggerDesktop::LogEvent(const std::string& eventId,
                                  const engine::NativeStringMap& encodedParameters, int32_t eventRevision) {
    AppendAnalyticsLine("velko", eventId, encodedParameters, eventRevision);
}

void VelkoLoggerDesktop::SetUserId(const std::string& userId) {
    // nlohmann::json reads a list of pairs that each start with a string as an object, so this
    // line has the keys "logger" and "userId" and no "event".
    JsonLinesFile::Append(JsonLinesFile::AnalyticsFileName, {{"logger", "velko"}, {"userId", userId}});
}

void AnalyticsServiceLoggerDesktop::LogEvent(const std::string& eventId,
                                             const engine::NativeStringMap& encodedParameters,
                                             int32_t eventRevision) {
    AppendAnalyticsLine("analyticsService", eventId, encodedParameters, eventRevision);
}

// Any platform but Android gets the desktop form. The return type is IVelkoLogger, not the plain
// logger interface, so that the caller can reach SetUserId.
std::shared_ptr<IVelkoLogger> AnalyticsLoggerFactory::CreateVelkoLogger(engine::NativePlatform form) {
    if (form == engine::NativePlatform::Android) return std::make_shared<VelkoLoggerAndroid>();
    return std::make_shared<VelkoLoggerDesktop>();
}

std::shared_ptr<IAnalyticsLogger> AnalyticsLoggerFactory::CreateAnalyticsServiceLogger(
    engine::NativePlatform form) {
    if (form == engine::NativePlatform::Android) return std::make_shared<AnalyticsServiceLoggerAndroid>();
    return std::make_shared<AnalyticsServiceLoggerDesktop>();
}

}  // namespace vg
