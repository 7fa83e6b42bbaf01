#pragma once
// Shared pieces of the download tests: a scratch folder, log capture, file contents with known
// checksums, and a fixture with a running runtime, the request manager and the local asset
// server serving a folder over loopback HTTP.

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "assets/download/AssetRequestManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"
#include "server/AssetFileRoutes.h"
#include "server/LocalServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace dltest {

// The shared scratch folder, under its own area of VG_TEST_TMP.
struct TempFolder : vgtest::TempFolder {
    TempFolder() : vgtest::TempFolder("downloads") {}
};

using LogCapture = vgtest::LogCapture;

// Bytes that differ from position to position, so a misplaced or doubled piece shows.
inline std::string Content(std::size_t size, unsigned seed = 1) {
    std::string out(size, '\0');
    unsigned x = seed * 2654435761u + 12345u;
    for (auto& c : out) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return out;
}

inline std::uint32_t CrcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

inline std::string ReadAll(const std::string& path) {
    auto bytes = engine::FileUtil::ReadBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Compares a file with what it should hold, reporting sizes and checksums instead of bytes.
inline ::testing::AssertionResult FileHolds(const std::string& path, const std::string& expected) {
    auto bytes = engine::FileUtil::ReadBytes(path);
    if (!bytes) return ::testing::AssertionFailure() << path << " is missing";
    const std::string got(bytes->begin(), bytes->end());
    if (got == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " holds " << got.size() << " bytes (CRC " << CrcOf(got) << "), expected "
           << expected.size() << " (CRC " << CrcOf(expected) << ")";
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(
        path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
}

// A runtime with the request manager, and the asset server serving `Served()` at its root.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Served());
        engine::DataFolders::SetPersistentDataPath(tmp / "data");
        vg::AssetFileRoutes::Mount(server, Served());
        ASSERT_TRUE(server.Start(0));
        manager = engine::Entity::Create("AssetRequestManager")->AddComponent<vg::AssetRequestManager>();
    }
    void TearDown() override {
        server.Stop();
        engine::DataFolders::ResetToDefaults();
    }

    std::string Served() const { return tmp / "served"; }
    std::string Local(const std::string& name) const { return tmp / name; }
    std::string Url(const std::string& relative) const { return server.BaseUrl() + "/" + relative; }
    void Serve(const std::string& relative, const std::string& bytes) {
        WriteAll(Served() + "/" + relative, bytes);
    }

    void Step() { rt.Step(1 / 60.f); }
    // Steps frames, with a short real pause between them for the transfer threads, until the
    // condition holds. The bound only keeps a broken download from hanging the test run.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    // Waits without stepping frames: main-thread routines stay where they are.
    static bool WaitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 5000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    TempFolder tmp;
    engine::Runtime rt;
    vg::LocalServer server;
    vg::AssetRequestManager* manager = nullptr;
};

}  // namespace dltest
