/*
 * Runs HTTPDownloader against the loopback server and checks the state, status, checksum and files
 * it ends with. Bytes go from the server through a worker thread into a part file or a memory
 * buffer, while a routine on the manager follows the run as the test steps frames. Faults are
 * queued on the server before the request they should meet. A finished file download leaves the
 * target and no part file, a failed one leaves neither, and a pause keeps the part file for
 * Resume.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DownloadTestSupport.h"
#include "assets/download/HTTPDownloader.h"
#include "engine/net/Reachability.h"

using namespace std::chrono_literals;
using vg::HTTPDownloader;
using State = vg::AssetRequest::State;

namespace {

class HTTPDownloaderTest : public dltest::ServerFixture {
protected:
    // The routine writes here through a pointer, so an instance has to outlive the routine that
    // fills it.
    struct Observed {
        std::vector<float> progress;
        std::vector<std::int64_t> totals;
        bool ended = false;
    };

    // Runs the download routine on the manager until it ends.
    void Run(const std::shared_ptr<HTTPDownloader>& downloader, Observed& seen) {
        // Lets one Observed serve several runs: a flag left from the last run would end the wait
        // below at once. The recorded values are not cleared and add up.
        seen.ended = false;
        // The parameters live in the coroutine frame, so the shared pointer keeps the downloader
        // alive until the routine is done.
        auto body = [](std::shared_ptr<HTTPDownloader> d, Observed* out) -> engine::Routine {
            auto download = HTTPDownloader::Download(
                d,
                [out](float p, std::int64_t, std::int64_t total) {
                    out->progress.push_back(p);
                    out->totals.push_back(total);
                },
                1);
            co_await std::move(download);
            out->ended = true;
        };
        manager->StartRoutine(body(downloader, &seen));
        ASSERT_TRUE(StepUntil([&] { return seen.ended; }));
    }

    // The name serves both as the last part of the URL and as the local target, so the file has to
    // be served under bundles/ with that name.
    std::shared_ptr<HTTPDownloader> FileDownloader(const std::string& name, int timeoutMs = 3000) {
        auto d = HTTPDownloader::Create(Url("bundles/" + name), Local(name), 4096);
        d->_timeout = timeoutMs;
        return d;
    }
};

}  // namespace

TEST_F(HTTPDownloaderTest, AFileDownloadEndsWithTheWholeFileAndItsChecksum) {
    const std::string body = dltest::Content(10000);
    Serve("bundles/theme-0-common_v1", body);
    auto d = FileDownloader("theme-0-common_v1");
    Observed seen;
    Run(d, seen);
    EXPECT_EQ(d->DownloadState(), State::Successful);
    EXPECT_EQ(d->BytesRead(), 10000);
    EXPECT_EQ(d->Progress(), 1.0f);
    EXPECT_EQ(d->Crc(), dltest::CrcOf(body));
    EXPECT_EQ(d->DownloadHttpStatusCode(), 200);
    EXPECT_TRUE(dltest::FileHolds(Local("theme-0-common_v1"), body));
    EXPECT_FALSE(engine::FileUtil::Exists(d->PartFilePath()));
    EXPECT_TRUE(d->Bytes().empty()) << "file mode keeps no body in memory";
}

TEST_F(HTTPDownloaderTest, EveryFaultEndsInAFinalStateWithAFileThatChecksOrNoFile) {
    const std::string body = dltest::Content(30000);
    Serve("bundles/b", body);
    struct Case {
        const char* name;
        std::string path;
        vg::ServerFault fault;
        State state;
        long status;
    };
    // The status stays what the server sent even when the body fails, so a cut transfer is Failed
    // with 200. The extraLength case announces 30500 bytes for a body of 30000. Without a length
    // the body comes in 8 pieces, and a cut at 9000 must still be noticed. The slow case waits 30
    // ms and then 5 ms between its 6 pieces, far below the 400 ms timeout.
    const std::vector<Case> cases = {
        {"plain", "b", {}, State::Successful, 200},
        {"not found", "missing", {}, State::Failed, 404},
        {"server error", "b", {.status = 500}, State::Failed, 500},
        {"204 carries no file", "b", {.status = 204}, State::Failed, 204},
        {"203 is not a download answer", "b", {.status = 203, .body = body}, State::Failed, 203},
        {"cut mid-body", "b", {.cutAfterBytes = 12000}, State::Failed, 200},
        {"announced length too long", "b", {.extraLength = 500}, State::Failed, 200},
        {"no length",
         "b",
         {.noContentLength = true, .pieceBytes = 4000, .pieceDelay = 2ms},
         State::Successful,
         200},
        {"no length, cut", "b", {.cutAfterBytes = 9000, .noContentLength = true}, State::Failed, 200},
        {"hang before the answer", "b", {.hang = true}, State::Failed, 200},
        {"hang mid-body", "b", {.hangAfterBytes = 8000}, State::Failed, 200},
        {"slow but steady",
         "b",
         {.delay = 30ms, .pieceBytes = 5000, .pieceDelay = 5ms},
         State::Successful,
         200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fault is used up by one request, so it is added anew for the case at hand; the plain
        // case adds one that changes nothing.
        server.AddFault("/bundles/" + c.path, c.fault);
        auto d = HTTPDownloader::Create(Url("bundles/" + c.path), Local("out"), 4096);
        // Ends the hanging cases quickly and still leaves room for the pauses of the slow one.
        d->_timeout = 400;
        Observed seen;
        Run(d, seen);
        EXPECT_EQ(d->DownloadState(), c.state);
        EXPECT_EQ(d->DownloadHttpStatusCode(), c.status);
        EXPECT_FALSE(engine::FileUtil::Exists(d->PartFilePath()));
        for (float p : seen.progress) EXPECT_TRUE(p >= 0 && p <= 1) << p;
        if (c.state == State::Successful) {
            EXPECT_EQ(d->DownloadError(), HTTPDownloader::Error::None);
            EXPECT_TRUE(dltest::FileHolds(Local("out"), body));
            EXPECT_EQ(d->Crc(), dltest::CrcOf(body));
        } else {
            // The error does not tell these faults apart; the HTTP status and the state do that.
            EXPECT_EQ(d->DownloadError(), HTTPDownloader::Error::Other);
            EXPECT_FALSE(engine::FileUtil::Exists(Local("out")));
        }
        // All cases share this target, so a file left by a success would break the check for no
        // file in the next failure.
        engine::FileUtil::DeleteFile(Local("out"));
    }
}

TEST_F(HTTPDownloaderTest, WithoutALengthProgressStaysUnknownUntilTheEnd) {
    const std::string body = dltest::Content(40000);
    Serve("bundles/b", body);
    // Ten pieces of 4000 bytes, 3 ms apart, keep the transfer going over several frames, so there
    // are progress reports before the last one.
    server.AddFault("/bundles/b", {.noContentLength = true, .pieceBytes = 4000, .pieceDelay = 3ms});
    auto d = FileDownloader("b");
    Observed seen;
    Run(d, seen);
    ASSERT_EQ(d->DownloadState(), State::Successful);
    EXPECT_FALSE(d->IsLengthKnown());
    EXPECT_EQ(d->TotalBytes(), 0);
    ASSERT_GE(seen.progress.size(), 2u);
    // Stops short of the last report, which alone jumps to 1. Writing i + 1 < size avoids the wrap
    // of size - 1 on an empty vector.
    for (std::size_t i = 0; i + 1 < seen.progress.size(); ++i) EXPECT_EQ(seen.progress[i], 0.0f);
    EXPECT_EQ(seen.progress.back(), 1.0f);
    for (auto total : seen.totals) EXPECT_EQ(total, 0);
}

TEST_F(HTTPDownloaderTest, WithoutNetworkTheRunFailsAtOnceAndSendsNothing) {
    Serve("bundles/b", "x");
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    auto d = FileDownloader("b");
    Observed seen;
    manager->StartRoutine([](std::shared_ptr<HTTPDownloader> dl, Observed* out) -> engine::Routine {
        auto download = HTTPDownloader::Download(dl, {}, 1);
        co_await std::move(download);
        out->ended = true;
    }(d, &seen));
    // StartRoutine has already run the routine to its first suspension or its end, so no frame is
    // stepped. The override is shared by the whole process and is lifted before the checks.
    engine::Reachability::SetOverride(std::nullopt);
    EXPECT_TRUE(seen.ended) << "ends in the routine's first step";
    EXPECT_EQ(d->DownloadState(), State::Failed);
    EXPECT_EQ(d->DownloadError(), HTTPDownloader::Error::NoInternet);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HTTPDownloaderTest, MemoryModeKeepsTheBodyAndHonoursItsCap) {
    const std::string body = dltest::Content(3000);
    Serve("manifest.json", body);
    auto d = HTTPDownloader::Create(Url("manifest.json"));
    Observed seen;
    Run(d, seen);
    ASSERT_EQ(d->DownloadState(), State::Successful);
    EXPECT_EQ(std::string(d->Bytes().begin(), d->Bytes().end()), body);
    EXPECT_EQ(d->Crc(), dltest::CrcOf(body));

    auto capped = HTTPDownloader::Create(Url("manifest.json"));
    // One byte less than the 3000 byte body, so the very last byte breaks the cap. The bytes
    // already received are then dropped, not handed out as a partial body.
    capped->_maxBytes = 2999;
    Run(capped, seen);
    EXPECT_EQ(capped->DownloadState(), State::Failed);
    EXPECT_TRUE(capped->Bytes().empty());
}

// Pauses a throttled transfer once some bytes are in, then resumes it against the next answer.
class ResumeTest : public HTTPDownloaderTest {
protected:
    static constexpr std::size_t kSize = 60000;

    // Starts a download whose answer stalls part way, and pauses it there.
    std::shared_ptr<HTTPDownloader> StartAndPause(Observed& seen) {
        // The server sends 6000 of the 60000 bytes and then stalls, which gives the pause a fixed
        // place. The pause has to come before the 3000 ms timeout of FileDownloader turns the
        // stall into a failure.
        server.AddFault("/bundles/r", {.hangAfterBytes = 6000});
        auto d = FileDownloader("r");
        manager->StartRoutine([](std::shared_ptr<HTTPDownloader> dl, Observed* out) -> engine::Routine {
            auto download = HTTPDownloader::Download(dl, {}, 1);
            co_await std::move(download);
            out->ended = true;
        }(d, &seen));
        EXPECT_TRUE(StepUntil([&] { return d->BytesRead() == 6000; }));
        d->Pause();
        // The state changes inside Pause itself, with no frame stepped in between.
        EXPECT_EQ(d->DownloadState(), State::Paused);
        EXPECT_TRUE(StepUntil([&] { return seen.ended; })) << "the watching routine ends at the pause";
        return d;
    }

    void ResumeToEnd(const std::shared_ptr<HTTPDownloader>& d) {
        ASSERT_TRUE(d->Resume());
        // The first routine ended at the pause and nothing watches the resumed run, so its state
        // is polled. Ready means still transferring here; success and failure both end the wait.
        ASSERT_TRUE(StepUntil([&] { return d->DownloadState() != State::Ready; }));
    }
};

TEST_F(ResumeTest, AResumedRunEndsWithTheRightFileWhateverTheServerAnswers) {
    const std::string original = dltest::Content(kSize, 1);
    const std::string changed = dltest::Content(kSize, 2);
    struct Case {
        const char* name;
        std::vector<vg::ServerFault> faults;  // for the requests after the pause
        std::string expected;
        std::vector<std::string> ranges;  // the Range header of every request after the pause
    };
    // N stands for the byte count at the pause, so with 6000 bytes in, the header is bytes=6000-.
    // A 206 of the same file adds the other 54000 bytes. In the last case the 206 carries bytes of
    // the changed file; appending them would mix two files of equal length, so a second request
    // without a range fetches everything.
    const std::vector<Case> cases = {
        {"206 of the same file is appended", {}, original, {"bytes=N-"}},
        {"200 to the range restarts the part file", {{.ignoreRange = true}}, original, {"bytes=N-"}},
        {"file changed, If-Range honoured: 200 of the new file", {{.body = changed}}, changed, {"bytes=N-"}},
        {"file changed, If-Range ignored: the 206 is refused and the file fetched again",
         {{.ignoreIfRange = true, .body = changed}, {.body = changed}},
         changed,
         {"bytes=N-", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearFaults();
        Serve("bundles/r", original);
        engine::FileUtil::DeleteFile(Local("r"));
        Observed seen;
        auto d = StartAndPause(seen);
        const std::int64_t at = d->BytesRead();
        ASSERT_GT(at, 0);
        ASSERT_LT(at, static_cast<std::int64_t>(kSize));
        ASSERT_TRUE(engine::FileUtil::Exists(d->PartFilePath())) << "a pause keeps the part file";
        EXPECT_FALSE(engine::FileUtil::Exists(Local("r")));

        server.ClearFaults();
        // Forgets the request made before the pause, so the list compared below starts with the
        // resume.
        server.ClearRequests();
        for (const auto& f : c.faults) server.AddFault("/bundles/r", f);
        ResumeToEnd(d);

        EXPECT_EQ(d->DownloadState(), State::Successful);
        EXPECT_TRUE(dltest::FileHolds(Local("r"), c.expected)) << "no bytes of the first run stay in front";
        EXPECT_EQ(d->Crc(), dltest::CrcOf(c.expected)) << "the checksum covers the whole file";
        // The count covers the whole file: bytes from before the pause are included when appended
        // to, and not counted twice after a restart.
        EXPECT_EQ(d->BytesRead(), static_cast<std::int64_t>(kSize));
        EXPECT_FALSE(engine::FileUtil::Exists(d->PartFilePath()));
        const auto requests = server.Requests();
        // Has to hold before the loop and the If-Range check index into both lists.
        ASSERT_EQ(requests.size(), c.ranges.size());
        for (std::size_t i = 0; i < requests.size(); ++i) {
            std::string want = c.ranges[i];
            if (auto n = want.find('N'); n != std::string::npos) want.replace(n, 1, std::to_string(at));
            EXPECT_EQ(requests[i].Header("Range"), want) << i;
        }
        // The tag is that of the file the first run began, even where the server now holds
        // another, which is how the server can notice the change.
        EXPECT_EQ(requests[0].Header("If-Range"), vg::AssetFileRoutes::ETagOf(original));
    }
}

TEST_F(ResumeTest, AResumeThatIsCutOrCancelledLeavesNoFile) {
    Serve("bundles/r", dltest::Content(kSize));
    {
        Observed seen;
        auto d = StartAndPause(seen);
        server.ClearFaults();
        // Unlike a pause, a cut after resuming is final and takes the part file with it.
        server.AddFault("/bundles/r", {.cutAfterBytes = 5000});
        ResumeToEnd(d);
        EXPECT_EQ(d->DownloadState(), State::Failed);
        EXPECT_FALSE(engine::FileUtil::Exists(d->PartFilePath()));
        EXPECT_FALSE(engine::FileUtil::Exists(Local("r")));
    }
    {
        // Cancelled while paused: no worker is left to clean up, so the cancel does.
        Observed seen;
        auto d = StartAndPause(seen);
        d->Cancel();
        EXPECT_EQ(d->DownloadState(), State::Failed);
        EXPECT_FALSE(d->Resume());
        // The part file may outlast the Cancel call for a moment, so its removal is awaited, and
        // without stepping frames.
        ASSERT_TRUE(WaitFor([&] { return !engine::FileUtil::Exists(d->PartFilePath()); }));
        EXPECT_FALSE(engine::FileUtil::Exists(Local("r")));
    }
    {
        // After a cut the file is fetched whole again by a new run: nothing stale is appended.
        server.ClearFaults();
        server.AddFault("/bundles/r", {.cutAfterBytes = 20000});
        auto d = FileDownloader("r");
        Observed seen;
        Run(d, seen);
        EXPECT_EQ(d->DownloadState(), State::Failed);
        // The same downloader runs again after its failure. The cut was used up by the first
        // request, so this one gets the full 60000 bytes, and the missing Range header shows that
        // the first 20000 were not reused.
        Run(d, seen);
        EXPECT_EQ(d->DownloadState(), State::Successful);
        EXPECT_TRUE(dltest::FileHolds(Local("r"), dltest::Content(kSize)));
        EXPECT_EQ(server.Requests().back().Header("Range"), "");
    }
}

TEST_F(ResumeTest, CancellingDuringTheTransferEndsFailedAndRemovesThePartFile) {
    Serve("bundles/r", dltest::Content(kSize));
    server.AddFault("/bundles/r", {.hangAfterBytes = 4000});
    auto d = FileDownloader("r");
    Observed seen;
    manager->StartRoutine([](std::shared_ptr<HTTPDownloader> dl, Observed* out) -> engine::Routine {
        auto download = HTTPDownloader::Download(dl, {}, 1);
        co_await std::move(download);
        out->ended = true;
    }(d, &seen));
    ASSERT_TRUE(StepUntil([&] { return d->BytesRead() == 4000; }));
    d->Cancel();
    ASSERT_TRUE(StepUntil([&] { return seen.ended; }));
    EXPECT_EQ(d->DownloadState(), State::Failed);
    // A cancel is reported with the same error as a server fault, so callers cannot tell them
    // apart by it.
    EXPECT_EQ(d->DownloadError(), HTTPDownloader::Error::Other);
    ASSERT_TRUE(WaitFor([&] { return !engine::FileUtil::Exists(d->PartFilePath()); }));
    EXPECT_FALSE(engine::FileUtil::Exists(Local("r")));
}

TEST_F(ResumeTest, PauseSignalsTheWorkerAndNeverWaitsForIt) {
    // Small enough to fit in the pipe's buffer on Linux, as nothing in this test reads from the
    // pipe.
    Serve("bundles/r", dltest::Content(1000));
    auto d = FileDownloader("r");
    // The part file is a pipe with no reader: the worker blocks opening it until the test opens
    // the other end. A pause that waited for the worker would never return.
    ASSERT_EQ(::mkfifo(d->PartFilePath().c_str(), 0600), 0);
    d->Download();
    // The 200 shows that the server has answered and the worker is on its way to the part file; a
    // pause before that would miss the blocked open.
    ASSERT_TRUE(WaitFor([&] { return !server.Requests().empty() && server.Requests()[0].status == 200; }));
    // Gives the worker the moment it needs to reach the pipe; nothing is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    d->Pause();
    EXPECT_EQ(d->DownloadState(), State::Paused);

    // Reading and writing end at once: the worker's open goes through whenever it comes.
    const int pipe = ::open(d->PartFilePath().c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    // Has to come before the close: while the test holds its end, the worker's open can return and
    // the join can finish. Closing first could leave the worker waiting for a reader again.
    d.reset();  // joins the worker
    ::close(pipe);
    // The downloader is gone, so the part file's path is built by hand: the target with .download
    // added.
    std::filesystem::remove(Local("r") + ".download");
}
