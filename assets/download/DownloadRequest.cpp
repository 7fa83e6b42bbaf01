/*
 * Runs one HTTP download as a routine and turns the downloader's final state into the request's
 * own state, its callbacks and its listener calls. The first run is awaited by
 * DownloadAndWriteFile; a run resumed after that routine has ended is followed by Watch. Both hand
 * over to Conclude, which decides the outcome and reports the end. `_watching` tells whether such
 * a routine is active, and `_ended` keeps the end from being reported twice.
 */
#include "assets/download/DownloadRequest.h"

#include <algorithm>

#include "assets/download/AssetRequestManager.h"
#include "assets/download/FileHelper.h"
#include "engine/core/Log.h"

namespace vg {

DownloadRequest::DownloadRequest(std::string localPath, std::string url, std::int64_t expectedCrc)
    : AssetRequest(std::move(localPath)), _url(std::move(url)), _expectedCrc(expectedCrc) {}

std::shared_ptr<DownloadRequest> DownloadRequest::Create(std::string localPath, std::string url,
                                                         std::int64_t expectedCrc) {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<DownloadRequest>(
        new DownloadRequest(std::move(localPath), std::move(url), expectedCrc));
}

const std::string& DownloadRequest::Tag() const {
    static const std::string tag = "[DownloadRequest] ";
    return tag;
}

void DownloadRequest::AddListener(std::shared_ptr<IDownloadListener> listener) {
    // A listener is held once however often it is added, so it gets each event once; null is
    // ignored.
    if (!listener || std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    _listeners.push_back(std::move(listener));
}

void DownloadRequest::RemoveListener(const std::shared_ptr<IDownloadListener>& listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
}

void DownloadRequest::AddListerners(const DownloadRequest& other) {
    for (const auto& listener : other._listeners) AddListener(listener);
}

engine::Routine DownloadRequest::Execute() {
    // The routine receives a shared pointer, so the request lives at least as long as its run.
    return Run(std::static_pointer_cast<DownloadRequest>(shared_from_this()));
}

engine::Routine DownloadRequest::Run(std::shared_ptr<DownloadRequest> self) {
    self->_state = State::Executing;
    // Listeners may add or remove listeners while being told, which would break a loop over the
    // member itself; the other notification loops copy for the same reason.
    auto listeners = self->_listeners;
    for (auto& listener : listeners) listener->NotifyStart();
    // Routines are made before they are awaited: temporaries inside a co_await expression are
    // not reliably destroyed exactly once by this compiler.
    auto download = DownloadAndWriteFile(self);
    co_await std::move(download);
}

engine::Routine DownloadRequest::DownloadAndWriteFile(std::shared_ptr<DownloadRequest> self) {
    engine::Log::Debug(self->Tag() + "Starting download : " + self->_url);
    self->_downloader = HTTPDownloader::Create(self->_url, self->_localPath, self->_bufferSize);
    self->_downloader->_timeout = self->_timeout;
    self->_watching = true;
    // The request owns the downloader, so a strong pointer in a callback kept by the downloader
    // would form a cycle and neither would be freed.
    std::weak_ptr<DownloadRequest> weak = self;
    auto download = HTTPDownloader::Download(
        self->_downloader,
        [weak](float progress, std::int64_t bytes, std::int64_t total) {
            if (auto request = weak.lock()) request->OnDownloadProgress(progress, bytes, total);
        },
        1);
    co_await std::move(download);
    // Cleared before Conclude, which returns without ending the request when the run was paused; a
    // later Resume then knows that it must start a new watcher.
    self->_watching = false;
    self->Conclude();
}

engine::Routine DownloadRequest::Watch(std::shared_ptr<DownloadRequest> self) {
    self->_watching = true;
    auto downloader = self->_downloader;
    for (;;) {
        const auto state = downloader->DownloadState();
        // Sent before the state is tested, so listeners also get the figures of the frame in which
        // the run stopped.
        self->NotifyProgress();
        // Ready is the only state that keeps the loop going; a second pause ends this watcher too,
        // and the next Resume starts another.
        if (state != State::Ready) break;
        co_await engine::NextFrame{};
    }
    self->_watching = false;
    self->Conclude();
}

void DownloadRequest::Conclude() {
    // Without a downloader there is no outcome to read, and an ended request must not report
    // again.
    if (_ended || !_downloader) return;
    switch (_downloader->DownloadState()) {
        // A pause is not an end: nothing is reported, so a queued request keeps its slot.
        case State::Paused:
            engine::Log::Debug(Tag() + "Download Paused: " + _url);
            return;
        case State::Successful:
            // The CRC-32 is an integrity check only: it shows that the file arrived whole and
            // unchanged, not who made it. Anyone who can change the file can change the checksum
            // too, so it authenticates nothing; trust comes from the server connection.
            if (_cancelled) {
                FileHelper::DeleteFile(_localPath);
                DeclareFailure();
            } else if (_expectedCrc != 0 && _expectedCrc != static_cast<std::int64_t>(_downloader->Crc())) {
                DeclareFailure();
                FileHelper::DeleteFile(_localPath);
                engine::Log::Error(Tag() + "Corrupted File. URL: " + _url +
                                   " CRC: " + std::to_string(_downloader->Crc()) +
                                   " Expected CRC: " + std::to_string(_expectedCrc));
            } else {
                DeclareSuccess();
            }
            break;
        case State::Failed:
            DeclareFailure();
            break;
        case State::Ready:
        case State::Executing:
            return;
    }
    // Set before the handlers run, so that a call back into this request cannot report a second
    // end.
    _ended = true;
    ReportFinished();
}

void DownloadRequest::DeclareSuccess() {
    _state = State::Successful;
    auto listeners = _listeners;
    for (auto& listener : listeners) listener->NotifyFinishedSuccess();
}

void DownloadRequest::DeclareFailure() {
    engine::Log::Warning(Tag() + "Download error. Could not download: " + _url);
    // The state is set first so that callbacks already see a completed request. OnFailure handlers
    // run next, then the listeners, and OnFinished handlers last, from Conclude.
    _state = State::Failed;
    ReportFailure();
    auto listeners = _listeners;
    for (auto& listener : listeners) listener->NotifyFinishedFailed();
}

void DownloadRequest::Pause() {
    if (IsComplete()) return;
    _state = State::Paused;
    if (_downloader) {
        _downloader->Pause();
        engine::Log::Debug(Tag() + "Pausing download: " + _url);
    }
}

void DownloadRequest::Resume() {
    if (IsComplete()) return;
    _state = State::Executing;
    if (!_downloader) return;
    const bool resumed = _downloader->Resume();
    engine::Log::Debug(Tag() + "Resuming download: " + _url);
    // The routine that watched the first run ended at the pause; a new one reports this run's end.
    if (resumed && !_watching) {
        if (AssetRequestManager* manager = AssetRequestManager::Instance())
            manager->StartRoutine(Watch(std::static_pointer_cast<DownloadRequest>(shared_from_this())),
                                  "DownloadRequest.Watch");
        else
            engine::Log::Warning(Tag() + "No AssetRequestManager to watch the resumed download: " + _url);
    }
}

void DownloadRequest::Cancel() {
    if (IsComplete()) return;
    // Remembered apart from the state, because the transfer may still finish as Successful;
    // Conclude then deletes the file and declares failure.
    _cancelled = true;
    // Completes the request at once, so later Pause, Resume and Cancel calls do nothing; with a
    // routine still watching, the handlers are told only when that routine reaches Conclude.
    _state = State::Failed;
    if (!_downloader) return;
    _downloader->Cancel();
    // Paused with no routine watching: nothing else would report the end.
    if (!_watching) Conclude();
}

void DownloadRequest::OnDownloadProgress(float progress, std::int64_t bytes, std::int64_t total) {
    auto listeners = _listeners;
    for (auto& listener : listeners) listener->NotifyProgress(progress, bytes, total);
}

void DownloadRequest::NotifyProgress() {
    if (_downloader)
        OnDownloadProgress(_downloader->Progress(), _downloader->BytesRead(), _downloader->TotalBytes());
}

}  // namespace vg
