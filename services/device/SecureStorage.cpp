/*
 * Stores text values by key behind one interface, in the Android plugin, in a private JSON file,
 * or in the ordinary settings. A missing key reads as empty text in the plugin and the file. The
 * file form works on a map in memory: Set changes only that map, and Sync writes all of it out.
 */
#include "services/device/SecureStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"

namespace vg {

namespace {
// Logs standard exceptions instead of passing them on, so a failing native call does not stop the
// caller.
void Guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SecureStorage] ") + what + " failed: " + e.what());
    }
}
}  // namespace

SecureStoragePluginAndroid::SecureStoragePluginAndroid() : PluginAndroid(Package, ClassName) {
    Guarded(InitMethodName, [this] { CallStaticMethod(InitMethodName); });
}

std::string SecureStoragePluginAndroid::Get(const std::string& key) {
    auto it = _cache.find(key);
    if (it != _cache.end()) return it->second;
    try {
        std::string value = CallStaticText(GetStringMethodName, {key}).value_or(std::string());
        // A missing value is cached too, as empty text. A read that threw is not cached, so the
        // next Get asks the native side again.
        _cache[key] = value;
        return value;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SecureStorage] getString failed: ") + e.what());
        return {};
    }
}

void SecureStoragePluginAndroid::Set(const std::string& key, const std::string& value) {
    Guarded(PutStringMethodName, [&] { CallStaticMethod(PutStringMethodName, {key, value}); });
    _cache[key] = value;
}

void SecureStoragePluginAndroid::Sync() {
    Guarded(SaveMethodName, [this] { CallStaticMethod(SaveMethodName); });
}

void SecureStoragePluginAndroid::Remove(const std::string& key) {
    Guarded(RemoveMethodName, [&] { CallStaticMethod(RemoveMethodName, {key}); });
    _cache.erase(key);
}

std::string SecureFileStorage::Path() {
    return (std::filesystem::path(engine::DataFolders::PersistentDataPath()) / FileName).string();
}

SecureFileStorage::SecureFileStorage() {
    std::ifstream in(Path(), std::ios::binary);
    if (!in) return;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With exceptions turned off, a parse error gives a discarded value, which is not an object
    // and so takes the same path as JSON of the wrong shape.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("[SecureStorage] The secure storage file is unreadable; starting empty");
        return;
    }
    // Entries that are not strings are skipped, and so are absent from the file after the next
    // Sync.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.value().is_string()) _values[it.key()] = it.value().get<std::string>();
}

std::string SecureFileStorage::Get(const std::string& key) {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

void SecureFileStorage::Set(const std::string& key, const std::string& value) {
    _values[key] = value;
}

void SecureFileStorage::Remove(const std::string& key) {
    _values.erase(key);
    // Writes the whole map, so earlier Set calls still waiting for a Sync reach the disk as well.
    Sync();
}

void SecureFileStorage::Sync() {
    const std::string path = Path();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string text = nlohmann::json(_values).dump();
    // Written beside the real file and renamed over it at the end, so a failure midway leaves the
    // previous file in place.
    const std::string temporary = path + ".tmp";
    // Created 0600 from the start: the values are never readable by others, not even briefly.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Error("[SecureStorage] Cannot write the secure storage file");
        return;
    }
    ::fchmod(fd, 0600);
    size_t written = 0;
    // write may take only part of the text, so the loop carries on from what was accepted; an
    // error or zero ends it, and the length check below then fails.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // The data is flushed before the rename, so the final name does not point to contents still
    // waiting to reach the disk.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        engine::Log::Error("[SecureStorage] Cannot write the secure storage file");
    }
}

std::string InsecureStorage::Get(const std::string& key) {
    return engine::Settings::GetString(key);
}

void InsecureStorage::Set(const std::string& key, const std::string& value) {
    engine::Settings::SetString(key, value);
}

void InsecureStorage::Sync() {
    engine::Settings::Save();
}

void InsecureStorage::Remove(const std::string& key) {
    // Overwrites the value with empty text, then saves at once, unlike Set, which leaves that to
    // Sync.
    engine::Settings::SetString(key, "");
    engine::Settings::Save();
}

std::unique_ptr<ISecureStorage> SecureStorageFactory::CreateSecureStorage(engine::NativePlatform form) {
    if (form == engine::NativePlatform::Android) return std::make_unique<SecureStoragePluginAndroid>();
    return std::make_unique<SecureFileStorage>();
}

}  // namespace vg
