#pragma once
// Makes the crash reporter of the platform. Until the platform's plugin arrives the factory is
// replaceable; its default reporter drops everything.

#include <functional>
#include <memory>

#include "services/ICrashlyticsPlugin.h"

namespace vg {

class CrashlyticsPluginFactory {
public:
    static std::unique_ptr<ICrashlyticsPlugin> Create() {
        if (Factory()) return Factory()();
        return std::make_unique<Silent>();
    }
    static std::function<std::unique_ptr<ICrashlyticsPlugin>()>& Factory() {
        static std::function<std::unique_ptr<ICrashlyticsPlugin>()> factory;
        return factory;
    }

private:
    struct Silent : ICrashlyticsPlugin {
        void LogException(const std::string&, const std::string&) override {}
        void Log(const std::string&, const std::string&) override {}
    };
};

}  // namespace vg
