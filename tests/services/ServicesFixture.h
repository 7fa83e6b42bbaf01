#pragma once
// A data folder of its own per test, and reading back the JSON-lines files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"

namespace vg::testing {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("VG_TEST_TMP");
        dir = (std::filesystem::path(tmp ? tmp : "/tmp") / "services" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name())
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolders::SetPersistentDataPath(dir);
        engine::Settings::UseFolder(dir);
    }
    void TearDown() override {
        engine::Settings::UseFolder("");
        engine::DataFolders::ResetToDefaults();
    }
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(std::filesystem::path(dir) / file);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::string dir;
};

}  // namespace vg::testing
