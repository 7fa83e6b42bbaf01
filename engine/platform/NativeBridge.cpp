#include "engine/platform/NativeBridge.h"

#include <mutex>

#include "engine/platform/desktop/DesktopNativeClasses.h"

namespace engine {

namespace {
std::mutex& BackendMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<INativeBackend>& Installed() {
    static std::shared_ptr<INativeBackend> backend;
    return backend;
}
}  // namespace

INativeBackend& NativeBridge::Backend() {
    std::lock_guard lock(BackendMutex());
    if (Installed()) return *Installed();
    return DesktopNativeClasses::Instance();
}

void NativeBridge::SetBackend(std::shared_ptr<INativeBackend> backend) {
    std::lock_guard lock(BackendMutex());
    Installed() = std::move(backend);
}

std::unique_ptr<INativeClass> NativeBridge::Bind(const std::string& fullClassName) {
    std::shared_ptr<INativeBackend> backend;
    {
        std::lock_guard lock(BackendMutex());
        backend = Installed();
    }
    return backend ? backend->Bind(fullClassName) : DesktopNativeClasses::Instance().Bind(fullClassName);
}

}  // namespace engine
