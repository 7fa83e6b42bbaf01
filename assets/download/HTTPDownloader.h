#pragma once
// Fetches one URL with a GET on a worker thread of its own, into memory or into a file through
// a part file ("<target>.download") that survives a pause, and computes the CRC-32 of the
// result.
//
// The worker writes the state, counts and status under `_lock`; the main thread reads them each
// frame through the properties. Pause and Cancel only signal the worker (it stops within a
// moment, even on a silent connection); nothing here waits for it on the main thread except
// the destructor, which stops it first.
//
// Resuming sends "Range: bytes=N-" with If-Range set to the validator (ETag) of the first
// answer. A 206 is appended only when it starts at N and carries that validator; a 200, or a
// 206 of another version of the file, starts the part file again. After a resume the CRC-32
// still covers the whole file (the part already on disk is read into it first).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assets/download/AssetRequest.h"
#include "engine/core/Routine.h"
#include "engine/net/CancelToken.h"

namespace engine {
struct HttpResponse;
}

namespace vg {

class HTTPDownloader {
public:
    enum class Error { None = 0, NoInternet = 1, Other = 2 };
    using State = AssetRequest::State;
    using ProgressCallback = std::function<void(float progress, std::int64_t read, std::int64_t total)>;

    // Memory mode.
    static std::shared_ptr<HTTPDownloader> Create(std::string url);
    // File mode.
    static std::shared_ptr<HTTPDownloader> Create(std::string url, std::string pathToSave, int bufferSize);
    ~HTTPDownloader();
    HTTPDownloader(const HTTPDownloader&) = delete;
    HTTPDownloader& operator=(const HTTPDownloader&) = delete;

    // Configured before a run.
    int _timeout = 15000;  // milliseconds: request time-out and read time-out
    int _bufferSize = 0x40000;
    // Memory mode: a larger body fails the run (0: the HTTP client's own guard only).
    std::size_t _maxBytes = 0;

    // Runs one transfer and reports progress each frame; ends once the state is not Ready.
    static engine::Routine Download(std::shared_ptr<HTTPDownloader> downloader, ProgressCallback progress,
                                    float scale);
    // Starts a run from the beginning.
    void Download();
    void Pause();
    // Continues a paused run from the bytes already received; false when not paused.
    bool Resume();
    // Ends a run that is not complete as Failed/Other and removes its part file. A run that has
    // already succeeded is left alone.
    void Cancel();

    State DownloadState() const;
    long DownloadHttpStatusCode() const;
    // 0 to 1; stays 0 while the length is unknown.
    float Progress() const;
    std::int64_t BytesRead() const;
    // 0 while the answer announced no length.
    std::int64_t TotalBytes() const;
    bool IsLengthKnown() const;
    Error DownloadError() const;
    // Valid once the state is Successful.
    std::uint32_t Crc() const { return _crc; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

    const std::string& Url() const { return _url; }
    const std::string& PathToSave() const { return _pathToSave; }
    std::string PartFilePath() const { return _pathToSave + ".download"; }
    static const std::string& Tag();

private:
    HTTPDownloader(std::string url, std::string pathToSave, bool streamToFile);

    enum class Outcome { Done, Restart };

    // Starts a worker; `_lock` is held.
    void StartWorker();
    void Get(engine::CancelToken token, int run, std::thread previous);
    Outcome Transfer(const engine::CancelToken& token, std::int64_t resumeFrom, std::uint32_t& crc,
                     std::string& failure);

    mutable std::mutex _lock;
    std::thread _thread;
    bool _workerRunning = false;
    int _runId = 0;
    engine::CancelToken _runToken;

    std::string _url;
    std::string _pathToSave;
    bool _streamToFile = false;
    std::vector<std::uint8_t> _bytes;

    State _downloadStateBeforePause = State::Ready;
    State _downloadState = State::Ready;
    long _httpStatusCode = 200;
    float _progress = 0;
    std::int64_t _bytesRead = 0;
    std::int64_t _totalBytes = 0;
    bool _lengthKnown = false;
    std::uint32_t _crc = 0;
    Error _downloadError = Error::None;
    // The first answer's ETag: a resumed range must come from the same version of the file.
    std::string _validator;
};

}  // namespace vg
