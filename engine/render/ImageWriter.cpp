#include "engine/render/ImageWriter.h"

// Static functions keep stb's symbols private to this file, so another module may embed its own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool ImageWriter::WritePng(const std::string& path, const Texture2D& image) {
    int w = image.Width(), h = image.Height();
    if (w <= 0 || h <= 0 || path.empty()) return false;
    const auto& px = image.Pixels();
    const auto* bottomRow =
        reinterpret_cast<const unsigned char*>(px.data()) + static_cast<size_t>(h - 1) * w * 4;
    // PNG rows run top to bottom: start at the last row and step backwards.
    return stbi_write_png(path.c_str(), w, h, 4, bottomRow, -w * 4) != 0;
}

}  // namespace engine
