#pragma once
// Writes RGBA8 pixels (row 0 at the bottom, as the GPU reads them back) to a PNG file.

#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class ImageWriter {
public:
    // False when the image is empty or the file cannot be written.
    static bool WritePng(const std::string& path, const Texture2D& image);
};

}  // namespace engine
