/*
 * Declares one interface for ad events with an Android and a desktop implementation, a factory
 * that picks between them, and static entry points on top. Callers need only the entry points and
 * a placement type.
 */
#pragma once
// The attribution bridge: ad views and ad clicks. The desktop form appends them to
// "analytics.jsonl" as lines of the logger "attribution".

#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"

namespace vg {

enum class AdPlacementType { Interstitial, Banner, AdsReward };
const char* AdPlacementTypeName(AdPlacementType type);

class IAttributionEventsPlugin {
public:
    // The factory returns the plugins as pointers to this interface, so deleting them needs a
    // virtual destructor.
    virtual ~IAttributionEventsPlugin() = default;
    virtual void LogAdClickEvent(const std::string& adType) = 0;
    virtual void LogAdViewEvent(const std::string& adType) = 0;
};

// The private base keeps the native call methods out of reach of users of this class.
class AttributionEventsAndroidPlugin : public IAttributionEventsPlugin, private engine::PluginAndroid {
public:
    // These names are passed on as text, so the compiler cannot notice a mismatch with the native
    // side.
    static constexpr const char* ClassName = "AttributionEventsEngineInterface";
    static constexpr const char* LogAdClickEventMethodName = "LogAdClickEvent";
    static constexpr const char* LogAdViewEventMethodName = "LogAdViewEvent";
    AttributionEventsAndroidPlugin();
    void LogAdClickEvent(const std::string& adType) override;
    void LogAdViewEvent(const std::string& adType) override;
};

class AttributionEventsPluginDesktop : public IAttributionEventsPlugin {
public:
    void LogAdClickEvent(const std::string& adType) override;
    void LogAdViewEvent(const std::string& adType) override;
};

class AttributionEventsPluginFactory {
public:
    // The default picks the platform of the build; passing a form selects the other implementation
    // on any build.
    static std::unique_ptr<IAttributionEventsPlugin> Create(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
};

class AttributionEventsManager {
public:
    static void LogAdView(AdPlacementType type,
                          engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    static void LogAdClick(AdPlacementType type,
                           engine::NativePlatform form = engine::NativeBridge::BuiltFor());
};

}  // namespace vg
