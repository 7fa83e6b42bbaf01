#include "engine/platform/PluginAndroid.h"

#include "engine/core/Log.h"

namespace engine {

PluginAndroid::PluginAndroid(const std::string& javaPackageName, const std::string& javaClassName)
    : _fullClassName(javaPackageName + "." + javaClassName) {
    try {
        _pluginClass = NativeBridge::Bind(_fullClassName);
    } catch (const std::exception& e) {
        Log::Error("[PluginAndroid] Cannot bind " + _fullClassName + ": " + e.what());
    }
}

INativeClass& PluginAndroid::Bound(const std::string& methodName) {
    if (!_pluginClass) throw NativeCallError(_fullClassName + " is not bound; cannot call " + methodName);
    return *_pluginClass;
}

void PluginAndroid::CallStaticMethod(const std::string& methodName, const NativeArgs& args) {
    Bound(methodName).CallStatic(methodName, args);
}

std::optional<std::string> PluginAndroid::CallStaticText(const std::string& methodName,
                                                         const NativeArgs& args) {
    return Bound(methodName).CallStaticText(methodName, args);
}

bool PluginAndroid::CallStaticBool(const std::string& methodName, const NativeArgs& args) {
    return Bound(methodName).CallStaticBool(methodName, args);
}

void PluginAndroid::CallStaticMethod(const std::string& methodName, const std::string& eventName,
                                     const NativeStringMap& parameters, int32_t eventRevision) {
    Bound(methodName).CallStaticWithMap(methodName, eventName, parameters, eventRevision);
}

std::string PluginAndroid::CreateCallbackObject(const std::string& methodName,
                                                PluginCallbacks::Callback success,
                                                PluginCallbacks::Callback error, double timeoutSeconds) {
    return PluginCallbacks::Instance().Create(methodName, std::move(success), std::move(error),
                                              timeoutSeconds);
}

NativeArgs PluginAndroid::PrependCallbackInfo(const std::string& callbackObjectName, const NativeArgs& args) {
    NativeArgs out{callbackObjectName, std::string(PluginCallbacks::SuccessMethodName),
                   std::string(PluginCallbacks::ErrorMethodName)};
    out.insert(out.end(), args.begin(), args.end());
    return out;
}

std::string PluginAndroid::CallAsyncStaticMethod(const std::string& methodName,
                                                 PluginCallbacks::Callback successAction,
                                                 PluginCallbacks::Callback errorAction,
                                                 const NativeArgs& args, double timeoutSeconds) {
    const std::string name =
        CreateCallbackObject(methodName, std::move(successAction), std::move(errorAction), timeoutSeconds);
    try {
        Bound(methodName).CallStatic(methodName, PrependCallbackInfo(name, args));
    } catch (const std::exception& e) {
        // The native side will never answer: the error reaches the caller's error callback.
        Log::Error("[PluginAndroid] " + _fullClassName + "." + methodName + " failed: " + e.what());
        PluginCallbacks::Instance().Deliver(name, PluginCallbacks::ErrorMethodName, e.what());
    }
    return name;
}

}  // namespace engine
