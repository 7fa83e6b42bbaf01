#pragma once
// Where the game keeps its files: the persistent data folder (writable, survives updates) and the
// embedded read-only data folder that holds the built bundles.

#include <string>

namespace engine {

class DataFolders {
public:
    // Reads "--data-dir PATH" / "--data-dir=PATH" and "--embedded-dir PATH" / "--embedded-dir=PATH".
    // Other arguments are left for the caller. Returns false when an option lacks its value.
    static bool ParseCommandLine(int argc, const char* const* argv);

    static std::string PersistentDataPath();
    static std::string EmbeddedDataPath();
    // An empty path brings back the default.
    static void SetPersistentDataPath(const std::string& path);
    static void SetEmbeddedDataPath(const std::string& path);
    static void ResetToDefaults();

    // Desktop defaults: $XDG_DATA_HOME/voxelgame, else ~/.local/share/voxelgame; the folder
    // "data" beside the executable.
    static std::string DefaultPersistentDataPath();
    static std::string DefaultEmbeddedDataPath();
};

}  // namespace engine
