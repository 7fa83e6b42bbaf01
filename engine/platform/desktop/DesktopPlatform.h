#pragma once
// What only a desktop has, installed into the engine's platform hooks: the stack text of the
// log, the default data folders and the locale. The desktop app and the test main call Install
// before anything else runs.

#include <string>

namespace engine {

class DesktopPlatform {
public:
    // Installs every desktop form below; calling it again changes nothing.
    static void Install();

    // The calling thread's stack from the C library's backtrace, one frame a line.
    static std::string StackText(int skipFrames);
    // $XDG_DATA_HOME/voxelgame (absolute values only), else ~/.local/share/voxelgame; empty
    // when neither is set.
    static std::string PersistentDataPath();
    // The folder "data" beside the executable; empty when the executable cannot be found.
    static std::string EmbeddedDataPath();
    // The first set of LC_ALL, LC_MESSAGES and LANG; empty when none is.
    static std::string LocaleName();
};

}  // namespace engine
