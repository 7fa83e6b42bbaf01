#include "engine/storage/DataFolders.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FolderState {
    std::mutex mutex;
    std::string persistent;  // empty: default
    std::string embedded;
};

FolderState& State() {
    static FolderState state;
    return state;
}

// Matches "--name value" and "--name=value"; advances i past a consumed value.
bool TakeOption(std::string_view name, int argc, const char* const* argv, int& i, std::string& value,
                bool& missing) {
    std::string_view arg = argv[i];
    if (arg == name) {
        if (i + 1 >= argc) {
            missing = true;
            return true;
        }
        value = argv[++i];
        return true;
    }
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        if (value.empty()) missing = true;
        return true;
    }
    return false;
}

}  // namespace

bool DataFolders::ParseCommandLine(int argc, const char* const* argv) {
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        std::string value;
        bool missing = false;
        if (TakeOption("--data-dir", argc, argv, i, value, missing)) {
            if (missing) {
                Log::Error("--data-dir needs a folder");
                ok = false;
            } else {
                SetPersistentDataPath(value);
            }
        } else if (TakeOption("--embedded-dir", argc, argv, i, value, missing)) {
            if (missing) {
                Log::Error("--embedded-dir needs a folder");
                ok = false;
            } else {
                SetEmbeddedDataPath(value);
            }
        }
    }
    return ok;
}

std::string DataFolders::DefaultPersistentDataPath() {
    // XDG says relative values are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/voxelgame";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/voxelgame";
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return (ec ? std::string(".") : cwd.string()) + "/voxelgame-data";
}

std::string DataFolders::DefaultEmbeddedDataPath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        auto cwd = std::filesystem::current_path(ec);
        return (ec ? std::string(".") : cwd.string()) + "/data";
    }
    return exe.parent_path().string() + "/data";
}

std::string DataFolders::PersistentDataPath() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (!s.persistent.empty()) return s.persistent;
    }
    return DefaultPersistentDataPath();
}

std::string DataFolders::EmbeddedDataPath() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (!s.embedded.empty()) return s.embedded;
    }
    return DefaultEmbeddedDataPath();
}

void DataFolders::SetPersistentDataPath(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistent = path;
}

void DataFolders::SetEmbeddedDataPath(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.embedded = path;
}

void DataFolders::ResetToDefaults() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistent.clear();
    s.embedded.clear();
}

}  // namespace engine
