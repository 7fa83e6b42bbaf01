#pragma once
// The contract every native service is reached through: a native class bound by its full name,
// static calls with and without a result, the string-map form. Two forms implement it: the JNI
// form (android/, over a Java VM) and the desktop form (desktop/, classes written in C++ and
// registered by name). A failure of a call (missing class or method, a native exception) is
// raised as NativeCallError.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Texts, 32-bit integers, booleans, floats and arrays of texts.
using NativeArg = std::variant<std::string, int32_t, bool, float, std::vector<std::string>>;
using NativeArgs = std::vector<NativeArg>;
// A string map in its enumeration order.
using NativeStringMap = std::vector<std::pair<std::string, std::string>>;

class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class INativeClass {
public:
    virtual ~INativeClass() = default;
    virtual void CallStatic(const std::string& method, const NativeArgs& args) = 0;
    // A null text answer reads as nullopt.
    virtual std::optional<std::string> CallStaticText(const std::string& method, const NativeArgs& args) = 0;
    virtual bool CallStaticBool(const std::string& method, const NativeArgs& args) = 0;
    // method(eventName, a native string hash map of `map`, revision).
    virtual void CallStaticWithMap(const std::string& method, const std::string& eventName,
                                   const NativeStringMap& map, int32_t revision) = 0;
};

class INativeBackend {
public:
    virtual ~INativeBackend() = default;
    // Binds "package.Class"; raises NativeCallError when there is no such class.
    virtual std::unique_ptr<INativeClass> Bind(const std::string& fullClassName) = 0;
};

enum class NativePlatform { Desktop, Android };

class NativeBridge {
public:
    // The platform the game was built for.
    static constexpr NativePlatform BuiltFor() {
#ifdef __ANDROID__
        return NativePlatform::Android;
#else
        return NativePlatform::Desktop;
#endif
    }

    // The backend native classes are bound through; the desktop registry until another is set.
    static INativeBackend& Backend();
    // Empty restores the desktop registry.
    static void SetBackend(std::shared_ptr<INativeBackend> backend);
    static std::unique_ptr<INativeClass> Bind(const std::string& fullClassName);
};

}  // namespace engine
