#pragma once
// Where the game keeps its files: the persistent data folder (writable, survives updates) and the
// embedded read-only data folder that holds the built bundles.

#include <functional>
#include <string>

namespace engine {

// How a platform finds its default folders; an empty answer (or no function) falls back to
// folders under the working folder.
struct DataFolderDefaults {
    std::function<std::string()> persistent;
    std::function<std::string()> embedded;
};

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

    // The defaults the installed platform gives; without one, "voxelgame-data" and "data" in the
    // working folder.
    static std::string DefaultPersistentDataPath();
    static std::string DefaultEmbeddedDataPath();
    // Each platform installs its defaults at start; returns the ones they replace.
    static DataFolderDefaults SetDefaultSource(DataFolderDefaults defaults);
};

}  // namespace engine
