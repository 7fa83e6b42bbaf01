#pragma once
// The long-lived host of queued asset requests: three queues (downloaded content, downloads,
// reads of local files) stepped every frame, small text-file operations and a timed callback.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/SceneSingleton.h"
#include "assets/download/AssetQueue.h"
#include "engine/core/Routine.h"

namespace vg {

class AssetRequestManager : public SceneSingleton<AssetRequestManager> {
public:
    static constexpr std::string_view kTypeName = "TZGames.AssetLoader.AssetRequestManager";

    // Configured.
    AssetQueue _downloadContentQueue{2};
    AssetQueue _downloadQueue{2};
    AssetQueue _readQueue{4};
    // A text download larger than this fails instead of filling memory.
    std::size_t _maxTextFileBytes = std::size_t{4} << 20;

    AssetQueue& DownloadContentQueue() { return _downloadContentQueue; }
    AssetQueue& DownloadQueue() { return _downloadQueue; }
    AssetQueue& ReadQueue() { return _readQueue; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    // The whole file as text; empty (and a warning) when it cannot be read.
    std::string ReadTextFile(const std::string& localPath);
    // Replaces the file; false (and a warning) on failure.
    bool WriteTextFile(const std::string& localPath, const std::string& text);
    engine::Routine DownloadTextFile(std::string url, std::function<void(const std::string&)> success,
                                     std::function<void()> failure);
    void WaitFor(float seconds, std::function<void()> callback);
};

}  // namespace vg
