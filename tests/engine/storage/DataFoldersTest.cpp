/*
 * Checks which folders DataFolders hands out for persistent and embedded data. A path set by a
 * setter or by the command line wins, else the installed default source is asked, and when that
 * gives nothing a folder in the working folder is used. Paths and source are process-wide state,
 * so the fixture installs the desktop functions before a test and afterwards clears the paths and
 * puts the run's own source back. Tests that swap the source again restore it themselves before
 * they check results.
 */
#include "engine/storage/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopPlatform.h"

using engine::DataFolders;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, which is a different case from setting it to "". The old
    // value is copied before the change, since setenv may invalidate the pointer that getenv
    // returned.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Just the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* _name;
    // Stays empty if the variable was unset before, so the destructor can tell "unset it again"
    // from "set it to an empty string".
    std::optional<std::string> _old;
};

// The desktop's own defaults, in place of the test run's data folder.
class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetDefaultSource returns the source it replaces, which is held here until TearDown.
        _runDefaults = DataFolders::SetDefaultSource(
            {&engine::DesktopPlatform::PersistentDataPath, &engine::DesktopPlatform::EmbeddedDataPath});
    }
    void TearDown() override {
        // Clears paths a test set or parsed, so they can't override the defaults in the next test.
        DataFolders::ResetToDefaults();
        DataFolders::SetDefaultSource(std::move(_runDefaults));
    }
    engine::DataFolderDefaults _runDefaults;
};

}  // namespace

TEST_F(DataFoldersTest, PersistentDefaultFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // Only an absolute XDG value counts: "/xdg/data" gives "/xdg/data/voxelgame", while an unset,
    // empty or relative one falls back to .local/share under HOME.
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/kid", "/xdg/data/voxelgame"},
        {nullptr, "/home/kid", "/home/kid/.local/share/voxelgame"},
        {"", "/home/kid", "/home/kid/.local/share/voxelgame"},
        {"relative/dir", "/home/kid", "/home/kid/.local/share/voxelgame"},
    };
    for (const auto& c : cases) {
        // Both guards end with the loop round, so the next case starts from the run's own
        // environment. The default has to be worked out on each call, as a cached first answer
        // would fail the second case.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolders::PersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(DataFoldersTest, EmbeddedDefaultIsBesideTheExecutable) {
    std::filesystem::path path = DataFolders::EmbeddedDataPath();
    EXPECT_EQ(path.filename(), "data");
    EXPECT_TRUE(path.is_absolute());
    // Ties the folder to the running program: the parent of "data" must hold a file named
    // test_engine_storage, so renaming the test binary means changing this line too.
    EXPECT_TRUE(std::filesystem::exists(path.parent_path() / "test_engine_storage")) << path;
}

TEST_F(DataFoldersTest, CommandLineOverridesBothForms) {
    // One option takes the next argument as its value, the other the text after the equals sign.
    // The unknown "--other" neither fails the parse nor swallows what follows it.
    const char* argv[] = {"game", "--data-dir", "/tmp/p", "--other", "--embedded-dir=/tmp/e"};
    EXPECT_TRUE(DataFolders::ParseCommandLine(5, argv));
    EXPECT_EQ(DataFolders::PersistentDataPath(), "/tmp/p");
    EXPECT_EQ(DataFolders::EmbeddedDataPath(), "/tmp/e");

    // The two forms are swapped here, and the second parse must replace the paths left by the
    // first.
    const char* argv2[] = {"game", "--data-dir=/tmp/q", "--embedded-dir", "/tmp/f"};
    EXPECT_TRUE(DataFolders::ParseCommandLine(4, argv2));
    EXPECT_EQ(DataFolders::PersistentDataPath(), "/tmp/q");
    EXPECT_EQ(DataFolders::EmbeddedDataPath(), "/tmp/f");
}

TEST_F(DataFoldersTest, OptionWithoutValueIsReportedAndIgnored) {
    DataFolders::SetPersistentDataPath("/kept");
    // Two ways to lack a value: nothing after the equals sign, and an option that ends the list
    // with no argument after it.
    const char* argv[] = {"game", "--embedded-dir=", "--data-dir"};
    engine::Log::SetStderrEnabled(false);  // the two errors are expected
    EXPECT_FALSE(DataFolders::ParseCommandLine(3, argv));
    engine::Log::SetStderrEnabled(true);
    EXPECT_EQ(DataFolders::PersistentDataPath(), "/kept");
    EXPECT_EQ(DataFolders::EmbeddedDataPath(), DataFolders::DefaultEmbeddedDataPath());
}

TEST_F(DataFoldersTest, SettersAndResetGoBackToDefaults) {
    DataFolders::SetPersistentDataPath("/a");
    DataFolders::SetEmbeddedDataPath("/b");
    EXPECT_EQ(DataFolders::PersistentDataPath(), "/a");
    EXPECT_EQ(DataFolders::EmbeddedDataPath(), "/b");
    // An empty path clears the setting instead of being used as a path.
    DataFolders::SetPersistentDataPath("");
    EXPECT_EQ(DataFolders::PersistentDataPath(), DataFolders::DefaultPersistentDataPath());
    DataFolders::ResetToDefaults();
    EXPECT_EQ(DataFolders::EmbeddedDataPath(), DataFolders::DefaultEmbeddedDataPath());
}

// A platform without its defaults installed (or one that finds none) still gets usable folders:
// the explicit settings, else folders in the working folder, never a path from the root.
TEST_F(DataFoldersTest, WithoutPlatformDefaultsTheWorkingFolderHoldsBoth) {
    struct Case {
        const char* name;
        engine::DataFolderDefaults defaults;
    };
    // The first case has no functions to call at all, the second has functions that return an
    // empty string; both must end in the same fallback.
    const std::vector<Case> cases = {
        {"none installed", {}},
        {"answers empty", {[] { return std::string(); }, [] { return std::string(); }}},
    };
    const std::filesystem::path cwd = std::filesystem::current_path();
    for (const auto& c : cases) {
        const engine::DataFolderDefaults desktop = DataFolders::SetDefaultSource(c.defaults);
        const std::string persistent = DataFolders::PersistentDataPath();
        const std::string embedded = DataFolders::EmbeddedDataPath();
        DataFolders::SetPersistentDataPath("/chosen/data");
        const std::string chosen = DataFolders::PersistentDataPath();
        // Without this reset "/chosen/data" would still be set in the next case and hide its
        // fallback. Results are held in locals so that the desktop source is back before any check
        // runs.
        DataFolders::ResetToDefaults();
        DataFolders::SetDefaultSource(desktop);
        EXPECT_EQ(persistent, (cwd / "voxelgame-data").string()) << c.name;
        EXPECT_EQ(embedded, (cwd / "data").string()) << c.name;
        EXPECT_EQ(chosen, "/chosen/data") << c.name;
    }
}

TEST_F(DataFoldersTest, TheInstalledDefaultsAreAsked) {
    // The two answers differ, so asking the wrong function for a folder would show.
    const engine::DataFolderDefaults desktop = DataFolders::SetDefaultSource(
        {[] { return std::string("/device/files"); }, [] { return std::string("/device/assets"); }});
    const std::string persistent = DataFolders::PersistentDataPath();
    const std::string embedded = DataFolders::EmbeddedDataPath();
    DataFolders::SetDefaultSource(desktop);
    EXPECT_EQ(persistent, "/device/files");
    EXPECT_EQ(embedded, "/device/assets");
}
