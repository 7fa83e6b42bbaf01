#pragma once
// The device-information analytics event, sent once per application start. Until the device
// queries arrive the values come from a replaceable source; with none they read "unknown".

#include <functional>
#include <map>
#include <string>

#include "services/BaseAnalyticsEvent.h"

namespace vg {

class DeviceInfoEvent : public BaseAnalyticsEvent {
public:
    DeviceInfoEvent() : BaseAnalyticsEvent("device_info") {
        for (const char* key : {"deviceModel", "gpu", "gpuArc", "gpuMemorySize", "language", "processorCores",
                                "processorFrequency", "ram"}) {
            std::string value = Source() ? Source()(key) : std::string();
            AddParameter(key, value.empty() ? "unknown" : value);
        }
    }
    static std::function<std::string(const std::string& key)>& Source() {
        static std::function<std::string(const std::string&)> source;
        return source;
    }
};

}  // namespace vg
