#pragma once
// The JNI form of the native bridge: native classes are Java classes of the app's VM, bound by
// their full name and called through static methods. The method signature follows the
// arguments (String, int, boolean, float, String[]) and the result asked for (void, String,
// boolean); the map form passes a java.util.HashMap of strings. Every local reference made for a
// call is released before the call returns, also when it fails; a pending Java exception is
// cleared and raised as NativeCallError with the exception's text.
//
// The backend also registers the static native method sendMessage(String objectName, String
// methodName, String message) on the engine's messages class, the path plugins answer
// asynchronous calls through (PluginCallbacks::SendMessage). Any thread may call: a thread the
// VM does not know is attached on first use and detached when it ends.

#include <jni.h>

#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"

namespace engine {

class JniNativeBackend : public INativeBackend {
public:
    static constexpr const char* DefaultMessagesClass = "com/orvane/tavimo/engine/EngineMessages";

    // Raises NativeCallError when the messages class cannot be found or registered.
    explicit JniNativeBackend(JavaVM* vm, const std::string& messagesClass = DefaultMessagesClass);

    std::unique_ptr<INativeClass> Bind(const std::string& fullClassName) override;

    // The calling thread's environment, attaching the thread when needed.
    static JNIEnv* Env(JavaVM* vm);
    // Clears a pending exception and raises it as NativeCallError; returns when there is none.
    static void ThrowIfPending(JNIEnv* env, const std::string& what);

private:
    JavaVM* _vm;
};

}  // namespace engine
