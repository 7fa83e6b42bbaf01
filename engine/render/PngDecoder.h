#pragma once
// Decodes PNG images from outside bytes into textures. Images are held whole in memory, so
// their size is capped and checked from the header before any pixel memory is taken.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class PngDecoder {
public:
    static constexpr int MaxSide = 4096;
    static constexpr size_t MaxBytes = size_t(32) << 20;  // decoded RGBA8

    // Any PNG colour type and depth becomes RGBA8, bottom row first. Null, with the reason in
    // `error`, for data that is not a readable PNG or is past the caps.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
