/*
 * Builds empty folders for tests under one root and deletes them afterwards unless they are kept.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include <unistd.h>

namespace vgtest {

namespace {

std::filesystem::path Root() {
    const char* root = std::getenv("VG_TEST_TMP");
    // An empty variable counts as unset.
    return root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
}

}  // namespace

TempFolder::TempFolder(const std::string& area, bool keep) : _keep(keep) {
    // The process id and a counter keep parallel runs and two folders of one test apart.
    static std::atomic<int> counter{0};
    const std::filesystem::path base = Root();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, so a plain name stands in.
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterized tests have slashes in their names, which would otherwise nest folders.
    for (char& c : name)
        if (c == '/') c = '_';
    _path = keep ? base / area / name
                 : base / area / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    if (_keep) return;
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::string ScratchFolder(const std::string& area, const std::string& name) {
    const std::filesystem::path path = Root() / area / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

}  // namespace vgtest
