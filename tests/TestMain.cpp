#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopPlatform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests run on the desktop and read its stack text, folders and locale.
    engine::DesktopPlatform::Install();
    // Tests read log lines through hooks; stderr only shows what went wrong.
    engine::Log::SetMinimumStderrType(engine::LogType::Error);
    engine::Log::SetStackTraceEnabled(engine::LogType::Debug, false);
    engine::Log::SetStackTraceEnabled(engine::LogType::Warning, false);
    return RUN_ALL_TESTS();
}
