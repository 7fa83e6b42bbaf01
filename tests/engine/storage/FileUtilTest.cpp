/*
 * Exercises FileUtil and MappedFile against real files in a scratch folder made anew for each
 * test. Failure is reported through return values: an empty optional for reads, false for writes
 * and renames, -1 for a size, an empty list for a missing folder. Atomic writes are checked both
 * for their content and for what they leave in the folder, since a leftover temp file would show
 * up in the listing. The mapped file tests use FileUtil to prepare their input.
 */
#include "engine/storage/FileUtil.h"
#include "engine/storage/MappedFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/engine/storage/TempFolder.h"

using engine::FileUtil;

namespace {

// Writes without FileUtil, so a test's starting file doesn't depend on the code being tested.
// Binary mode keeps the bytes as given, and the stream closes on return, so the file is complete
// by then.
void WriteRaw(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace

TEST(FileUtil, WritesAndReadsBytesIncludingZeros) {
    testutil::TempFolder tmp;
    // Zeros would cut the data short if it were handled as a C string, and 10 and 13 are the
    // line-end bytes that a text mode could alter.
    std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 10, 13};
    ASSERT_TRUE(FileUtil::WriteAtomic(tmp / "a.bin", bytes));
    auto back = FileUtil::ReadBytes(tmp / "a.bin");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bytes);
    EXPECT_EQ(FileUtil::FileSize(tmp / "a.bin"), 7);

    ASSERT_TRUE(FileUtil::WriteTextAtomic(tmp / "empty.txt", ""));
    auto empty = FileUtil::ReadText(tmp / "empty.txt");
    // An empty file must be told apart from a failed read, so the optional holds a value and that
    // value is empty.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(FileUtil, MissingPathsFailWithoutThrowing) {
    testutil::TempFolder tmp;
    std::string missing = tmp / "nope/deeper/file.txt";
    EXPECT_FALSE(FileUtil::ReadBytes(missing).has_value());
    EXPECT_FALSE(FileUtil::ReadText(missing).has_value());
    EXPECT_FALSE(FileUtil::ReadText(tmp.Path()).has_value()) << "a folder is not a file";
    EXPECT_FALSE(FileUtil::Exists(missing));
    EXPECT_EQ(FileUtil::FileSize(missing), -1);
    EXPECT_FALSE(FileUtil::WriteTextAtomic(missing, "x")) << "the folder must exist";
    EXPECT_TRUE(FileUtil::List(tmp / "nope").empty());
    EXPECT_TRUE(FileUtil::DeleteFile(missing)) << "a missing file is already gone";
    EXPECT_TRUE(FileUtil::DeleteDirectory(tmp / "nope"));
    EXPECT_FALSE(FileUtil::Rename(missing, tmp / "other"));
    EXPECT_EQ(FileUtil::List(tmp.Path()), std::vector<std::string>{}) << "a failed write leaves no temp file";
}

TEST(FileUtil, ReadsPastTheirCapGiveNothing) {
    testutil::TempFolder tmp;
    WriteRaw(tmp / "ten.bin", "0123456789");
    // The cap is inclusive: ten bytes pass with a cap of 10. With 9 the read gives nothing at all,
    // not the first nine bytes.
    EXPECT_TRUE(FileUtil::ReadBytes(tmp / "ten.bin", 10).has_value());
    EXPECT_EQ(FileUtil::ReadText(tmp / "ten.bin", 10).value(), "0123456789");
    EXPECT_FALSE(FileUtil::ReadBytes(tmp / "ten.bin", 9).has_value());
    EXPECT_FALSE(FileUtil::ReadText(tmp / "ten.bin", 9).has_value());
}

TEST(FileUtil, AtomicWriteReplacesAndLeavesNoTempFile) {
    testutil::TempFolder tmp;
    std::string path = tmp / "s.json";
    // Longer than its replacement, so writing over it in place without cutting it would leave a
    // visible tail.
    WriteRaw(path, "old content that is longer");
    ASSERT_TRUE(FileUtil::WriteTextAtomic(path, "new"));
    EXPECT_EQ(FileUtil::ReadText(path).value(), "new");
    EXPECT_EQ(FileUtil::List(tmp.Path()), std::vector<std::string>{"s.json"});
}

TEST(FileUtil, ConcurrentAtomicWritersNeverTearTheFile) {
    testutil::TempFolder tmp;
    std::string path = tmp / "shared.txt";
    // Different letters and lengths, so a mix of the two or a part of either equals neither
    // string.
    const std::string a(50000, 'a'), b(70000, 'b');
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        // The index is captured by value because the loop changes it while the threads run. The
        // strings and the path outlive the threads, which are joined below, so references do for
        // them.
        writers.emplace_back([&, w] {
            for (int i = 0; i < 10; ++i) FileUtil::WriteTextAtomic(path, w % 2 ? a : b);
        });
    }
    for (int i = 0; i < 40; ++i) {
        auto text = FileUtil::ReadText(path);
        // Until the first writer has finished there may be no file yet, so a failed read is
        // accepted here.
        if (text) {
            EXPECT_TRUE(*text == a || *text == b) << "torn read of " << text->size() << " bytes";
        }
    }
    // Must come before the listing, as a writer still at work could have its temp file in the
    // folder.
    for (auto& t : writers) t.join();
    EXPECT_EQ(FileUtil::List(tmp.Path()), std::vector<std::string>{"shared.txt"});
}

TEST(FileUtil, DirectoriesCreateListAndDelete) {
    testutil::TempFolder tmp;
    std::string deep = tmp / "x/y/z";
    ASSERT_TRUE(FileUtil::CreateDirectories(deep));
    EXPECT_TRUE(FileUtil::CreateDirectories(deep)) << "existing folder is fine";
    EXPECT_TRUE(FileUtil::IsDirectory(deep));
    WriteRaw(deep + "/f2", "2");
    WriteRaw(deep + "/f1", "1");
    ASSERT_TRUE(FileUtil::CreateDirectories(deep + "/sub"));
    // Names come back without their folder and in sorted order, although f2 was written first;
    // subfolders are listed too.
    EXPECT_EQ(FileUtil::List(deep), (std::vector<std::string>{"f1", "f2", "sub"}));
    EXPECT_TRUE(FileUtil::IsFile(deep + "/f1"));

    EXPECT_FALSE(FileUtil::DeleteFile(deep)) << "DeleteFile leaves folders alone";
    EXPECT_FALSE(FileUtil::DeleteDirectory(deep + "/f1")) << "DeleteDirectory leaves files alone";
    EXPECT_TRUE(FileUtil::DeleteFile(deep + "/f1"));
    EXPECT_FALSE(FileUtil::Exists(deep + "/f1"));

    ASSERT_TRUE(FileUtil::Rename(deep + "/f2", tmp / "moved"));
    EXPECT_EQ(FileUtil::ReadText(tmp / "moved").value(), "2");

    // Removes the whole tree: x still holds y/z/sub at this point.
    EXPECT_TRUE(FileUtil::DeleteDirectory(tmp / "x"));
    EXPECT_FALSE(FileUtil::Exists(tmp / "x"));
    EXPECT_FALSE(FileUtil::CreateDirectories(tmp / "moved/sub")) << "a file is in the way";
}

// A mapped file shows the file's bytes as they are on disk, for as long as it lives; a missing
// file or a folder is not open, an empty file is open with no bytes.
TEST(MappedFile, ShowsAWholeFileAndRefusesWhatIsNotOne) {
    testutil::TempFolder tmp;
    std::vector<std::uint8_t> bytes(70000);
    // The cast keeps the low byte, so i = 37 gives 259 - 256 = 3. The bytes vary along the file,
    // which makes a shifted view show up.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 7);
    ASSERT_TRUE(FileUtil::WriteAtomic(tmp / "world.dat", bytes));
    ASSERT_TRUE(FileUtil::WriteTextAtomic(tmp / "empty.dat", ""));
    ASSERT_TRUE(FileUtil::CreateDirectories(tmp / "folder"));
    {
        engine::MappedFile file(tmp / "world.dat");
        ASSERT_TRUE(file.IsOpen());
        // With both end iterators given, std::equal compares lengths too, so extra or lacking
        // bytes fail as well.
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), file.Bytes().begin(), file.Bytes().end()));
    }
    struct Case {
        const char* what;
        std::string path;
        bool open;
    };
    // Bytes() is empty in all three cases, so IsOpen() is what tells an empty file from one that
    // couldn't be mapped.
    for (const Case& c : {Case{"empty", tmp / "empty.dat", true}, Case{"missing", tmp / "none.dat", false},
                          Case{"a folder", tmp / "folder", false}}) {
        engine::MappedFile file(c.path);
        EXPECT_EQ(file.IsOpen(), c.open) << c.what;
        EXPECT_TRUE(file.Bytes().empty()) << c.what;
    }
}
