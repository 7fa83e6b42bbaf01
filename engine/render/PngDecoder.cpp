#include "engine/render/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

struct Source {
    std::span<const std::uint8_t> bytes;
    size_t pos = 0;
};

struct Failure {
    std::string text;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->pos) png_error(png, "the image ends early");
    std::memcpy(out, source->bytes.data() + source->pos, length);
    source->pos += length;
}

void OnError(png_structp png, png_const_charp message) {
    static_cast<Failure*>(png_get_error_ptr(png))->text = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Frees the decoder's structures on every path out.
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngRead() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// The decoder reports an error by a long jump back into the function that armed it; these
// steps keep only plain values in their frames so the jump skips no destructor.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

// Every kind of image becomes 8-bit RGBA.
bool ToRgba8(png_structp png, png_infop info, int depth, int colorType) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::shared_ptr<Texture2D> PngDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        error = "not a PNG image";
        return nullptr;
    }
    Failure failure;
    Source source{bytes};
    PngRead read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    if (!read.png) {
        error = "the PNG decoder cannot start";
        return nullptr;
    }
    read.info = png_create_info_struct(read.png);
    if (!read.info) {
        error = "the PNG decoder cannot start";
        return nullptr;
    }
    png_set_read_fn(read.png, &source, ReadFromMemory);
    // Memory for ancillary chunks (text, colour profiles) is capped by the decoder itself; the
    // image's size is checked below, once the header is read.
    png_set_chunk_malloc_max(read.png, 1 << 20);
    auto decodeFailure = [&] {
        error = "the PNG cannot be decoded: " + failure.text;
        return nullptr;
    };
    if (!ReadHeader(read.png, read.info)) return decodeFailure();
    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(read.png, read.info, &w, &h, &depth, &colorType, nullptr, nullptr, nullptr);
    if (w < 1 || h < 1 || w > png_uint_32(MaxSide) || h > png_uint_32(MaxSide) ||
        size_t(w) * size_t(h) * 4 > MaxBytes) {
        error =
            fmt::format("the PNG is {}x{}, larger than {}x{} or {} bytes", w, h, MaxSide, MaxSide, MaxBytes);
        return nullptr;
    }
    if (!ToRgba8(read.png, read.info, depth, colorType)) return decodeFailure();
    if (png_get_rowbytes(read.png, read.info) != size_t(w) * 4) {
        error = "the PNG has a pixel layout that cannot be read";
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(int(w), int(h));
    static_assert(sizeof(Color32) == 4);
    auto* pixels = reinterpret_cast<png_bytep>(texture->MutablePixels().data());
    // The file's first row is the top one; textures keep the bottom row first.
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels + size_t(h - 1 - y) * size_t(w) * 4;
    if (!ReadRows(read.png, rows.data())) return decodeFailure();
    texture->MarkChanged();
    return texture;
}

}  // namespace engine
