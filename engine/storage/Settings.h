#pragma once
// The stored settings of the game: a process-wide key-value store kept in "settings.json" in the
// persistent data folder. Values only reach the disk on Save.

#include <memory>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace engine {

class Settings {
public:
    static constexpr const char* FileName = "settings.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();

    // The store in use; made on first use from the persistent data folder.
    static std::shared_ptr<SettingsStore> Store();
    // Drops the current store (unsaved changes are lost) and opens the settings file of a
    // folder; an empty folder means the persistent data folder, read again on next use.
    static void UseFolder(const std::string& folder);
};

}  // namespace engine
