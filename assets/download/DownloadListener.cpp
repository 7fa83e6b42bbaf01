/*
 * Forwards download events to optional callbacks and measures the time between start and end.
 */
#include "assets/download/DownloadListener.h"

#include "engine/core/Time.h"

namespace vg {

void DownloadListener::NotifyStart() {
    if (notifyStart) notifyStart();
    // Holds the start time, not a duration: a start at 12.0 and an end at 15.5 hand 3.5 to the
    // callback.
    _timeToFinishDownload = engine::Time::TimeSinceStart();
}

void DownloadListener::NotifyProgress(float progress, std::int64_t, std::int64_t) {
    if (notifyProgress) notifyProgress(progress);
}

void DownloadListener::NotifyFinishedSuccess() {
    if (notifySuccess)
        notifySuccess(static_cast<float>(engine::Time::TimeSinceStart() - _timeToFinishDownload));
}

void DownloadListener::NotifyFinishedFailed() {
    if (notifyError) notifyError(static_cast<float>(engine::Time::TimeSinceStart() - _timeToFinishDownload));
}

}  // namespace vg
