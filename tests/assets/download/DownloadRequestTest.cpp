/*
 * Runs download requests through the manager's queues against a local test server and checks how
 * each one ends: state, callbacks, file on disk and freed slot. The server can be told to stall
 * after a number of bytes, which gives the tests a fixed point at which to pause, cancel or time
 * out. StepUntil lets frames run while it waits, whereas WaitFor waits without them, and several
 * cases depend on that difference. The last tests go through the helpers that derive checksums,
 * paths and URLs from names.
 */
#include <gtest/gtest.h>

#include "DownloadTestSupport.h"
#include "assets/download/DownloadListener.h"
#include "assets/download/DownloadRequest.h"
#include "assets/download/FileHelper.h"
#include "assets/download/HtmlFileHelper.h"
#include "assets/manager/AssetBundleHelper.h"

using namespace std::chrono_literals;
using State = vg::AssetRequest::State;
using vg::DownloadRequest;

namespace {

// Counts what a request reports, so that a test can tell one end from two and a success from a
// failure.
struct Heard {
    int starts = 0, successes = 0, failures = 0, finished = 0;
    std::vector<float> progress;
};

class DownloadRequestTest : public dltest::ServerFixture {
protected:
    std::shared_ptr<DownloadRequest> Queue(const std::string& relative, const std::string& local,
                                           std::int64_t crc, Heard& heard) {
        auto request = DownloadRequest::Create(Local(local), Url(relative), crc);
        // In milliseconds. Tests that stall a transfer on purpose raise it after this call and
        // before the first frame.
        request->_timeout = 2000;
        // The callbacks keep a reference to `heard`, so it has to outlive the last of them. The
        // tests declare it before the request and run the request to its end.
        request->AddListener(std::make_shared<vg::DownloadListener>(
            [&heard] { ++heard.starts; }, [&heard](float) { ++heard.successes; },
            [&heard](float) { ++heard.failures; }, [&heard](float p) { heard.progress.push_back(p); }));
        // Registered apart from the listener: it fires for success and failure alike, so a count
        // of one proves a single end.
        request->OnFinished.push_back([&heard](vg::AssetRequest&) { ++heard.finished; });
        manager->DownloadQueue().Add(request);
        return request;
    }
    bool RunToEnd(const std::shared_ptr<DownloadRequest>& r) {
        // Both conditions are needed. The started count is also zero while the request still waits
        // in the queue, and a complete request may not yet have been taken off the queue's list.
        return StepUntil([&] { return r->IsComplete() && manager->DownloadQueue().StartedCount() == 0; });
    }
};

}  // namespace

// Downloads the same content three times and varies only the expected checksum. Zero switches the
// test off, and a value that differs in one bit is enough to fail the request.
TEST_F(DownloadRequestTest, TheChecksumDecidesTheEnd) {
    const std::string body = dltest::Content(25000);
    Serve("bundles/b", body);
    const auto crc = static_cast<std::int64_t>(dltest::CrcOf(body));
    struct Case {
        const char* name;
        std::int64_t expected;
        State state;
    };
    const std::vector<Case> cases = {
        {"matching", crc, State::Successful},
        {"zero: no test", 0, State::Successful},
        {"mismatch", crc ^ 1, State::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dltest::LogCapture log;
        Heard heard;
        auto r = Queue("bundles/b", "b", c.expected, heard);
        ASSERT_TRUE(RunToEnd(r));
        EXPECT_EQ(r->CurrentState(), c.state);
        EXPECT_EQ(heard.starts, 1);
        EXPECT_EQ(heard.finished, 1);
        EXPECT_EQ(heard.successes, c.state == State::Successful ? 1 : 0);
        EXPECT_EQ(heard.failures, c.state == State::Failed ? 1 : 0);
        EXPECT_EQ(engine::FileUtil::Exists(Local("b")), c.state == State::Successful);
        if (c.state == State::Successful) {
            EXPECT_TRUE(dltest::FileHolds(Local("b"), body));
        }
        // The message names the computed checksum first and the expected one second. It has to
        // appear once for the mismatch and not at all for the others.
        EXPECT_EQ(log.Count("[DownloadRequest] Corrupted File. URL: " + Url("bundles/b") + " CRC: " +
                                std::to_string(crc) + " Expected CRC: " + std::to_string(c.expected),
                            engine::LogType::Error),
                  c.state == State::Failed ? 1 : 0);
        // The cases share one local path, so a file left by a success would make the mismatch look
        // as if it had kept its own.
        engine::FileUtil::DeleteFile(Local("b"));
    }
}

TEST_F(DownloadRequestTest, APausedAndResumedRequestEndsAndFreesItsSlot) {
    const std::string body = dltest::Content(60000);
    Serve("bundles/b", body);
    // The first answer stalls part way, so the pause surely comes in the middle of the body.
    server.AddFault("/bundles/b", {.hangAfterBytes = 6000});
    Heard heard;
    auto r = Queue("bundles/b", "b", dltest::CrcOf(body), heard);
    // Waits for exactly the number of bytes sent before the stall, so the transfer is surely open
    // and idle when the pause comes.
    ASSERT_TRUE(StepUntil([&] { return r->Downloader() && r->Downloader()->BytesRead() == 6000; }));
    manager->DownloadQueue().Pause();
    EXPECT_EQ(r->CurrentState(), State::Paused);
    // Gives the paused request several frames in which it could wrongly report an end or lose its
    // slot.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(heard.finished, 0) << "a pause is no end";
    EXPECT_EQ(manager->DownloadQueue().StartedCount(), 1u);

    manager->DownloadQueue().Resume();
    ASSERT_TRUE(RunToEnd(r));
    EXPECT_EQ(r->CurrentState(), State::Successful) << "the checksum covers the bytes of both runs";
    EXPECT_EQ(heard.finished, 1);
    EXPECT_EQ(heard.successes, 1);
    EXPECT_TRUE(dltest::FileHolds(Local("b"), body));
    // A prefix test: the last request carried a Range header, so the second run asked for part of
    // the file and did not start over.
    EXPECT_EQ(server.Requests().back().Header("Range").rfind("bytes=", 0), 0u);
}

// Cancels at three different moments and expects the same result: failed, reported once, with
// neither a final nor a partial file left.
TEST_F(DownloadRequestTest, ACancelledRequestEndsFailedWithNoFileWhenever) {
    const std::string body = dltest::Content(40000);
    Serve("bundles/b", body);
    struct Case {
        const char* name;
        std::function<void(DownloadRequest&)> before;  // brings the request where it is cancelled
    };
    const std::vector<Case> cases = {
        {"during the transfer",
         [&](DownloadRequest& r) {
             EXPECT_TRUE(StepUntil([&] { return r.Downloader() && r.Downloader()->BytesRead() > 0; }));
         }},
        {"while paused",
         [&](DownloadRequest& r) {
             EXPECT_TRUE(StepUntil([&] { return r.Downloader() && r.Downloader()->BytesRead() > 0; }));
             r.Pause();
             // A few frames let the request's routine meet the pause before the cancel arrives.
             for (int i = 0; i < 3; ++i) Step();
         }},
        {"after the last read, before the request saw it",
         [&](DownloadRequest& r) {
             // The request has only been queued and no frame has run, so removing the stall now
             // lets its whole body arrive.
             server.ClearFaults();
             EXPECT_TRUE(StepUntil([&] { return r.Downloader() != nullptr; }));
             // No frame runs here, so the request's routine has not looked at the downloader yet.
             EXPECT_TRUE(WaitFor([&] { return r.Downloader()->DownloadState() == State::Successful; }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearFaults();
        server.AddFault("/bundles/b", {.hangAfterBytes = 4000});
        Heard heard;
        // Zero switches the checksum test off, so a failure here can come only from the cancel.
        auto r = Queue("bundles/b", "b", 0, heard);
        c.before(*r);
        r->Cancel();
        // The state changes within the call itself. It is checked again after the run, because in
        // the last case the downloader had already succeeded and must not turn the request back
        // into a success.
        EXPECT_EQ(r->CurrentState(), State::Failed);
        ASSERT_TRUE(RunToEnd(r));
        EXPECT_EQ(r->CurrentState(), State::Failed);
        EXPECT_EQ(heard.failures, 1);
        EXPECT_EQ(heard.successes, 0);
        EXPECT_EQ(heard.finished, 1);
        // The partial file may disappear slightly after the request has ended, so its removal is
        // waited for and not tested at once.
        ASSERT_TRUE(WaitFor([&] { return !engine::FileUtil::Exists(r->Downloader()->PartFilePath()); }));
        EXPECT_FALSE(engine::FileUtil::Exists(Local("b")));
    }
}

TEST_F(DownloadRequestTest, AStalledTransferIsPausedAndResumedToTheEnd) {
    Serve("bundles/b", dltest::Content(1000));
    server.AddFault("/bundles/b", {.hangAfterBytes = 100});
    Heard heard;
    auto r = Queue("bundles/b", "b", dltest::CrcOf(dltest::Content(1000)), heard);
    // Replaces the two seconds set by Queue, so the stalled transfer does not time out before the
    // pause.
    r->_timeout = 60000;
    ASSERT_TRUE(StepUntil([&] { return r->Downloader() && r->Downloader()->BytesRead() == 100; }));
    // Pauses the request directly, where the earlier test goes through the queue. The downloader
    // takes on the paused state without a frame in between.
    r->Pause();
    EXPECT_EQ(r->Downloader()->DownloadState(), State::Paused);
    // Removed before the resume, so that the second run is not stalled again.
    server.ClearFaults();
    r->Resume();
    ASSERT_TRUE(RunToEnd(r));
    EXPECT_EQ(r->CurrentState(), State::Successful);
    EXPECT_TRUE(dltest::FileHolds(Local("b"), dltest::Content(1000)));
    // Bytes 0 to 99 had arrived, so the second run asks from offset 100 for the remaining 900.
    EXPECT_EQ(server.Requests().back().Header("Range"), "bytes=100-");
}

TEST_F(DownloadRequestTest, ATransferThatHangsIsTimedOutByTheQueueAndLeavesNoFile) {
    Serve("bundles/b", dltest::Content(30000));
    server.AddFault("/bundles/b", {.hangAfterBytes = 5000});
    // Half a second against the transfer's own minute: only the queue's time-out can end the hung
    // request in this test.
    manager->DownloadQueue()._requestTimeoutSeconds = 0.5f;
    Heard heard;
    auto hung = Queue("bundles/b", "b", 0, heard);
    hung->_timeout = 60000;  // the transfer itself would wait a minute
    Heard nextHeard;
    Serve("bundles/next", "next");
    auto next = Queue("bundles/next", "next", 0, nextHeard);
    // Set after both requests were added but before the first frame, so the second one cannot
    // start until the hung one gives up its slot.
    manager->DownloadQueue()._requestExecutionLimit = 1;
    ASSERT_TRUE(StepUntil([&] { return next->IsComplete(); }));
    EXPECT_EQ(hung->CurrentState(), State::Failed);
    EXPECT_EQ(heard.failures, 1);
    EXPECT_EQ(next->CurrentState(), State::Successful) << "the slot was freed for the next request";
    ASSERT_TRUE(WaitFor([&] { return !engine::FileUtil::Exists(hung->Downloader()->PartFilePath()); }));
    EXPECT_FALSE(engine::FileUtil::Exists(Local("b")));
}

TEST_F(DownloadRequestTest, AnHtmlGameArchiveIsCheckedAgainstTheChecksumInItsName) {
    const std::string archive = dltest::Content(12000, 3);
    // %5B and %5D are the encoded square brackets around the checksum in the file name.
    const std::string good = "html5_games/SpaceRace%5B" + std::to_string(dltest::CrcOf(archive)) + "%5D.zip";
    const std::string bad =
        "html5_games/SpaceRace%5B" + std::to_string(dltest::CrcOf(archive) ^ 8) + "%5D.zip";
    // The server decodes the path: the files carry the brackets themselves.
    Serve("html5_games/SpaceRace[" + std::to_string(dltest::CrcOf(archive)) + "].zip", archive);
    // The same archive under a name whose checksum has one bit changed: the content is sound and
    // only the name disagrees.
    Serve("html5_games/SpaceRace[" + std::to_string(dltest::CrcOf(archive) ^ 8) + "].zip", archive);

    // The wrong name goes first because both downloads share one local path. After a success, the
    // file would already be there and the check for its absence would mean nothing.
    for (const auto& [relative, ok] : {std::pair{bad, false}, std::pair{good, true}}) {
        SCOPED_TRACE(relative);
        const auto crc =
            vg::HtmlFileHelper::GetCRCFromFileName(vg::FileHelper::GetFileNameFromURL(Url(relative)));
        ASSERT_TRUE(crc.has_value());
        const std::string local = vg::HtmlFileHelper::GetZipLocalPath("Space Race");
        auto r = DownloadRequest::Create(local, Url(relative), *crc);
        // Goes through the content queue, not the one the Queue helper uses, so completion is
        // awaited on the request alone.
        manager->DownloadContentQueue().Add(r);
        ASSERT_TRUE(StepUntil([&] { return r->IsComplete(); }));
        EXPECT_EQ(r->WasSuccessful(), ok);
        EXPECT_EQ(vg::HtmlFileHelper::IsDownloaded("Space Race"), ok);
    }
}

TEST_F(DownloadRequestTest, DownloadAssetBundleQueuesAnEncodedUrlAndReportsTheEnd) {
    const std::string body = dltest::Content(5000, 4);
    // The space in the name matters: it has to be encoded in the URL, decoded by the server and
    // kept as it is in the local file name.
    Serve("bundles/theme 0-common_v2", body);
    int successes = 0, errors = 0;
    float lastProgress = -1;
    auto r = vg::AssetBundleHelper::DownloadAssetBundle(
        Url("bundles/"), "theme 0-common_v2", [&](float) { ++successes; }, [&](float) { ++errors; },
        [&](float p) { lastProgress = p; });
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Url(), Url("bundles/theme%200-common_v2"));
    // Adding only queues the request. It starts with the frames that StepUntil runs.
    EXPECT_EQ(manager->DownloadQueue().PendingCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return r->IsComplete(); }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(lastProgress, 1.0f);
    EXPECT_EQ(
        dltest::ReadAll(vg::AssetBundleHelper::DownloadedAssetBundlesPath("Embedded") + "theme 0-common_v2"),
        body);
    EXPECT_EQ(server.Requests().back().path, "/bundles/theme 0-common_v2");

    // A name that climbs out of the folder, one with a separator and an empty one all give null,
    // and the pending count below shows that nothing was queued for them.
    for (const char* name : {"../theme-0-common_v2", "a/b", ""})
        EXPECT_EQ(vg::AssetBundleHelper::DownloadAssetBundle(Url("bundles/"), name, {}, {}, {}), nullptr)
            << name;
    EXPECT_EQ(manager->DownloadQueue().PendingCount(), 0u);

    // Nothing is served under this name, so the error callback has to run while the success count
    // stays at one from the first download. The progress callback is left empty, which the call
    // accepts.
    auto missing = vg::AssetBundleHelper::DownloadAssetBundle(
        Url("bundles/"), "theme-9-none_v1", [&](float) { ++successes; }, [&](float) { ++errors; }, {});
    ASSERT_TRUE(StepUntil([&] { return missing->IsComplete(); }));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(successes, 1);
}
