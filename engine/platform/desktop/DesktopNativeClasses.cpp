/*
 * Keeps a locked table from class name to maker function, and Bind calls the maker to build a new
 * binding each time it is asked.
 */
#include "engine/platform/desktop/DesktopNativeClasses.h"

namespace engine {

DesktopNativeClasses& DesktopNativeClasses::Instance() {
    static DesktopNativeClasses classes;
    return classes;
}

void DesktopNativeClasses::Register(const std::string& fullClassName, Maker maker) {
    std::lock_guard lock(_mutex);
    _classes[fullClassName] = std::move(maker);
}

void DesktopNativeClasses::Unregister(const std::string& fullClassName) {
    std::lock_guard lock(_mutex);
    _classes.erase(fullClassName);
}

void DesktopNativeClasses::Clear() {
    std::lock_guard lock(_mutex);
    _classes.clear();
}

std::unique_ptr<INativeClass> DesktopNativeClasses::Bind(const std::string& fullClassName) {
    Maker maker;
    {
        std::lock_guard lock(_mutex);
        auto it = _classes.find(fullClassName);
        if (it == _classes.end()) throw NativeCallError("No native class " + fullClassName);
        // The maker is copied and called after the lock is released, so it may itself register or
        // bind classes, and a concurrent Unregister cannot destroy it mid-call.
        maker = it->second;
    }
    return maker();
}

}  // namespace engine
