/*
 * Runs a GET transfer on a chain of worker threads and publishes its outcome under one lock.
 * Download and Resume start a worker; Get waits for the worker before it, works out the resume
 * offset, calls Transfer at most twice and then settles the final state. Transfer judges the
 * answer's head, passes the body to memory or to the part file and keeps the checksum running.
 * Pause and Cancel set the state and signal the token, and Get looks at both in its closing block
 * to decide what becomes of the part file.
 */
#include "assets/download/HTTPDownloader.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include <fmt/format.h>

#include "assets/download/DownloadInterruptedException.h"
#include "assets/download/FileHelper.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"

namespace vg {

namespace {

std::uint32_t CrcUpdate(std::uint32_t crc, const void* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(crc, static_cast<const Bytef*>(data), size));
}

std::uint32_t CrcStart() {
    return static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
}

// The CRC-32 of a file's first `size` bytes; nothing when it cannot be read that far.
std::optional<std::uint32_t> CrcOfFile(const std::string& path, std::int64_t size, std::size_t chunk) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // At least one byte of buffer: with a chunk of 0, `want` would be 0 and the loop would never
    // end.
    std::vector<char> buffer(std::max<std::size_t>(chunk, 1));
    std::uint32_t crc = CrcStart();
    std::int64_t left = size;
    while (left > 0) {
        const auto want =
            static_cast<std::streamsize>(std::min<std::int64_t>(left, std::int64_t(buffer.size())));
        in.read(buffer.data(), want);
        if (in.gcount() != want) return std::nullopt;
        crc = CrcUpdate(crc, buffer.data(), static_cast<std::size_t>(want));
        left -= want;
    }
    return crc;
}

// Accepts text only when from_chars consumes it whole: "1000" gives 1000, while "", "12a", " 12"
// and a number too large for 64 bits give nothing.
std::optional<std::int64_t> ParseCount(std::string_view text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Both ends are inclusive, so 600-999 covers 400 bytes. `total` is the size of the whole file,
// empty when the server sent "*".
struct ContentRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::optional<std::int64_t> total;
};

// "bytes S-E/T" or "bytes S-E/*".
std::optional<ContentRange> ParseContentRange(const std::string& header) {
    const std::string prefix = "bytes ";
    if (header.rfind(prefix, 0) != 0) return std::nullopt;
    std::string_view rest(header);
    rest.remove_prefix(prefix.size());
    const auto dash = rest.find('-');
    const auto slash = rest.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || dash > slash)
        return std::nullopt;
    auto first = ParseCount(rest.substr(0, dash));
    auto last = ParseCount(rest.substr(dash + 1, slash - dash - 1));
    if (!first || !last || *last < *first) return std::nullopt;
    ContentRange range{*first, *last, std::nullopt};
    const auto total = rest.substr(slash + 1);
    if (total != "*") {
        range.total = ParseCount(total);
        // The last offset counts from zero and must stay below the total: 999 fits a total of
        // 1000, 1000 does not.
        if (!range.total || *range.total <= *last) return std::nullopt;
    }
    return range;
}

std::string StatusName(long status) {
    switch (status) {
        case 200:
            return "OK";
        case 203:
            return "NonAuthoritativeInformation";
        case 204:
            return "NoContent";
        case 206:
            return "PartialContent";
        case 400:
            return "BadRequest";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 416:
            return "RequestedRangeNotSatisfiable";
        case 500:
            return "InternalServerError";
        case 503:
            return "ServiceUnavailable";
        default:
            return std::to_string(status);
    }
}

}  // namespace

const std::string& HTTPDownloader::Tag() {
    static const std::string tag = "[HTTPDownloader] ";
    return tag;
}

HTTPDownloader::HTTPDownloader(std::string url, std::string pathToSave, bool streamToFile)
    : _url(std::move(url)), _pathToSave(std::move(pathToSave)), _streamToFile(streamToFile) {}

std::shared_ptr<HTTPDownloader> HTTPDownloader::Create(std::string url) {
    return std::shared_ptr<HTTPDownloader>(new HTTPDownloader(std::move(url), {}, false));
}

std::shared_ptr<HTTPDownloader> HTTPDownloader::Create(std::string url, std::string pathToSave,
                                                       int bufferSize) {
    auto downloader =
        std::shared_ptr<HTTPDownloader>(new HTTPDownloader(std::move(url), std::move(pathToSave), true));
    downloader->_bufferSize = bufferSize > 0 ? bufferSize : 4096;
    return downloader;
}

HTTPDownloader::~HTTPDownloader() {
    // The thread is taken out under the lock but joined after its release: the worker needs the
    // same lock to finish, so joining while holding it would deadlock.
    std::thread worker;
    {
        std::lock_guard lock(_lock);
        _runToken.Cancel();
        worker = std::move(_thread);
    }
    // Each worker joins the one before it, so joining the last joins them all.
    if (worker.joinable()) worker.join();
}

AssetRequest::State HTTPDownloader::DownloadState() const {
    std::lock_guard lock(_lock);
    return _downloadState;
}

long HTTPDownloader::DownloadHttpStatusCode() const {
    std::lock_guard lock(_lock);
    return _httpStatusCode;
}

float HTTPDownloader::Progress() const {
    std::lock_guard lock(_lock);
    return _progress;
}

std::int64_t HTTPDownloader::BytesRead() const {
    std::lock_guard lock(_lock);
    return _bytesRead;
}

std::int64_t HTTPDownloader::TotalBytes() const {
    std::lock_guard lock(_lock);
    return _totalBytes;
}

bool HTTPDownloader::IsLengthKnown() const {
    std::lock_guard lock(_lock);
    return _lengthKnown;
}

HTTPDownloader::Error HTTPDownloader::DownloadError() const {
    std::lock_guard lock(_lock);
    return _downloadError;
}

// The by-value shared_ptr keeps the downloader alive across frames. The state is read before the
// progress call, so the final state still gets one last report. A pause ends the routine as well,
// and Resume does not start it again.
engine::Routine HTTPDownloader::Download(std::shared_ptr<HTTPDownloader> downloader,
                                         ProgressCallback progress, float scale) {
    downloader->Download();
    for (;;) {
        const State state = downloader->DownloadState();
        if (progress)
            progress(downloader->Progress() * scale, downloader->BytesRead(), downloader->TotalBytes());
        if (state != State::Ready) co_return;
        co_await engine::NextFrame{};
    }
}

void HTTPDownloader::Download() {
    std::lock_guard lock(_lock);
    _downloadState = State::Ready;
    _downloadError = Error::None;
    _httpStatusCode = 200;
    _progress = 0;
    _bytesRead = 0;
    _totalBytes = 0;
    _lengthKnown = false;
    _validator.clear();
    if (!engine::Reachability::IsReachable()) {
        _downloadState = State::Failed;
        _downloadError = Error::NoInternet;
        return;
    }
    StartWorker();
}

void HTTPDownloader::StartWorker() {
    // A run still going belongs to the past: it stops, and the new worker waits for it.
    _runToken.Cancel();
    _runToken = engine::CancelToken();
    _workerRunning = true;
    // Get compares its own number with the latest one, so that a superseded worker leaves the
    // newer run's part file and running flag alone.
    const int run = ++_runId;
    // The old thread moves into the new one, which joins it first, so two workers never write the
    // part file at once. Assigning over a thread that is still joinable would also terminate the
    // program.
    std::thread previous = std::move(_thread);
    _thread = std::thread([this, token = _runToken, run, previous = std::move(previous)]() mutable {
        Get(token, run, std::move(previous));
    });
}

// State and signal change under one lock, so Get's closing block sees either both or neither. If
// the worker got there first, the state has already left Ready and the pause does nothing.
void HTTPDownloader::Pause() {
    std::lock_guard lock(_lock);
    if (_downloadState != State::Ready) return;
    _downloadStateBeforePause = _downloadState;
    _downloadState = State::Paused;
    // The worker is told to stop and ends on its own; the caller never waits for it.
    _runToken.Cancel();
}

bool HTTPDownloader::Resume() {
    std::lock_guard lock(_lock);
    if (_downloadState != State::Paused) return false;
    _downloadState = _downloadStateBeforePause;
    StartWorker();
    return true;
}

// Setting Failed before the worker ends is what makes Get delete the part file in its closing
// block. After a pause the worker may already be gone, and then the file is removed here.
void HTTPDownloader::Cancel() {
    std::lock_guard lock(_lock);
    if (_downloadState == State::Successful || _downloadState == State::Failed) return;
    _downloadState = State::Failed;
    _downloadError = Error::Other;
    _runToken.Cancel();
    // A worker still running removes the part file itself when it ends.
    if (_streamToFile && !_workerRunning) FileHelper::DeleteFile(PartFilePath());
}

// Makes one request and reports through its arguments: `crc` comes in covering the first
// `resumeFrom` bytes and goes out covering the body too, and a non-empty `failure` means the run
// failed. Restart means that nothing of the answer was kept and Get may ask again from byte 0.
HTTPDownloader::Outcome HTTPDownloader::Transfer(const engine::CancelToken& token, std::int64_t resumeFrom,
                                                 std::uint32_t& crc, std::string& failure) {
    engine::HttpRequest request;
    request.url = _url;
    request.timeoutMs = _timeout;
    request.readTimeoutMs = _timeout;
    request.cancel = token;
    std::string validator;
    {
        std::lock_guard lock(_lock);
        validator = _validator;
    }
    // With 600 bytes on disk the request asks for byte 600 onwards. Without a validator it goes
    // out with no If-Range, and `begin` then refuses a 206, because nothing proves that both parts
    // belong to the same version.
    if (resumeFrom > 0) {
        request.rangeStart = static_cast<std::uint64_t>(resumeFrom);
        if (!validator.empty()) request.headers.emplace_back("If-Range", validator);
    }

    std::ofstream file;
    std::vector<std::uint8_t> memory;
    bool begun = false, readBody = false, restart = false, tooLarge = false, writeFailed = false;

    // Decides from the status and headers what to do with the body.
    auto begin = [&](const engine::HttpResponse& head) {
        begun = true;
        const long status = head.status;
        if (status == 200) {
            // The whole file: whatever an earlier run left in the part file goes.
            crc = CrcStart();
            memory.clear();
            if (_streamToFile) {
                file.open(PartFilePath(), std::ios::binary | std::ios::trunc);
                if (!file) {
                    failure = "Could not create the part file: " + PartFilePath();
                    return false;
                }
            }
            const auto length =
                head.HasHeader("Content-Length") ? ParseCount(head.Header("Content-Length")) : std::nullopt;
            std::lock_guard lock(_lock);
            _progress = 0;
            // A server may answer a ranged request with the whole file, so the count kept from
            // before the pause starts again at 0.
            _bytesRead = 0;
            _lengthKnown = length.has_value();
            _totalBytes = length.value_or(0);
            _validator = head.Header("ETag");
            return true;
        }
        if (status == 206) {
            // After a request from byte 600, "bytes 600-999/1000" with the same ETag is appended,
            // while "bytes 0-999/1000" leads to a restart. Memory mode does not resume from an
            // offset and so never accepts a 206.
            const auto range = ParseContentRange(head.Header("Content-Range"));
            // Only the rest of the very same file may be appended to what is on disk.
            if (!_streamToFile || resumeFrom == 0 || !range || range->first != resumeFrom ||
                validator.empty() || head.Header("ETag") != validator) {
                restart = true;
                return false;
            }
            file.open(PartFilePath(), std::ios::binary | std::ios::app);
            if (!file) {
                failure = "Could not open the part file: " + PartFilePath();
                return false;
            }
            // `_bytesRead` stays at the resume offset and the total is that of the whole file, so
            // progress goes on from where it stopped: 600 of 1000, not 0 of 400.
            std::lock_guard lock(_lock);
            _lengthKnown = range->total.has_value();
            _totalBytes = range->total.value_or(0);
            return true;
        }
        if (status == 416 && resumeFrom > 0) {
            restart = true;
            return false;
        }
        if (status >= 200 && status < 300)
            failure = fmt::format("The answer {} carries no file", status);
        else
            failure = fmt::format("The server answered {}", status);
        return false;
    };

    request.onData = [&](const engine::HttpResponse& head, std::string_view piece) {
        if (!begun) readBody = begin(head);
        if (!readBody || token.IsCanceled()) return false;
        // Tested before the piece is stored, so `memory` never holds more than the limit: with 900
        // bytes held and a limit of 1000, a piece of 200 ends the run and one of 100 is kept.
        if (!_streamToFile && _maxBytes > 0 && memory.size() + piece.size() > _maxBytes) {
            tooLarge = true;
            return false;
        }
        crc = CrcUpdate(crc, piece.data(), piece.size());
        if (_streamToFile) {
            file.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            if (!file) {
                writeFailed = true;
                return false;
            }
        } else {
            memory.insert(memory.end(), piece.begin(), piece.end());
        }
        std::lock_guard lock(_lock);
        _bytesRead += static_cast<std::int64_t>(piece.size());
        if (_lengthKnown && _totalBytes > 0)
            _progress = std::min(1.0f, static_cast<float>(double(_bytesRead) / double(_totalBytes)));
        return true;
    };

    const engine::HttpResponse response = engine::HttpClient::Perform(request);
    if (response.status != 0) {
        engine::Log::Debug(Tag() + "Status Code: " + StatusName(response.status));
        std::lock_guard lock(_lock);
        _httpStatusCode = response.status;
    }
    // Paused or cancelled: what this run leaves is for the one who stopped it to judge.
    if (token.IsCanceled()) return Outcome::Done;
    // When no piece of a body arrived, onData has not judged the head, so it is done here. For an
    // empty 200 in file mode this also creates the part file that Get renames.
    if (!begun) {
        if (response.networkError) {
            failure = response.error;
            return Outcome::Done;
        }
        readBody = begin(response);
    }
    if (restart) return Outcome::Restart;
    if (!failure.empty()) return Outcome::Done;
    if (tooLarge) {
        failure = fmt::format("The body is larger than {} bytes", _maxBytes);
        return Outcome::Done;
    }
    if (writeFailed) {
        failure = "Could not write the part file: " + PartFilePath();
        return Outcome::Done;
    }
    if (response.networkError) {
        failure = response.error;
        return Outcome::Done;
    }
    std::int64_t read = 0, total = 0;
    bool known = false;
    {
        std::lock_guard lock(_lock);
        read = _bytesRead;
        total = _totalBytes;
        known = _lengthKnown;
    }
    // With 1000 bytes announced and 600 counted the body was cut off; throwing keeps Get from
    // renaming the part file as if it were whole.
    if (known && read < total) throw DownloadInterruptedException(_pathToSave);
    if (_streamToFile) {
        // Closing flushes the last buffered bytes, so a full disk may show only here. It has to be
        // tested before Get moves the file into place.
        file.close();
        if (!file) {
            failure = "Could not write the part file: " + PartFilePath();
            return Outcome::Done;
        }
    } else {
        _bytes = std::move(memory);
    }
    return Outcome::Done;
}

void HTTPDownloader::Get(engine::CancelToken token, int run, std::thread previous) {
    // Joined before the lock is taken, since the previous worker needs it to finish. Only after
    // that has the older run stopped changing the byte count and the part file.
    if (previous.joinable()) previous.join();
    std::string failure;
    std::uint32_t crc = CrcStart();
    try {
        std::int64_t resumeFrom = 0;
        bool complete = false;
        {
            std::lock_guard lock(_lock);
            if (_streamToFile) resumeFrom = _bytesRead;
            // A run paused after its last byte but before the rename has nothing left to fetch:
            // with 1000 of 1000 on disk, Transfer is skipped and the seeded checksum is the
            // result.
            complete = resumeFrom > 0 && _lengthKnown && resumeFrom == _totalBytes;
        }
        if (resumeFrom > 0) {
            // The checksum must cover the whole file, so the part on disk goes into it first.
            auto seeded = FileHelper::GetFileSizeInBytes(PartFilePath()) == resumeFrom
                              ? CrcOfFile(PartFilePath(), resumeFrom, static_cast<std::size_t>(_bufferSize))
                              : std::nullopt;
            if (seeded) {
                crc = *seeded;
            } else {
                resumeFrom = 0;
                complete = false;
            }
        }
        if (!complete && !token.IsCanceled()) {
            Outcome outcome = Transfer(token, resumeFrom, crc, failure);
            if (outcome == Outcome::Restart && !token.IsCanceled()) {
                // The second request carries no range, so a further Restart comes from a 206 that
                // was not asked for; it fails the run instead of looping.
                outcome = Transfer(token, 0, crc, failure);
                if (outcome == Outcome::Restart) failure = "The server did not send the whole file";
            }
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }

    bool failed = false;
    {
        // The outcome is settled in one locked block, rename included: a Pause or Cancel comes
        // either before it and is honoured, or after it and finds the state already final.
        std::lock_guard lock(_lock);
        const bool latest = run == _runId;
        if (_downloadState == State::Failed && latest) {
            // Cancelled, also after the last read: no file is left behind.
            if (_streamToFile) FileHelper::DeleteFile(PartFilePath());
        } else if (_downloadState == State::Paused || token.IsCanceled()) {
            // Paused (perhaps resumed since by a newer worker): the part file stays for the
            // next run to continue, and the state is not this run's to set.
        } else if (!failure.empty()) {
            failed = true;
        } else if (_streamToFile && !FileHelper::RenameFile(PartFilePath(), _pathToSave)) {
            failure = "Could not move the part file to " + _pathToSave;
            failed = true;
        } else {
            _crc = crc;
            _progress = 1;
            _downloadState = State::Successful;
        }
        if (failed) {
            if (_streamToFile) FileHelper::DeleteFile(PartFilePath());
            _downloadState = State::Failed;
            _downloadError = Error::Other;
        }
        // An older worker must not clear the flag, or Cancel would delete a part file that the
        // newer worker is still writing.
        if (latest) _workerRunning = false;
    }
    if (failed)
        engine::Log::Warning(Tag() + "HTTP GET ERROR: " + failure + "\nUrl: " + _url +
                             "\nPath: " + _pathToSave);
}

}  // namespace vg
