#pragma once
// Encodes RGBA pictures into an Ogg video stream in memory. Only standard types, so the content
// generator builds this file into itself as well.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class OggVideoWriter {
public:
    // Each frame is width x height RGBA8, top row first. False (and the reason in error) for an
    // empty clip, a frame of the wrong size or a failing encoder.
    static bool Encode(int width, int height, int framesPerSecond,
                       const std::vector<std::vector<uint8_t>>& frames, std::vector<uint8_t>& out,
                       std::string& error);
};

}  // namespace engine
