#pragma once
// The desktop form of the native bridge: native classes are C++ objects registered under their
// full Java name ("package.Class"). Nothing is registered by default, so binding a class fails as
// it does on a device without the plugin; tests and desktop tools register what they need.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/NativeBridge.h"

namespace engine {

class DesktopNativeClasses : public INativeBackend {
public:
    using Maker = std::function<std::unique_ptr<INativeClass>()>;

    static DesktopNativeClasses& Instance();

    void Register(const std::string& fullClassName, Maker maker);
    void Unregister(const std::string& fullClassName);
    void Clear();
    std::unique_ptr<INativeClass> Bind(const std::string& fullClassName) override;

private:
    std::mutex _mutex;
    std::map<std::string, Maker> _classes;
};

}  // namespace engine
