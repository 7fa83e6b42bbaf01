#pragma once
// Remote configuration values by id. Until the platform's plugin arrives the values come from a
// replaceable source; with none, every value reads as empty.

#include <functional>
#include <string>

namespace vg {

class RemoteConfigurationManager {
public:
    template <class T>
    static T GetPrimitiveParameter(const std::string& remoteConfigId);

    // Creates and initialises the platform's plugin; returns at once. Until the plugin arrives
    // it goes to a replaceable handler.
    static void Init() {
        if (InitHandler()) InitHandler()();
    }
    static std::function<void()>& InitHandler() {
        static std::function<void()> handler;
        return handler;
    }

    static std::function<std::string(const std::string&)>& TextSource() {
        static std::function<std::string(const std::string&)> source;
        return source;
    }
};

template <>
inline std::string RemoteConfigurationManager::GetPrimitiveParameter<std::string>(
    const std::string& remoteConfigId) {
    return TextSource() ? TextSource()(remoteConfigId) : std::string();
}

}  // namespace vg
