#pragma once
// A queued download of one URL to one local file, with an optional CRC-32 test of the result.
// The request reports its end (and so frees its queue slot) once per run it watches: when the
// download succeeds or fails, also after a pause and resume, and when it is cancelled while
// paused. A cancelled request ends Failed with no file, even when the transfer had finished.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/download/AssetRequest.h"
#include "assets/download/HTTPDownloader.h"
#include "assets/download/IDownloadListener.h"

namespace vg {

class DownloadRequest : public AssetRequest {
public:
    // `expectedCrc` 0: no checksum test.
    static std::shared_ptr<DownloadRequest> Create(std::string localPath, std::string url,
                                                   std::int64_t expectedCrc);

    const std::string& Tag() const override;
    std::string TypeName() const override { return "DownloadRequest"; }
    const std::string& Url() const { return _url; }
    std::int64_t ExpectedCrc() const { return _expectedCrc; }
    // The downloader of the current run; null before the request executes.
    std::shared_ptr<HTTPDownloader> Downloader() const { return _downloader; }

    // Configured: the downloader's buffer and time-out.
    int _bufferSize = 4096;
    int _timeout = 15000;

    void AddListener(std::shared_ptr<IDownloadListener> listener);
    void RemoveListener(const std::shared_ptr<IDownloadListener>& listener);
    void AddListerners(const DownloadRequest& other);
    const std::vector<std::shared_ptr<IDownloadListener>>& Listeners() const { return _listeners; }

    engine::Routine Execute() override;
    void Pause() override;
    void Resume() override;
    void Cancel() override;

    void OnDownloadProgress(float progress, std::int64_t bytes, std::int64_t total);
    void NotifyProgress();

private:
    DownloadRequest(std::string localPath, std::string url, std::int64_t expectedCrc);

    static engine::Routine Run(std::shared_ptr<DownloadRequest> self);
    static engine::Routine DownloadAndWriteFile(std::shared_ptr<DownloadRequest> self);
    // Watches a resumed run to its end.
    static engine::Routine Watch(std::shared_ptr<DownloadRequest> self);
    // Acts on the downloader's state once its run has stopped.
    void Conclude();
    void DeclareSuccess();
    void DeclareFailure();

    std::string _url;
    std::int64_t _expectedCrc = 0;
    std::shared_ptr<HTTPDownloader> _downloader;
    std::vector<std::shared_ptr<IDownloadListener>> _listeners;
    bool _watching = false;
    bool _cancelled = false;
    bool _ended = false;
};

}  // namespace vg
