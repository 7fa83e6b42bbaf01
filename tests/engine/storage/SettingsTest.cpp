/*
 * Checks SettingsStore, a typed key-value store kept in one JSON file, and the static Settings
 * calls that work on a shared store. A store reads its file when it is constructed, changes stay
 * in memory, and Save writes them out. Most tests therefore save with one store and check with a
 * second one on the same path, which can know only what reached the disk. Damaged or oversized
 * files are renamed aside with a logged error instead of being lost, and the store then starts
 * empty.
 */
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/FileUtil.h"
#include "tests/engine/storage/TempFolder.h"

using engine::FileUtil;
using engine::Settings;
using engine::SettingsStore;

namespace {

void WriteRaw(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Collects error lines logged while it lives.
class ErrorLog {
public:
    // Expected errors stay off the test output; the hook still sees them.
    ErrorLog() {
        engine::Log::SetStderrEnabled(false);
        // The hook captures this object, so the destructor has to remove it before the members go
        // away.
        _id = engine::Log::AddHook([this](const std::string& line, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Error) return;
            std::lock_guard lock(_mutex);
            _lines.push_back(line);
        });
    }
    ~ErrorLog() {
        engine::Log::RemoveHook(_id);
        engine::Log::SetStderrEnabled(true);
    }
    // Returns a copy made under the lock, so a caller can go on using it while more lines are
    // logged.
    std::vector<std::string> Lines() {
        std::lock_guard lock(_mutex);
        return _lines;
    }

private:
    int _id;
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

// Gives each test its own scratch folder, and undoes the process-wide folder choices that some
// tests make.
class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty folder name sends the static calls back to the data folder, so a later test
        // doesn't inherit the folder chosen here.
        Settings::UseFolder("");
        engine::DataFolders::ResetToDefaults();
    }
    std::string File() const { return tmp / "settings.json"; }
    std::vector<std::string> FilesBesideSettings() const { return FileUtil::List(tmp.Path()); }

    testutil::TempFolder tmp;
};

}  // namespace

TEST_F(SettingsTest, EveryKindSurvivesSaveAndReloadInAFreshStore) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    {
        // The block ends this store before the next one opens the file, so nothing can be carried
        // over in memory.
        SettingsStore store(File());
        // Zero is read back with a default of 7 below, so a key that was dropped as "nothing to
        // save" would show.
        store.SetInt("zero", 0);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetFloat("half", 0.5f);
        store.SetFloat("whole", 3.0f);  // must stay a float, not turn into an int
        // The smallest normal float: it comes back equal only if the file keeps enough digits and
        // the exponent.
        store.SetFloat("tiny", 1.17549435e-38f);
        // JSON has no number for NaN or infinity, so these need some other form in the file to
        // survive.
        store.SetFloat("nan", nan);
        store.SetFloat("-inf", -inf);
        store.SetString("empty", "");
        store.SetString("text", "Zoë \"quoted\"\n\ttab {json}");
        store.SetString("", "empty key");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("zero", 7), 0);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("half"), 0.5f);
    EXPECT_EQ(store.GetFloat("whole", -1), 3.0f);
    // The kind is saved with the value: a float that happens to be whole still isn't readable as
    // an int.
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetFloat("tiny"), 1.17549435e-38f);
    // NaN doesn't equal itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("-inf"), -inf);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("text"), "Zoë \"quoted\"\n\ttab {json}");
    EXPECT_EQ(store.GetString(""), "empty key");
}

TEST_F(SettingsTest, ReadingAnotherKindGivesTheDefault) {
    SettingsStore store(File());
    store.SetInt("i", 5);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "7");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Each key answers just for its own kind. Nothing is converted: the string "7" read as an int
    // gives the default, and so does the int 5 read as a float.
    const std::vector<Case> cases = {
        {"i", 5, -1.0f, "dflt"},
        {"f", -1, 1.5f, "dflt"},
        {"s", -1, -1.0f, "7"},
        {"missing", -1, -1.0f, "dflt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store.GetString(c.key, "dflt"), c.asString) << c.key;
    }
    store.SetString("i", "now text");  // a new kind replaces the old one
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(SettingsTest, HasDeleteAndDeleteAll) {
    SettingsStore store(File());
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("a", 1);
    store.SetString("b", "x");
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    // Deleting a key that isn't there must do no harm.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_TRUE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    // Empties the store in memory; the file still holds "b" until the Save below.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(SettingsStore(File()).HasKey("b")) << "the deletion reached the file";
}

TEST_F(SettingsTest, UnsavedChangesNeverReachTheFile) {
    {
        // This store goes away with a change pending, which shows that its destructor doesn't
        // save.
        SettingsStore store(File());
        store.SetInt("saved", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("unsaved", 2);
    }
    SettingsStore again(File());
    EXPECT_EQ(again.GetInt("saved"), 1);
    EXPECT_FALSE(again.HasKey("unsaved"));
}

TEST_F(SettingsTest, MissingFileIsAnEmptyStoreAndSaveCreatesTheFolder) {
    std::string deep = tmp / "not/yet/there/settings.json";
    // Made before the store so that it catches errors from loading. A missing file is a normal
    // first start and must log none.
    ErrorLog errors;
    SettingsStore store(deep);
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_FALSE(FileUtil::Exists(deep)) << "reading must not create anything";
    store.SetInt("x", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(deep).GetInt("x"), 4);
    EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(SettingsTest, StrayTempFileFromACrashLeavesTheOldFileInForce) {
    {
        SettingsStore store(File());
        store.SetInt("level", 3);
        ASSERT_TRUE(store.Save());
    }
    // A crash after the temp write and before the rename leaves a partial temp file behind.
    std::string stray = FileUtil::TempPrefix(File()) + "12345-0";
    // The text breaks off inside the value for "level", so a store that picked up this file could
    // not answer 3.
    WriteRaw(stray, "{\"version\":1,\"values\":{\"level\":{\"int\":");
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("level"), 3);
    store.SetInt("level", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(File()).GetInt("level"), 4);
    EXPECT_TRUE(FileUtil::Exists(stray)) << "a stray file is not ours to judge; the save did not trip on it";
}

TEST_F(SettingsTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The binary case passes its length because its first byte is zero, and a plain C string would
    // end there. The last two cases are valid JSON of the wrong shape, and they count as corrupt
    // just the same.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", "{\"version\":1,\"values\":{\"a\":{\"int\":"},
        {"binary", std::string("\0\xff\xfe garbage", 12)},
        {"wrong shape", "[1,2,3]"},
        {"values not an object", "{\"version\":1,\"values\":3}"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // The file set aside in the round before would otherwise spoil the count of one below.
        for (const auto& f : FilesBesideSettings()) FileUtil::DeleteFile(tmp / f);
        WriteRaw(File(), content);
        ErrorLog errors;
        SettingsStore store(File());
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_EQ(errors.Lines().size(), 1u);
        EXPECT_NE(errors.Lines()[0].find("corrupt"), std::string::npos) << errors.Lines()[0];

        auto files = FilesBesideSettings();
        // One file in all means the bad one was renamed, not copied: no settings.json is left
        // beside it.
        ASSERT_EQ(files.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests for a prefix; the rest
        // of the name is left open.
        EXPECT_EQ(files[0].rfind("settings.json.corrupt-", 0), 0u) << files[0];
        EXPECT_EQ(FileUtil::ReadText(tmp / files[0]).value(), content) << "kept byte for byte";

        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore(File()).GetInt("a"), 1);
    }
}

// The file is read whole at start-up, so one past the cap is set aside unread, and a store
// that would write one past the cap keeps the old file.
TEST_F(SettingsTest, FilesPastTheSizeCapAreNeitherReadNorWritten) {
    // The padding alone fills the cap, so the JSON around it pushes the file over. As the text is
    // otherwise valid, its size is the one reason to refuse it.
    std::string padding(SettingsStore::MaxFileBytes, 'x');
    const std::string content =
        "{\"version\":1,\"values\":{\"a\":{\"int\":1},\"pad\":{\"string\":\"" + padding + "\"}}}";
    WriteRaw(File(), content);
    {
        // Lives only in this block, so the error counted after the failed save below can't be
        // mixed up with this one.
        ErrorLog errors;
        SettingsStore store(File());
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_EQ(errors.Lines().size(), 1u);
        EXPECT_NE(errors.Lines()[0].find("larger than"), std::string::npos) << errors.Lines()[0];
        auto files = FilesBesideSettings();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].rfind("settings.json.corrupt-", 0), 0u) << files[0];
    }
    // The oversized file has been moved away, so this store starts empty and its first save fits.
    SettingsStore store(File());
    store.SetInt("a", 2);
    ASSERT_TRUE(store.Save());
    // Accepted in memory; the limit takes effect when Save refuses to write the result.
    store.SetString("pad", padding);
    ErrorLog errors;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(errors.Lines().size(), 1u);
    EXPECT_EQ(SettingsStore(File()).GetInt("a"), 2) << "the last file that fits stays";
    EXPECT_FALSE(SettingsStore(File()).HasKey("pad"));
}

TEST_F(SettingsTest, TwoCorruptFilesInOneSecondAreBothKept) {
    ErrorLog errors;
    WriteRaw(File(), "bad one");
    SettingsStore first(File());
    WriteRaw(File(), "bad two");
    // The first bad file has already been set aside when this one follows, so a name made from the
    // time in seconds alone could clash and cost one of them.
    SettingsStore second(File());
    auto files = FilesBesideSettings();
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::string> contents = {FileUtil::ReadText(tmp / files[0]).value(),
                                         FileUtil::ReadText(tmp / files[1]).value()};
    // The listing is sorted by file name, which need not match the order in which the files were
    // written.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"bad one", "bad two"}));
}

TEST_F(SettingsTest, UnreadableEntriesAreDroppedAndTheRestKept) {
    // Each bad entry fails in its own way: 99999999999 is beyond the int maximum of 2147483647,
    // "bool" is not a known kind, "many" is no number, and a bare 5 lacks the object that names
    // its kind.
    WriteRaw(File(), R"({"version":1,"values":{
        "good":{"int":2},
        "huge":{"int":99999999999},
        "wrongtag":{"bool":true},
        "badfloat":{"float":"many"},
        "notobject":5,
        "s":{"string":"ok"}}})");
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("good"), 2);
    EXPECT_EQ(store.GetString("s"), "ok");
    for (const char* key : {"huge", "wrongtag", "badfloat", "notobject"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(FileUtil::Exists(File())) << "a readable file is not set aside";
}

TEST_F(SettingsTest, StaticApiUsesTheSettingsFileOfTheDataFolder) {
    // Set before UseFolder(""), which makes the static calls follow the data folder. The folder
    // doesn't exist yet, so Save has to create it.
    engine::DataFolders::SetPersistentDataPath(tmp / "data");
    Settings::UseFolder("");
    Settings::SetInt("NumberOfDeviceSessions", 3);
    Settings::SetFloat("volume", 0.25f);
    Settings::SetString("UserEmailKey", "kid@example.org");
    EXPECT_TRUE(Settings::HasKey("volume"));
    ASSERT_TRUE(Settings::Save());
    EXPECT_TRUE(FileUtil::IsFile(tmp / "data/settings.json"));

    Settings::UseFolder("");  // a fresh store reads the file again
    EXPECT_EQ(Settings::GetInt("NumberOfDeviceSessions"), 3);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("UserEmailKey"), "kid@example.org");
    Settings::DeleteKey("volume");
    EXPECT_FALSE(Settings::HasKey("volume"));
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("UserEmailKey"));

    // A named folder takes precedence over the data folder, which is still set to tmp/data here.
    Settings::UseFolder(tmp / "other");
    EXPECT_EQ(Settings::Store()->FilePath(), tmp / "other/settings.json");
}

TEST_F(SettingsTest, WorkersMayReadWhileTheMainThreadWritesAndSaves) {
    Settings::UseFolder(tmp.Path());
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                int v = Settings::GetInt("counter", 0);
                // The default and the written values, 0 to 199, are all non-negative, so a
                // negative number could only come from a broken read.
                EXPECT_GE(v, 0);
                // The answer doesn't matter; the call is there to look up a key while its string
                // is being replaced by longer ones.
                Settings::HasKey("text");
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        Settings::SetInt("counter", i);
        Settings::SetString("text", std::string(static_cast<size_t>(i), 'x'));
        // Saves at 0, 50, 100 and 150, so that writing the file also overlaps with the readers.
        if (i % 50 == 0) {
            EXPECT_TRUE(Settings::Save());
        }
    }
    stop = true;
    // The readers use the local stop flag and the shared store, so they must end before this test
    // returns and TearDown changes the folder.
    for (auto& t : readers) t.join();
    // The last save in the loop held 150, so this one is needed for the file to reach 199.
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(SettingsStore(File()).GetInt("counter"), 199);
}
