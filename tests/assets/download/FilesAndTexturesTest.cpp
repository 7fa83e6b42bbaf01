/*
 * Checks the helpers around downloads: file names and paths, the archives of HTML games, texture
 * reads through the request queue, and the manager's text file and timer calls. The plain helpers
 * need no more than a scratch folder; the rest run on a live runtime and move forward as the test
 * steps frames. The persistent data path is shared by the whole process, so the fixtures that
 * change it restore the default on teardown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DownloadTestSupport.h"
#include "assets/download/FileHelper.h"
#include "assets/download/HtmlFileHelper.h"
#include "assets/download/ReadTextureRequest.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Texture2D.h"

using State = vg::AssetRequest::State;
using vg::FileHelper;
using vg::HtmlFileHelper;

TEST(FileHelperTest, NamesAndExtensions) {
    struct Case {
        std::string in, extension, out;
    };
    // The last extension alone is swapped, so file.tar.gz becomes file.tar.bin. A leading dot does
    // not start an extension, and a name without one gives an empty result.
    for (const auto& c : std::vector<Case>{{"a/b/file.zip", ".json", "a/b/file.json"},
                                           {"file.tar.gz", ".bin", "file.tar.bin"},
                                           {".hidden", ".x", ""},
                                           {"noext", ".x", ""}})
        EXPECT_EQ(FileHelper::ReplaceExtension(c.in, c.extension), c.out) << c.in;

    // The query and fragment are dropped, but percent escapes stay encoded, the form
    // GetCRCFromFileName is given below. A URL without a path, or ending in a slash, has no file
    // name.
    for (const auto& [url, name] : std::vector<std::pair<std::string, std::string>>{
             {"http://host:80/games/Space%5B42%5D.zip?x=1#top", "Space%5B42%5D.zip"},
             {"https://host/bundles/theme-0-common_v3", "theme-0-common_v3"},
             {"https://host", ""},
             {"https://host/dir/", ""}})
        EXPECT_EQ(FileHelper::GetFileNameFromURL(url), name) << url;

    EXPECT_EQ(FileHelper::EncodeFileNameForUrl("theme-0_v1.x~"), "theme-0_v1.x~");
    // The slash is escaped too, so an encoded name stays one path segment, and a literal percent
    // sign becomes %25 so that decoding restores it.
    EXPECT_EQ(FileHelper::EncodeFileNameForUrl("a b/c?d#e%f+"), "a%20b%2Fc%3Fd%23e%25f%2B");
    EXPECT_EQ(FileHelper::EncodeFileNameForUrl("\xC3\xA9"), "%C3%A9");
}

TEST(FileHelperTest, DeletingADownloadFolderNeverFollowsSymbolicLinks) {
    dltest::TempFolder tmp;
    namespace fs = std::filesystem;
    const std::string keep = tmp / "elsewhere";
    dltest::WriteAll(keep + "/precious.txt", "keep me");
    const std::string folder = tmp / "downloads";
    dltest::WriteAll(folder + "/a.bin", "x");
    dltest::WriteAll(folder + "/sub/deeper/b.bin", "y");
    fs::create_directory_symlink(keep, folder + "/sub/link-to-folder");
    fs::create_symlink(keep + "/precious.txt", folder + "/link-to-file");
    // Without write permission on this folder an ordinary user cannot remove b.bin from it, so the
    // delete has to get past that to empty the tree.
    fs::permissions(folder + "/sub/deeper", fs::perms::owner_read | fs::perms::owner_exec);

    FileHelper::DeleteDirectory(folder);
    // symlink_status looks at the entry itself; a plain exists would follow a link and report a
    // dangling one as gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
    EXPECT_TRUE(dltest::FileHolds(keep + "/precious.txt", "keep me"));

    // A link given as the folder is removed as a link.
    fs::create_directory_symlink(keep, tmp / "linked");
    FileHelper::DeleteDirectory(tmp / "linked");
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp / "linked")));
    EXPECT_TRUE(dltest::FileHolds(keep + "/precious.txt", "keep me"));

    FileHelper::DeleteDirectory(tmp / "never-there");
}

TEST(FileHelperTest, ContentSizesAndRenames) {
    dltest::TempFolder tmp;
    dltest::WriteAll(tmp / "lines.txt", "one\r\ntwo");
    // Line endings inside the text are kept, and a newline follows the last line although the file
    // has none. The raw file is 3 + 2 + 3 = 8 bytes.
    EXPECT_EQ(FileHelper::GetFileContent(tmp / "lines.txt"), "one\r\ntwo\n");
    EXPECT_EQ(FileHelper::GetFileSizeInBytes(tmp / "lines.txt"), 8);
    EXPECT_EQ(FileHelper::GetFileSizeInBytes(tmp / "none"), -1);
    dltest::WriteAll(tmp / "target", "old");
    EXPECT_TRUE(FileHelper::RenameFile(tmp / "lines.txt", tmp / "target"));
    EXPECT_TRUE(dltest::FileHolds(tmp / "target", "one\r\ntwo"));
    FileHelper::DeleteFile(tmp / "target");
    FileHelper::DeleteFile(tmp / "target");
    EXPECT_FALSE(engine::FileUtil::Exists(tmp / "target"));
}

class HtmlFileHelperTest : public ::testing::Test {
protected:
    void SetUp() override { engine::DataFolders::SetPersistentDataPath(tmp / "data"); }
    void TearDown() override { engine::DataFolders::ResetToDefaults(); }
    dltest::TempFolder tmp;
};

TEST_F(HtmlFileHelperTest, ArchivePathsAndRefusedNames) {
    const std::string path = HtmlFileHelper::GetZipLocalPath("Space Race");
    EXPECT_EQ(path, tmp / "data" + "/html5_games/SpaceRace.zip");
    EXPECT_TRUE(engine::FileUtil::IsDirectory(HtmlFileHelper::LocalPath()));
    dltest::LogCapture log;
    for (const char* name : {"../escape", "a/b", "a\\b", "..", "x..y", ""}) {
        EXPECT_EQ(HtmlFileHelper::GetZipLocalPath(name), "") << name;
        EXPECT_FALSE(HtmlFileHelper::IsDownloaded(name)) << name;
    }
    // Six names, refused once by GetZipLocalPath and once by IsDownloaded, give 12 errors. Two
    // dots are refused even in the middle of a name, as in x..y.
    EXPECT_EQ(log.Count("[HtmlFileHelper] Refused game name", engine::LogType::Error), 12);
}

TEST_F(HtmlFileHelperTest, IsDownloadedTestsTheArchiveFile) {
    EXPECT_FALSE(HtmlFileHelper::IsDownloaded("Space Race"));
    const std::string path = HtmlFileHelper::GetZipLocalPath("Space Race");
    std::filesystem::create_directories(path);
    EXPECT_FALSE(HtmlFileHelper::IsDownloaded("Space Race")) << "a folder is not the archive";
    // The folder is empty, so a plain remove is enough, and it has to go before a file can take
    // the same path.
    std::filesystem::remove(path);
    dltest::WriteAll(path, "PK");
    EXPECT_TRUE(HtmlFileHelper::IsDownloaded("Space Race"));
}

TEST_F(HtmlFileHelperTest, TheChecksumInAFileName) {
    struct Case {
        std::string name;
        std::optional<std::int64_t> crc;
    };
    // The value between %5B and %5D has to fit 32 unsigned bits: 4294967295 passes and 4294967296
    // does not. A name without brackets is no error and gives 0, while empty, signed or
    // non-numeric text between them gives no value.
    const std::vector<Case> cases = {
        {"Game%5B42%5D.zip", 42},
        {"Game%5B4294967295%5D.zip", 4294967295ll},
        {"Game.zip", 0},
        {"Game%5B%5D.zip", std::nullopt},
        {"Game%5Babc%5D.zip", std::nullopt},
        {"Game%5B-5%5D.zip", std::nullopt},
        {"Game%5B4294967296%5D.zip", std::nullopt},
        {"Game%5B12%5Dx%5D.zip", std::nullopt},
    };
    for (const auto& c : cases) {
        dltest::LogCapture log;
        EXPECT_EQ(HtmlFileHelper::GetCRCFromFileName(c.name), c.crc) << c.name;
        // An optional holding 0 still counts as true, so Game.zip is expected to log nothing.
        EXPECT_EQ(log.Count("does not parse", engine::LogType::Error), c.crc ? 0 : 1) << c.name;
    }
}

namespace {

class ReadTextureTest : public dltest::ServerFixture {
protected:
    // Red encodes the column in steps of 40, which fits a byte up to a width of 7 (6 * 40 = 240).
    std::string WritePng(const std::string& name, int w, int h) {
        engine::Texture2D image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.SetPixel(x, y, {std::uint8_t(x * 40), std::uint8_t(y * 40), 7, 255});
        EXPECT_TRUE(engine::ImageWriter::WritePng(Local(name), image));
        return Local(name);
    }
};

}  // namespace

TEST_F(ReadTextureTest, EveryReadEndsInAStateAndFreesItsSlot) {
    dltest::WriteAll(Local("not-an-image.png"), "hello");
    struct Case {
        const char* name;
        std::string path;
        State state;
        int width, height;
    };
    const std::vector<Case> cases = {
        {"a square image", WritePng("square.png", 4, 4), State::Successful, 4, 4},
        {"one pixel high", WritePng("strip.png", 3, 1), State::Successful, 3, 1},
        {"one pixel", WritePng("dot.png", 1, 1), State::Successful, 1, 1},
        {"not an image", Local("not-an-image.png"), State::Failed, 0, 0},
        {"missing file", Local("missing.png"), State::Failed, 0, 0},
    };
    // With a single slot, a read that ended without giving its slot back would keep the next case
    // from starting.
    manager->ReadQueue()._requestExecutionLimit = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int successes = 0, failures = 0, finished = 0;
        std::shared_ptr<engine::Texture2D> delivered;
        auto r = vg::ReadTextureRequest::Create(
            c.path,
            [&](std::shared_ptr<engine::Texture2D> t) {
                ++successes;
                delivered = t;
            },
            [&] { ++failures; });
        r->OnFinished.push_back([&](vg::AssetRequest&) { ++finished; });
        manager->ReadQueue().Add(r);
        // The state and the slot are awaited together, since a finished request alone does not
        // show that the queue has let go of it.
        ASSERT_TRUE(
            StepUntil([&] { return r->IsComplete() && manager->ReadQueue().StartedCount() == 0; }, 50));
        EXPECT_EQ(r->CurrentState(), c.state);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(successes, c.state == State::Successful ? 1 : 0);
        EXPECT_EQ(failures, c.state == State::Failed ? 1 : 0);
        if (c.state == State::Successful) {
            ASSERT_TRUE(delivered);
            EXPECT_EQ(delivered, r->Texture);
            EXPECT_EQ(delivered->Width(), c.width);
            EXPECT_EQ(delivered->Height(), c.height);
            EXPECT_EQ(delivered->filter, engine::FilterMode::Bilinear);
            // The last column shows that the pixels came through at full width: 3 * 40 = 120 for
            // the square, 80 for the strip and 0 for the single pixel.
            EXPECT_EQ(delivered->GetPixel(c.width - 1, c.height - 1).r, std::uint8_t((c.width - 1) * 40));
        }
    }
}

TEST(ReadTextureConvertTest, ConvertToTextureDecodesOrWarns) {
    dltest::LogCapture log;
    const std::vector<std::uint8_t> junk = {1, 2, 3};
    EXPECT_EQ(vg::ReadTextureRequest::ConvertToTexture(junk), nullptr);
    EXPECT_EQ(log.Count("[LoadTextureRequest] Cant convert bytes to array: ", engine::LogType::Warning), 1);
}

class RequestManagerTest : public dltest::ServerFixture {};

TEST_F(RequestManagerTest, TextFilesAreReadAndWrittenWithWarningsOnFailure) {
    dltest::LogCapture log;
    EXPECT_EQ(manager->ReadTextFile(Local("missing.txt")), "");
    EXPECT_EQ(log.Count("Could not read the text file: " + Local("missing.txt"), engine::LogType::Warning),
              1);
    EXPECT_TRUE(manager->WriteTextFile(Local("t.txt"), "h\xC3\xA9llo"));
    EXPECT_TRUE(manager->WriteTextFile(Local("t.txt"), "second"));
    EXPECT_EQ(manager->ReadTextFile(Local("t.txt")), "second");
    // The write does not create missing parent folders, so it fails here and warns.
    EXPECT_FALSE(manager->WriteTextFile(Local("no-folder/t.txt"), "x"));
    EXPECT_EQ(log.Count("Could not write the text file: ", engine::LogType::Warning), 1);
}

TEST_F(RequestManagerTest, DownloadTextFileCallsExactlyOneCallback) {
    Serve("config.json", "{\"a\": 1}");
    Serve("big.txt", std::string(5000, 'x'));
    manager->_maxTextFileBytes = 4096;
    // The address belonged to a server that has just stopped, so the connection itself fails. The
    // URL is read while that server still runs.
    const std::string unreachable = [] {
        vg::LocalServer gone;
        EXPECT_TRUE(gone.Start(0));
        std::string url = gone.BaseUrl() + "/config.json";
        gone.Stop();
        return url;
    }();
    struct Case {
        const char* name;
        std::string url;
        std::optional<std::string> text;  // nothing: the failure callback
    };
    const std::vector<Case> cases = {
        {"a text", Url("config.json"), "{\"a\": 1}"},
        {"unreachable", unreachable, std::nullopt},
        {"not found", Url("none.json"), std::nullopt},
        {"over the size cap", Url("big.txt"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int successes = 0, failures = 0;
        std::string got;
        bool ended = false;
        // The lambda captures nothing because it is destroyed at the end of this statement, while
        // the routine goes on. Parameters are kept in the coroutine frame, and the pointers stay
        // valid since the loop waits for the end before these locals go away.
        manager->StartRoutine([](vg::AssetRequestManager* m, std::string url, int* s, int* f,
                                 std::string* out, bool* done) -> engine::Routine {
            auto download = m->DownloadTextFile(
                url,
                [s, out](const std::string& text) {
                    ++*s;
                    *out = text;
                },
                [f] { ++*f; });
            co_await std::move(download);
            *done = true;
        }(manager, c.url, &successes, &failures, &got, &ended));
        ASSERT_TRUE(StepUntil([&] { return ended; }));
        // Both counters are checked, so a callback that runs twice, or alongside the other one,
        // shows.
        EXPECT_EQ(successes, c.text ? 1 : 0);
        EXPECT_EQ(failures, c.text ? 0 : 1);
        if (c.text) {
            EXPECT_EQ(got, *c.text);
        }
    }
}

TEST_F(RequestManagerTest, WaitForCallsBackAfterTheTime) {
    bool called = false;
    manager->WaitFor(0.5f, [&] { called = true; });
    // Time here is frame time: 10 frames are about 0.17 s, short of the 0.5 s asked for, and 50
    // frames are about 0.83 s.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(called);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_TRUE(called);
}
