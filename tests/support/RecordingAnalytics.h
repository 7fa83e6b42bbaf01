#pragma once
// An analytics manager whose one logger keeps every event it receives, for tests that check
// what the game reports. Its providers are ready at once, so events are delivered from the
// first frame on.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "services/analytics/AnalyticsManager.h"

namespace vg::testing {

struct RecordedEvent {
    std::string name;
    int32_t revision = 0;
    int32_t flags = 0;
    // The event's own parameters as their encoded data texts.
    std::map<std::string, std::string> data;
    std::map<std::string, std::string> defaults;

    std::string Get(const std::string& key) const {
        auto it = data.find(key);
        return it == data.end() ? std::string("<missing>") : it->second;
    }
};

using RecordedEvents = std::shared_ptr<std::vector<RecordedEvent>>;

inline std::map<std::string, std::string> DataOf(const AnalyticsParameters& parameters) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : parameters.Entries())
        if (auto encoded = AnalyticsParameters::Encode(value)) out[key] = encoded->data;
    return out;
}

class RecordingLogger : public IAnalyticsLogger {
public:
    RecordingLogger(RecordedEvents sink, int32_t flag) : _sink(std::move(sink)), _flag(flag) {}
    void Track(BaseAnalyticsEvent event, AnalyticsParameters& defaults) override {
        _sink->push_back(
            {event.Name(), event.Revision(), event.Flags(), DataOf(event.Parameters), DataOf(defaults)});
    }
    int32_t GetLoggerFlag() const override { return _flag; }

private:
    RecordedEvents _sink;
    int32_t _flag;
};

class RecordingAnalyticsProvider : public AnalyticsLoggersProviderBase,
                                   public IAnalyticsAppInfoProvider,
                                   public IAnalyticsPlatformInfoProvider {
public:
    RecordedEvents sink = std::make_shared<std::vector<RecordedEvent>>();
    std::vector<std::shared_ptr<IAnalyticsLogger>> GetLoggersList() override {
        return {std::make_shared<RecordingLogger>(sink, 1)};
    }
    engine::Routine InitAppInfo() override { co_return; }
    engine::Routine InitPlatformInfo() override { co_return; }
    AnalyticsAppInfo GetAppInfo() override { return {}; }
    AnalyticsPlatformInfo GetPlatformInfo() override { return {}; }
};

// Places the manager in the current runtime; returns where its events go.
inline RecordedEvents InstallRecordingAnalytics() {
    engine::Entity* entity = engine::Entity::Create("RecordingAnalytics");
    auto* provider = entity->AddComponent<RecordingAnalyticsProvider>();
    auto* manager = entity->AddComponent<AnalyticsManager>();
    manager->_analyticsLoggersProviderBase = provider;
    manager->_analyticsAppInfoProvider = provider;
    manager->_analyticsPlatformInfoProvider = provider;
    return provider->sink;
}

}  // namespace vg::testing
