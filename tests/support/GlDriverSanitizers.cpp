#include "tests/support/GlDriverSanitizers.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

namespace vgtest {

void KeepGlDriverLoaded() {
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

}  // namespace vgtest

// Only the GL driver's own code and the HTTP server library's (both built without the checkers,
// their threads syncing in ways the thread checker cannot see into); the game's code is never
// matched by these names. Every test executable
// asks the linker for these (vg_test), so they hold whether or not a test opens a context.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:swrast_dri\nleak:libgallium\nleak:libEGL_mesa\nleak:libglapi\n";
}
extern "C" const char* __tsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\nrace:swrast_dri.so\nrace:libgallium\nrace:libcpp-httplib.so\n";
}
