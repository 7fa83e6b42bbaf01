/*
 * Loads assets from the embedded resources folder and shares each decoded object among its
 * callers. A load checks the path, looks up the type's kind, resolves the path to a file, and only
 * then consults the store or reads and decodes. The store holds one reference of its own per
 * asset, which is how the clean-up can tell that nobody else uses it.
 */
#include "assets/BuiltInResources.h"

#include <filesystem>
#include <map>
#include <utility>

#include "assets/AssetTypeRegistry.h"
#include "assets/PathSafety.h"
#include "assets/bundle/AssetKind.h"
#include "engine/core/Log.h"
#include "engine/core/UnusedAssets.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"

namespace vg {

namespace {

// 64 shifted left by 20 is 67,108,864 bytes; it is passed to the file reader as its limit.
constexpr std::uint64_t MaxResourceBytes = std::uint64_t(64) << 20;

struct Loaded {
    std::type_index type;
    std::shared_ptr<void> value;
};

struct Store {
    // Runs once, when State() is first called, so the clean-up is registered a single time.
    Store() {
        engine::UnusedAssets::AddUnloader([] { return BuiltInResources::UnloadUnusedAssets(); });
    }
    // The key is the resolved file, so "Pictures/Logo" and "Pictures/Logo.png" share one entry
    // when both lead to that file.
    std::map<std::string, Loaded> loaded;  // by file path
};

Store& State() {
    static Store store;
    return store;
}

void LogError(const std::string& path, const std::string& reason) {
    engine::Log::Error("[Resources] \"" + path + "\": " + reason);
}

// The file itself, else the one file of the folder whose name without its extension is the
// path's last part and whose kind the asked type reads.
std::string FindFile(const std::string& path, AssetKind kind) {
    namespace fs = std::filesystem;
    const fs::path full = fs::path(BuiltInResources::FolderPath()) / path;
    std::error_code ec;
    // An exact file name wins without a look at its kind; a file of the wrong kind is left for the
    // decoder to judge.
    if (fs::is_regular_file(full, ec)) return full.string();
    std::string found;
    // With the error code passed in, a missing folder gives an empty range, and the result is an
    // empty string.
    for (const auto& entry : fs::directory_iterator(full.parent_path(), ec)) {
        // stem() drops the last extension only: "Logo.v2.png" is found as "Logo.v2", not as
        // "Logo".
        if (!entry.is_regular_file(ec) || entry.path().stem() != full.filename()) continue;
        const auto entryKind = AssetKindForFileName(entry.path().filename().string());
        if (entryKind != kind) continue;
        // Sorted, so the same file wins on every device.
        if (found.empty() || entry.path().string() < found) found = entry.path().string();
    }
    return found;
}

}  // namespace

std::string BuiltInResources::FolderPath() {
    return (std::filesystem::path(engine::DataFolders::EmbeddedDataPath()) / FolderName).string();
}

std::shared_ptr<void> BuiltInResources::LoadUntyped(std::type_index type, const std::string& path) {
    // Must come before FindFile, which joins the path to the folder without checking it.
    if (!PathSafety::IsSafeRelativePath(path)) {
        LogError(path, "not a path inside the resources folder");
        return nullptr;
    }
    const auto* info = AssetTypeRegistry::Find(type);
    if (!info) {
        LogError(path, "the requested type is not registered");
        return nullptr;
    }
    const std::string file = FindFile(path, info->kind);
    if (file.empty()) {
        LogError(path, "no such " + info->kindName + " in the resources folder");
        return nullptr;
    }
    Store& store = State();
    if (auto it = store.loaded.find(file); it != store.loaded.end()) {
        // Load<T> casts the result without a run-time check, so this comparison is what keeps a
        // stored object from being read as another type.
        if (it->second.type == type) return it->second.value;
        LogError(path, "already loaded as another type");
        return nullptr;
    }
    auto bytes = engine::FileUtil::ReadBytes(file, MaxResourceBytes);
    if (!bytes) {
        LogError(path, "unreadable or too large");
        return nullptr;
    }
    std::shared_ptr<void> value;
    try {
        value = AssetTypeRegistry::Decode(*info, std::filesystem::path(file).filename().string(), *bytes);
    } catch (const std::exception& e) {
        LogError(path, std::string("malformed asset: ") + e.what());
        return nullptr;
    }
    if (!value) return nullptr;
    // Only successful loads are stored; after a failure the next call tries the file again.
    store.loaded.emplace(file, Loaded{type, value});
    return value;
}

std::size_t BuiltInResources::UnloadUnusedAssets() {
    std::size_t released = 0;
    auto& loaded = State().loaded;
    for (auto it = loaded.begin(); it != loaded.end();) {
        // A count of 1 means the store's own reference is the last one.
        if (it->second.value.use_count() == 1) {
            it = loaded.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

void BuiltInResources::UnloadAll() {
    // Drops the store's references only. Objects still held elsewhere live on, and the next load
    // of the same file decodes a second object.
    State().loaded.clear();
}

}  // namespace vg
