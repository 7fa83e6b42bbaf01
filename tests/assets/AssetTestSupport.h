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
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace assettest {

// The shared scratch folder, under its own area of VG_TEST_TMP.
struct TempFolder : vgtest::TempFolder {
    TempFolder() : vgtest::TempFolder("assets") {}
};

using LogCapture = vgtest::LogCapture;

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
