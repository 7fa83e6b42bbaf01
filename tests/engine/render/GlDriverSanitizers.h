#pragma once
// Mesa's software GL driver keeps allocations for the life of the process and is unloaded
// before the leak checker runs, which then cannot name it. Pinning the driver's libraries once a
// context exists keeps their names, so the suppressions below match them and nothing else. The
// driver's worker threads also sync in ways the thread checker cannot see into.

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

namespace enginetest {

inline void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* path = info->dlpi_name;
            if (!path || !*path) return 0;
            for (const char* part :
                 {"/dri/", "libLLVM", "mesa", "gallium", "glapi", "libEGL", "libGLES", "libGLdispatch"})
                if (std::strstr(path, part)) {
                    dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

}  // namespace enginetest

// Only the GL driver's own code; the game's code is never matched by these names.
#define ENGINETEST_GL_DRIVER_SANITIZER_SUPPRESSIONS                                                 \
    extern "C" const char* __lsan_default_suppressions();                                           \
    extern "C" const char* __lsan_default_suppressions() {                                          \
        return "leak:libLLVM\nleak:swrast_dri\nleak:libgallium\nleak:libEGL_mesa\nleak:libglapi\n"; \
    }                                                                                               \
    extern "C" const char* __tsan_default_suppressions();                                           \
    extern "C" const char* __tsan_default_suppressions() {                                          \
        return "called_from_lib:swrast_dri.so\nrace:swrast_dri.so\nrace:libgallium\n";              \
    }
