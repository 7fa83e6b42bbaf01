#pragma once
// Small clips made in the test: each frame is one colour on its upper half and another on its
// lower half, so size, order and orientation show in the decoded pictures.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/video/OggVideoWriter.h"

namespace videotest {

struct Halves {
    engine::Color32 top, bottom;
};

inline const std::vector<Halves>& FrameColours() {
    static const std::vector<Halves> colours = {
        {{220, 40, 40, 255}, {40, 40, 220, 255}},  {{40, 200, 40, 255}, {230, 230, 230, 255}},
        {{30, 30, 30, 255}, {220, 200, 40, 255}},  {{200, 40, 200, 255}, {40, 200, 200, 255}},
        {{128, 128, 128, 255}, {220, 120, 30, 255}},
    };
    return colours;
}

inline std::vector<uint8_t> MakeClip(int width, int height, int fps = 10) {
    std::vector<std::vector<uint8_t>> frames;
    for (const Halves& h : FrameColours()) {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const engine::Color32 c = y < height / 2 ? h.top : h.bottom;
                rgba.insert(rgba.end(), {c.r, c.g, c.b, 255});
            }
        frames.push_back(std::move(rgba));
    }
    std::vector<uint8_t> out;
    std::string error;
    if (!engine::OggVideoWriter::Encode(width, height, fps, frames, out, error)) out.clear();
    return out;
}

// A longer clip of moving patterns, whose frames outweigh its headers.
inline std::vector<uint8_t> MakeBusyClip(int width, int height, int frameCount) {
    std::vector<std::vector<uint8_t>> frames;
    for (int f = 0; f < frameCount; ++f) {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 7 + f * 29), static_cast<uint8_t>(y * 13 + x * f),
                                         static_cast<uint8_t>((x ^ y) * 5 + f * 3), 255});
        frames.push_back(std::move(rgba));
    }
    std::vector<uint8_t> out;
    std::string error;
    if (!engine::OggVideoWriter::Encode(width, height, 10, frames, out, error)) out.clear();
    return out;
}

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 28) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

}  // namespace videotest
