#pragma once
// One file of stored settings: integers, floats and texts by key, each keeping its kind.
// All calls lock, so a worker may read while the main thread writes.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // The file is read whole at start-up: a larger one is set aside unread, and Save refuses
    // to write one.
    static constexpr size_t MaxFileBytes = size_t(1) << 20;

    // Reads the file now. A missing file is an empty store; a corrupt or unreadable one is
    // logged, renamed aside ("<file>.corrupt-<time>") and the store starts empty.
    explicit SettingsStore(std::string filePath);

    const std::string& FilePath() const { return _filePath; }

    // A key stored as another kind reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Replaces the file atomically, creating its folder when missing. False when it could not.
    bool Save();

private:
    void Load();
    void SetAside(const std::string& reason);

    std::string _filePath;
    mutable std::mutex _mutex;
    std::mutex _saveMutex;
    std::map<std::string, Value> _values;
};

}  // namespace engine
