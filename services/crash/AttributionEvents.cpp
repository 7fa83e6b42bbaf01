/*
 * Sends ad views and clicks to the plugin of the chosen platform. The manager turns the placement
 * into its text, has the factory create a plugin and calls it; the plugin then calls a static
 * native method or appends a JSON line.
 */
#include "services/crash/AttributionEvents.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "services/common/JsonLinesFile.h"

namespace vg {

// The default branch serves AdsReward, and also any value outside the enumeration.
const char* AdPlacementTypeName(AdPlacementType type) {
    switch (type) {
        case AdPlacementType::Interstitial:
            return "Interstitial";
        case AdPlacementType::Banner:
            return "Banner";
        default:
            return "AdsReward";
    }
}

AttributionEventsAndroidPlugin::AttributionEventsAndroidPlugin() : PluginAndroid(PluginPackage, ClassName) {}

void AttributionEventsAndroidPlugin::LogAdClickEvent(const std::string& adType) {
    CallStaticMethod(LogAdClickEventMethodName, {adType});
}

void AttributionEventsAndroidPlugin::LogAdViewEvent(const std::string& adType) {
    CallStaticMethod(LogAdViewEventMethodName, {adType});
}

// Each inner pair starts with a string, so nlohmann::json builds an object from the braces, not an
// array. The result of Append is not used: if the write fails, the line is lost and the caller
// goes on.
void AttributionEventsPluginDesktop::LogAdClickEvent(const std::string& adType) {
    JsonLinesFile::Append(JsonLinesFile::AnalyticsFileName,
                          {{"logger", "attribution"}, {"event", "ad_click"}, {"adType", adType}});
}

void AttributionEventsPluginDesktop::LogAdViewEvent(const std::string& adType) {
    JsonLinesFile::Append(JsonLinesFile::AnalyticsFileName,
                          {{"logger", "attribution"}, {"event", "ad_view"}, {"adType", adType}});
}

std::unique_ptr<IAttributionEventsPlugin> AttributionEventsPluginFactory::Create(
    engine::NativePlatform form) {
    // Every form other than Android gets the file-writing plugin.
    if (form == engine::NativePlatform::Android) return std::make_unique<AttributionEventsAndroidPlugin>();
    return std::make_unique<AttributionEventsPluginDesktop>();
}

// The plugin lives for this one call and is destroyed at the end of the statement, so no state
// carries over between events.
void AttributionEventsManager::LogAdView(AdPlacementType type, engine::NativePlatform form) {
    AttributionEventsPluginFactory::Create(form)->LogAdViewEvent(AdPlacementTypeName(type));
}

void AttributionEventsManager::LogAdClick(AdPlacementType type, engine::NativePlatform form) {
    AttributionEventsPluginFactory::Create(form)->LogAdClickEvent(AdPlacementTypeName(type));
}

}  // namespace vg
