#pragma once
// What a download tells those who wait for it. Called on the main thread.

#include <cstdint>

namespace vg {

class IDownloadListener {
public:
    virtual ~IDownloadListener() = default;
    virtual void NotifyStart() = 0;
    // `total` is 0 while the length is not known; `progress` is then 0.
    virtual void NotifyProgress(float progress, std::int64_t downloaded, std::int64_t total) = 0;
    virtual void NotifyFinishedSuccess() = 0;
    virtual void NotifyFinishedFailed() = 0;
};

}  // namespace vg
