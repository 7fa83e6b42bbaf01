#pragma once
// An encoded video (an Ogg file's bytes) as assets hand it to a video player.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoClip {
public:
    VideoClip(std::string clipName, std::vector<uint8_t> data)
        : name(std::move(clipName)), _bytes(std::make_shared<const std::vector<uint8_t>>(std::move(data))) {}

    std::string name;
    const std::vector<uint8_t>& Bytes() const { return *_bytes; }
    // Shared with a player's decoding thread, which may outlive the clip's last holder.
    std::shared_ptr<const std::vector<uint8_t>> SharedBytes() const { return _bytes; }

private:
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
};

}  // namespace engine
