#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/storage/DataFolders.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests run on the desktop and read its stack text, folders and locale.
    engine::DesktopPlatform::Install();
    // A test that names no data folder of its own writes into one of this run's, never into the
    // player's: tests in other processes running beside it, and the game on this machine, keep
    // their settings and worlds to themselves.
    std::string folder = (std::filesystem::temp_directory_path() / "vg-test-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a data folder for the tests under %s\n", folder.c_str());
        return 2;
    }
    engine::DataFolders::SetDefaultSource({[folder] { return folder; }, &engine::DesktopPlatform::EmbeddedDataPath});
    // Tests read log lines through hooks; stderr only shows what went wrong.
    engine::Log::SetMinimumStderrType(engine::LogType::Error);
    engine::Log::SetStackTraceEnabled(engine::LogType::Debug, false);
    engine::Log::SetStackTraceEnabled(engine::LogType::Warning, false);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}
