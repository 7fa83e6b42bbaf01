/*
 * Answers the engine's questions about stack text, data folders and locale from the C library, the
 * environment and /proc; Install hands these functions over as callbacks, so values are read when
 * asked for.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <execinfo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/SystemLocale.h"
#include "engine/storage/DataFolders.h"

namespace engine {

void DesktopPlatform::Install() {
    SetStackTextSource(&DesktopPlatform::StackText);
    DataFolders::SetDefaultSource({&DesktopPlatform::PersistentDataPath, &DesktopPlatform::EmbeddedDataPath});
    SystemLocale::SetSource(&DesktopPlatform::LocaleName);
}

std::string DesktopPlatform::StackText(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // backtrace_symbols returns one allocated block holding the pointers and their texts, so a
    // single free releases it all.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    if (!symbols) return text;
    // Frame 0 is this function.
    for (int i = skipFrames + 1; i < count; ++i) {
        // With skipFrames 1 and 5 frames captured, the loop starts at frame 2 and writes three
        // lines, leaving out this function and its caller.
        text += symbols.get()[i];
        text += '\n';
    }
    return text;
}

std::string DesktopPlatform::PersistentDataPath() {
    // XDG says relative values are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/voxelgame";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/voxelgame";
    return {};
}

std::string DesktopPlatform::EmbeddedDataPath() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string() + "/data";
}

std::string DesktopPlatform::LocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, so the next name is tried.
        if (value && *value) return value;
    }
    return {};
}

}  // namespace engine
