#pragma once
// The bridge object of one native plugin class: binds "package.Class" when made and keeps the
// handle for its life. A class that cannot be bound is logged once as an error and every call
// then raises NativeCallError, so a missing plugin never stops the caller that made the bridge.
// Asynchronous calls answer through named callback objects (PluginCallbacks).

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginCallbacks.h"

namespace engine {

class PluginAndroid {
public:
    PluginAndroid(const std::string& javaPackageName, const std::string& javaClassName);
    virtual ~PluginAndroid() = default;

    bool IsBound() const { return _pluginClass != nullptr; }
    const std::string& FullClassName() const { return _fullClassName; }

    void CallStaticMethod(const std::string& methodName, const NativeArgs& args = {});
    std::optional<std::string> CallStaticText(const std::string& methodName, const NativeArgs& args = {});
    bool CallStaticBool(const std::string& methodName, const NativeArgs& args = {});
    // The analytics form: methodName(eventName, a string hash map of parameters, eventRevision).
    void CallStaticMethod(const std::string& methodName, const std::string& eventName,
                          const NativeStringMap& parameters, int32_t eventRevision);
    // Makes a callback object, then calls methodName with the callback information first.
    // Returns the object's name. A call that fails at once fires the error callback with the
    // failure's text and removes the object.
    std::string CallAsyncStaticMethod(const std::string& methodName, PluginCallbacks::Callback successAction,
                                      PluginCallbacks::Callback errorAction, const NativeArgs& args = {},
                                      double timeoutSeconds = 0);

    static std::string CreateCallbackObject(const std::string& methodName, PluginCallbacks::Callback success,
                                            PluginCallbacks::Callback error, double timeoutSeconds = 0);
    // callbackObjectName, "OnSuccess", "OnError", then args in order.
    static NativeArgs PrependCallbackInfo(const std::string& callbackObjectName, const NativeArgs& args);

private:
    INativeClass& Bound(const std::string& methodName);

    std::string _fullClassName;
    std::unique_ptr<INativeClass> _pluginClass;
};

}  // namespace engine
