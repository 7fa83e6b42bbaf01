#pragma once
// A download listener made of callbacks; success and failure receive the seconds the download
// took, progress the fraction done.

#include <functional>

#include "assets/download/IDownloadListener.h"

namespace vg {

class DownloadListener : public IDownloadListener {
public:
    DownloadListener(std::function<void()> start, std::function<void(float)> success,
                     std::function<void(float)> error, std::function<void(float)> progress)
        : notifyStart(std::move(start)),
          notifySuccess(std::move(success)),
          notifyError(std::move(error)),
          notifyProgress(std::move(progress)) {}

    std::function<void()> notifyStart;
    std::function<void(float)> notifySuccess;
    std::function<void(float)> notifyError;
    std::function<void(float)> notifyProgress;

    void NotifyStart() override;
    void NotifyProgress(float progress, std::int64_t downloaded, std::int64_t total) override;
    void NotifyFinishedSuccess() override;
    void NotifyFinishedFailed() override;

private:
    double _timeToFinishDownload = 0;
};

}  // namespace vg
