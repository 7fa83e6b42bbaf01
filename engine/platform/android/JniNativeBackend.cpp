#include "engine/platform/android/JniNativeBackend.h"

#include <algorithm>
#include <vector>

#include "engine/platform/PluginCallbacks.h"

namespace engine {

namespace {

// Releases one local reference when it goes out of scope.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : _env(env), _object(object) {}
    ~LocalRef() {
        if (_object) _env->DeleteLocalRef(_object);
    }
    LocalRef(LocalRef&& other) noexcept : _env(other._env), _object(std::exchange(other._object, nullptr)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;
    jobject Get() const { return _object; }

private:
    JNIEnv* _env;
    jobject _object;
};

std::string ToText(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

// Detaches, when the thread ends, a thread this backend attached.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment t_attachment;

void JNICALL SendMessageNative(JNIEnv* env, jclass, jstring objectName, jstring methodName, jstring message) {
    PluginCallbacks::SendMessage(ToText(env, objectName), ToText(env, methodName), ToText(env, message));
}

class JniClass : public INativeClass {
public:
    JniClass(JavaVM* vm, jclass globalClass, std::string name)
        : _vm(vm), _class(globalClass), _name(std::move(name)) {}
    ~JniClass() override {
        if (JNIEnv* env = JniNativeBackend::Env(_vm)) env->DeleteGlobalRef(_class);
    }

    void CallStatic(const std::string& method, const NativeArgs& args) override {
        Call(method, args, "V", [](JNIEnv* env, jclass c, jmethodID m, const jvalue* v) {
            env->CallStaticVoidMethodA(c, m, v);
        });
    }

    std::optional<std::string> CallStaticText(const std::string& method, const NativeArgs& args) override {
        std::optional<std::string> result;
        Call(method, args, "Ljava/lang/String;", [&](JNIEnv* env, jclass c, jmethodID m, const jvalue* v) {
            LocalRef answer(env, env->CallStaticObjectMethodA(c, m, v));
            if (env->ExceptionCheck()) return;
            if (answer.Get()) result = ToText(env, static_cast<jstring>(answer.Get()));
        });
        return result;
    }

    bool CallStaticBool(const std::string& method, const NativeArgs& args) override {
        bool result = false;
        Call(method, args, "Z", [&](JNIEnv* env, jclass c, jmethodID m, const jvalue* v) {
            result = env->CallStaticBooleanMethodA(c, m, v) == JNI_TRUE;
        });
        return result;
    }

    void CallStaticWithMap(const std::string& method, const std::string& eventName,
                           const NativeStringMap& map, int32_t revision) override {
        JNIEnv* env = Env();
        const std::string what = _name + "." + method;
        LocalRef mapClass(env, env->FindClass("java/util/HashMap"));
        JniNativeBackend::ThrowIfPending(env, what);
        jmethodID init = env->GetMethodID(static_cast<jclass>(mapClass.Get()), "<init>", "()V");
        JniNativeBackend::ThrowIfPending(env, what);
        jmethodID put = env->GetMethodID(static_cast<jclass>(mapClass.Get()), "put",
                                         "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        JniNativeBackend::ThrowIfPending(env, what);
        LocalRef hashMap(env, env->NewObject(static_cast<jclass>(mapClass.Get()), init));
        JniNativeBackend::ThrowIfPending(env, what);
        for (const auto& [key, value] : map) {
            LocalRef k(env, env->NewStringUTF(key.c_str()));
            JniNativeBackend::ThrowIfPending(env, what);
            LocalRef v(env, env->NewStringUTF(value.c_str()));
            JniNativeBackend::ThrowIfPending(env, what);
            LocalRef previous(env, env->CallObjectMethod(hashMap.Get(), put, k.Get(), v.Get()));
            JniNativeBackend::ThrowIfPending(env, what);
        }
        jmethodID target =
            env->GetStaticMethodID(_class, method.c_str(), "(Ljava/lang/String;Ljava/util/HashMap;I)V");
        JniNativeBackend::ThrowIfPending(env, what);
        LocalRef name(env, env->NewStringUTF(eventName.c_str()));
        JniNativeBackend::ThrowIfPending(env, what);
        jvalue values[3];
        values[0].l = name.Get();
        values[1].l = hashMap.Get();
        values[2].i = revision;
        env->CallStaticVoidMethodA(_class, target, values);
        JniNativeBackend::ThrowIfPending(env, what);
    }

private:
    JNIEnv* Env() const {
        JNIEnv* env = JniNativeBackend::Env(_vm);
        if (!env) throw NativeCallError("No Java environment for " + _name);
        return env;
    }

    template <class Invoke>
    void Call(const std::string& method, const NativeArgs& args, const char* result, Invoke invoke) {
        JNIEnv* env = Env();
        const std::string what = _name + "." + method;
        std::vector<LocalRef> refs;
        refs.reserve(args.size());
        std::vector<jvalue> values(args.size());
        std::string signature = "(";
        for (size_t i = 0; i < args.size(); ++i) {
            const NativeArg& arg = args[i];
            if (const auto* text = std::get_if<std::string>(&arg)) {
                signature += "Ljava/lang/String;";
                refs.emplace_back(env, env->NewStringUTF(text->c_str()));
                JniNativeBackend::ThrowIfPending(env, what);
                values[i].l = refs.back().Get();
            } else if (const auto* number = std::get_if<int32_t>(&arg)) {
                signature += "I";
                values[i].i = *number;
            } else if (const auto* flag = std::get_if<bool>(&arg)) {
                signature += "Z";
                values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
            } else if (const auto* real = std::get_if<float>(&arg)) {
                signature += "F";
                values[i].f = *real;
            } else {
                const auto& texts = std::get<std::vector<std::string>>(arg);
                signature += "[Ljava/lang/String;";
                LocalRef stringClass(env, env->FindClass("java/lang/String"));
                JniNativeBackend::ThrowIfPending(env, what);
                refs.emplace_back(env, env->NewObjectArray(static_cast<jsize>(texts.size()),
                                                           static_cast<jclass>(stringClass.Get()), nullptr));
                JniNativeBackend::ThrowIfPending(env, what);
                for (size_t j = 0; j < texts.size(); ++j) {
                    LocalRef element(env, env->NewStringUTF(texts[j].c_str()));
                    JniNativeBackend::ThrowIfPending(env, what);
                    env->SetObjectArrayElement(static_cast<jobjectArray>(refs.back().Get()),
                                               static_cast<jsize>(j), element.Get());
                    JniNativeBackend::ThrowIfPending(env, what);
                }
                values[i].l = refs.back().Get();
            }
        }
        signature += ")";
        signature += result;
        jmethodID id = env->GetStaticMethodID(_class, method.c_str(), signature.c_str());
        JniNativeBackend::ThrowIfPending(env, what + signature);
        invoke(env, _class, id, values.data());
        JniNativeBackend::ThrowIfPending(env, what);
    }

    JavaVM* _vm;
    jclass _class;
    std::string _name;
};

}  // namespace

JNIEnv* JniNativeBackend::Env(JavaVM* vm) {
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    t_attachment.vm = vm;
    return env;
}

void JniNativeBackend::ThrowIfPending(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return;
    LocalRef thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string text = "Java exception";
    LocalRef throwableClass(env, env->FindClass("java/lang/Throwable"));
    if (throwableClass.Get()) {
        jmethodID toString =
            env->GetMethodID(static_cast<jclass>(throwableClass.Get()), "toString", "()Ljava/lang/String;");
        if (toString) {
            LocalRef description(env, env->CallObjectMethod(thrown.Get(), toString));
            if (!env->ExceptionCheck()) text = ToText(env, static_cast<jstring>(description.Get()));
        }
    }
    // Nothing raised while describing the exception may stay pending.
    if (env->ExceptionCheck()) env->ExceptionClear();
    throw NativeCallError(what + ": " + text);
}

JniNativeBackend::JniNativeBackend(JavaVM* vm, const std::string& messagesClass) : _vm(vm) {
    JNIEnv* env = Env(vm);
    if (!env) throw NativeCallError("No Java environment");
    LocalRef messages(env, env->FindClass(Slashed(messagesClass).c_str()));
    ThrowIfPending(env, messagesClass);
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("sendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessageNative)}};
    env->RegisterNatives(static_cast<jclass>(messages.Get()), methods, 1);
    ThrowIfPending(env, messagesClass);
}

std::unique_ptr<INativeClass> JniNativeBackend::Bind(const std::string& fullClassName) {
    JNIEnv* env = Env(_vm);
    if (!env) throw NativeCallError("No Java environment for " + fullClassName);
    LocalRef local(env, env->FindClass(Slashed(fullClassName).c_str()));
    ThrowIfPending(env, fullClassName);
    auto global = static_cast<jclass>(env->NewGlobalRef(local.Get()));
    return std::make_unique<JniClass>(_vm, global, fullClassName);
}

}  // namespace engine
