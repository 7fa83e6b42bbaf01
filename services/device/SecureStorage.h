#pragma once
// Key-value storage for what must survive restarts and stay private to the game (the account's
// auth token). The Android form goes through the native secure store and caches what it read;
// the desktop form is a file of the data folder readable by its owner only (mode 0600), never
// the stored settings file. InsecureStorage (over the stored settings) is the plain form.

#include <map>
#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"

namespace vg {

class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;
    virtual std::string Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Sync() = 0;
    virtual void Remove(const std::string& key) = 0;
};

class SecureStoragePluginAndroid : public ISecureStorage, private engine::PluginAndroid {
public:
    static constexpr const char* Package = "com.orvane.tavimo.velko";
    static constexpr const char* ClassName = "SecureStorePluginEngineInterface";
    static constexpr const char* PutStringMethodName = "putString";
    static constexpr const char* GetStringMethodName = "getString";
    static constexpr const char* SaveMethodName = "save";
    static constexpr const char* InitMethodName = "init";
    static constexpr const char* RemoveMethodName = "remove";

    SecureStoragePluginAndroid();
    // A read the native side fails is logged, reads as empty and is not cached: the next read
    // asks again.
    std::string Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Sync() override;
    void Remove(const std::string& key) override;

private:
    std::map<std::string, std::string> _cache;
};

class SecureFileStorage : public ISecureStorage {
public:
    static constexpr const char* FileName = "secure-storage.json";
    // Reads the file of the current data folder once.
    SecureFileStorage();
    std::string Get(const std::string& key) override;
    // Kept until Sync.
    void Set(const std::string& key, const std::string& value) override;
    // Writes every value to the file, mode 0600, through a temporary file.
    void Sync() override;
    // Removes the key and writes the file.
    void Remove(const std::string& key) override;
    static std::string Path();

private:
    std::map<std::string, std::string> _values;
};

class InsecureStorage : public ISecureStorage {
public:
    std::string Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Sync() override;
    void Remove(const std::string& key) override;
};

class SecureStorageFactory {
public:
    static std::unique_ptr<ISecureStorage> CreateSecureStorage(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
};

}  // namespace vg
