#include "engine/storage/Settings.h"

#include <mutex>

#include "engine/storage/DataFolders.h"

namespace engine {

namespace {

struct Holder {
    std::mutex mutex;
    std::shared_ptr<SettingsStore> store;
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

}  // namespace

std::shared_ptr<SettingsStore> Settings::Store() {
    auto& h = TheHolder();
    std::lock_guard lock(h.mutex);
    if (!h.store)
        h.store = std::make_shared<SettingsStore>(DataFolders::PersistentDataPath() + "/" + FileName);
    return h.store;
}

void Settings::UseFolder(const std::string& folder) {
    auto& h = TheHolder();
    std::lock_guard lock(h.mutex);
    h.store = folder.empty() ? nullptr : std::make_shared<SettingsStore>(folder + "/" + FileName);
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    return Store()->GetInt(key, defaultValue);
}
float Settings::GetFloat(const std::string& key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void Settings::SetInt(const std::string& key, int value) {
    Store()->SetInt(key, value);
}
void Settings::SetFloat(const std::string& key, float value) {
    Store()->SetFloat(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Store()->SetString(key, value);
}
bool Settings::HasKey(const std::string& key) {
    return Store()->HasKey(key);
}
void Settings::DeleteKey(const std::string& key) {
    Store()->DeleteKey(key);
}
void Settings::DeleteAll() {
    Store()->DeleteAll();
}
bool Settings::Save() {
    return Store()->Save();
}

}  // namespace engine
