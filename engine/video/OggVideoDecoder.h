#pragma once
// Reads the video stream of an Ogg file held in memory, one frame after another, as RGBA
// pixels with the bottom row first (the layout of Texture2D). Not thread-safe: one thread at a
// time uses one decoder.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class OggVideoDecoder {
public:
    // Pictures larger than this on either side are refused (a damaged header would otherwise
    // ask for gigabytes).
    static constexpr int MaxSide = 2048;

    enum class Result { Frame, End, Error };

    OggVideoDecoder();
    ~OggVideoDecoder();
    OggVideoDecoder(const OggVideoDecoder&) = delete;
    OggVideoDecoder& operator=(const OggVideoDecoder&) = delete;

    // Reads the stream headers. The bytes must outlive the decoder. False (and the reason in
    // error) when the data holds no readable video stream.
    bool Open(std::span<const uint8_t> bytes, std::string& error);
    int Width() const { return _width; }
    int Height() const { return _height; }
    double FramesPerSecond() const { return _fps; }

    // The next frame into pixels (Width() x Height(), bottom row first); End after the last.
    Result Next(std::vector<Color32>& pixels, std::string& error);
    // Back to the first frame.
    bool Rewind(std::string& error);

private:
    struct State;
    enum class PacketResult { Packet, End };
    PacketResult NextPacket();
    void Reset();
    bool ReadHeaders(std::string& error);
    void Convert(std::vector<Color32>& pixels) const;

    std::span<const uint8_t> _bytes;
    std::unique_ptr<State> _s;
    int _width = 0, _height = 0;
    double _fps = 0;
    bool _havePicture = false;
};

}  // namespace engine
