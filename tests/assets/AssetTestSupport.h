#pragma once
// Shared helpers of the asset tests: scratch folders, log capture, bundles written on the fly,
// and a fixture that leaves the process-wide bundle cache empty around every test.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/AssetBundleCache.h"
#include "assets/bundle/AssetBundle.h"
#include "assets/bundle/BundleWriter.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"

namespace assettest {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const char* root = std::getenv("VG_TEST_TMP");
        std::filesystem::path base = root && *root ? root : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
        for (char& c : name)
            if (c == '/') c = '_';
        _path = base / "assets" / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return _path.string(); }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

class LogCapture {
public:
    LogCapture() {
        _id = engine::Log::AddHook([this](const std::string& line, const std::string&, engine::LogType type) {
            std::lock_guard lock(_mutex);
            _lines.push_back({type, line});
        });
    }
    ~LogCapture() { engine::Log::RemoveHook(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(const std::string& part, engine::LogType type) const {
        std::lock_guard lock(_mutex);
        int n = 0;
        for (const auto& [t, line] : _lines)
            if (t == type && line.find(part) != std::string::npos) ++n;
        return n;
    }
    bool Has(const std::string& part) const {
        std::lock_guard lock(_mutex);
        for (const auto& entry : _lines)
            if (entry.second.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::LogType, std::string>> _lines;
    int _id = 0;
};

struct EntryText {
    std::string path;
    vg::AssetKind kind;
    std::string content;
};

inline std::vector<std::uint8_t> PackBytes(const std::vector<EntryText>& files) {
    vg::BundleWriter writer;
    for (const auto& f : files) EXPECT_TRUE(writer.AddText(f.path, f.kind, f.content)) << f.path;
    return writer.Build();
}

inline std::shared_ptr<vg::AssetBundle> MakeBundle(const std::string& name,
                                                   const std::vector<EntryText>& files) {
    std::string error;
    auto bundle = vg::AssetBundle::LoadFromMemory(PackBytes(files), name, error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

inline std::string ConfigJson(const std::string& type, const std::string& members = "") {
    return "{\"$type\": \"" + type + "\"" + (members.empty() ? "" : ", " + members) + "}";
}

// Every test starts and ends with an empty bundle cache and the default data folders.
class CacheFixture : public ::testing::Test {
protected:
    void SetUp() override { vg::AssetBundleCache::UnloadAll(); }
    void TearDown() override {
        vg::AssetBundleCache::UnloadAll();
        engine::DataFolders::ResetToDefaults();
    }
};

}  // namespace assettest
