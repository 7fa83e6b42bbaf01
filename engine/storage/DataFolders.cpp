/*
 * Resolves the two data folders in order: a path set explicitly or on the command line, then the
 * platform's installed default, then a folder under the working folder. All of this lives in one
 * shared state behind a mutex. The lock is held just to read or change that state and is released
 * before a default is worked out.
 */
#include "engine/storage/DataFolders.h"

#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FolderState {
    std::mutex mutex;
    std::string persistent;  // empty: default
    std::string embedded;
    DataFolderDefaults defaults;
};

// A local static is built on first use, so calls made during start-up of other globals find it
// ready.
FolderState& State() {
    static FolderState state;
    return state;
}

// Matches "--name value" and "--name=value"; advances i past a consumed value.
bool TakeOption(std::string_view name, int argc, const char* const* argv, int& i, std::string& value,
                bool& missing) {
    std::string_view arg = argv[i];
    if (arg == name) {
        // A missing value still counts as a match, so the caller reports it instead of trying the
        // next option.
        if (i + 1 >= argc) {
            missing = true;
            return true;
        }
        value = argv[++i];
        return true;
    }
    // The '=' must follow the name directly: in "--data-dir=/x" it sits at index 10 and the value
    // starts at 11, while "--data-dirs=/x" does not match.
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        if (value.empty()) missing = true;
        return true;
    }
    return false;
}

// When the working folder cannot be read, the result is relative, such as "./data".
std::string InWorkingFolder(const char* name) {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return (ec ? std::string(".") : cwd.string()) + "/" + name;
}

// The platform's answer, or the working-folder fallback when it has none.
std::string DefaultFrom(std::function<std::string()> DataFolderDefaults::*which, const char* fallback) {
    auto& s = State();
    std::function<std::string()> source;
    {
        // Copies the function under the lock and calls it after release, so a platform function
        // may itself use DataFolders without deadlocking.
        std::lock_guard lock(s.mutex);
        source = s.defaults.*which;
    }
    std::string path = source ? source() : std::string();
    return path.empty() ? InWorkingFolder(fallback) : path;
}

}  // namespace

bool DataFolders::ParseCommandLine(int argc, const char* const* argv) {
    bool ok = true;
    // Starts at 1 because argv[0] is the program name. A missing value does not stop the loop, so
    // valid options before or after it still take effect.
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
    return DefaultFrom(&DataFolderDefaults::persistent, "voxelgame-data");
}

std::string DataFolders::DefaultEmbeddedDataPath() {
    return DefaultFrom(&DataFolderDefaults::embedded, "data");
}

DataFolderDefaults DataFolders::SetDefaultSource(DataFolderDefaults defaults) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old defaults are handed back so that a caller can reinstall them later.
    return std::exchange(s.defaults, std::move(defaults));
}

std::string DataFolders::PersistentDataPath() {
    auto& s = State();
    {
        // The inner scope must end before the default is looked up: that path locks the same
        // mutex, which is not recursive.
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

// Clears just the explicit paths; the defaults installed by the platform stay in force.
void DataFolders::ResetToDefaults() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistent.clear();
    s.embedded.clear();
}

}  // namespace engine
