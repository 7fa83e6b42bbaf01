/*
 * Feeds PNG files built in memory to the decoder and checks both outcomes. Encode makes the same
 * 2x2 picture in a chosen pixel layout with libpng, and the layout test expects RGBA with the rows
 * turned bottom up. The damage test cuts or alters such a file and expects no texture and an error
 * text that holds the right reason.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "engine/render/PngDecoder.h"

namespace enginetest {
namespace {

using engine::Color32;
using engine::PngDecoder;

// A 2x2 image in the given layout, written by the system's encoder: top row red then green,
// bottom row blue then half-transparent white (grey layouts keep only the levels).
std::vector<std::uint8_t> Encode(png_uint_32 format) {
    const std::vector<Color32> topFirst = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    std::vector<std::uint8_t> rgba;
    for (auto c : topFirst) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_image read{};
    png_alloc_size_t size = 0;
    // Without a buffer this libpng macro only works out the size needed. It takes the address of
    // the struct itself, hence no & here.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr));
    std::vector<std::uint8_t> rgbaFile(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, rgbaFile.data(), &size, 0, rgba.data(), 0, nullptr));
    if (format == PNG_FORMAT_RGBA) return rgbaFile;
    // Other layouts: read the file back in that layout and write it so.
    read.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&read, rgbaFile.data(), rgbaFile.size()));
    // Setting the format between begin and finish makes libpng convert while reading. Where alpha
    // is dropped and no background is given, pixels are blended onto what the buffer holds, here
    // zeros.
    read.format = format;
    // The size is in bytes and allows for two-byte components: the 16-bit layout needs 2 * 2 * 4 *
    // 2 = 32, the 8-bit RGB one 12.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
    EXPECT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = 2;
    out.height = 2;
    out.format = format;
    // The 0 after size turns off conversion to 8 bits, so the linear layout really yields a 16-bit
    // file.
    EXPECT_TRUE(png_image_write_get_memory_size(out, size, 0, pixels.data(), 0, nullptr));
    std::vector<std::uint8_t> file(size);
    EXPECT_TRUE(png_image_write_to_memory(&out, file.data(), &size, 0, pixels.data(), 0, nullptr));
    // The write sets size to the bytes it used, so anything left over is cut off.
    file.resize(size);
    return file;
}

}  // namespace

TEST(PngDecoder, EveryLayoutBecomesRgbaBottomRowFirst) {
    struct Case {
        const char* name;
        png_uint_32 format;
        bool grey;
        bool alpha;
    };
    const Case cases[] = {{"rgba", PNG_FORMAT_RGBA, false, true},
                          {"rgb", PNG_FORMAT_RGB, false, false},
                          {"grey", PNG_FORMAT_GRAY, true, false},
                          {"grey alpha", PNG_FORMAT_GA, true, true},
                          {"16-bit rgba", PNG_FORMAT_LINEAR_RGB_ALPHA, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto texture = PngDecoder::Decode(Encode(c.format), error);
        ASSERT_TRUE(texture) << error;
        ASSERT_EQ(texture->Width(), 2);
        ASSERT_EQ(texture->Height(), 2);
        const Color32 topLeft = texture->GetPixel(0, 1), bottomLeft = texture->GetPixel(0, 0);
        const Color32 bottomRight = texture->GetPixel(1, 0);
        if (!c.grey) {
            // The limits are loose because some layouts pass through other sample depths on the
            // way; they need only tell red from blue and so top from bottom.
            EXPECT_GT(topLeft.r, 200) << "the file's first row is the texture's top";
            EXPECT_LT(topLeft.b, 50);
            EXPECT_GT(bottomLeft.b, 200);
        } else {
            EXPECT_EQ(topLeft.r, topLeft.g);
            EXPECT_EQ(topLeft.g, topLeft.b);
        }
        EXPECT_EQ(bottomLeft.a, 255);
        // Only the bottom right pixel is translucent in the source. Layouts without alpha must
        // come out fully opaque.
        if (c.alpha)
            EXPECT_NEAR(bottomRight.a, 128, 2);
        else
            EXPECT_EQ(bottomRight.a, 255);
    }
}

TEST(PngDecoder, DamagedImagesAreRefusedWithTheirReason) {
    const auto good = Encode(PNG_FORMAT_RGBA);
    auto flipped = good;
    // A PNG ends with a 12-byte end chunk, preceded by the 4-byte checksum of the pixel chunk, so
    // 20 bytes from the end is still within that chunk's data.
    flipped[good.size() - 20] ^= 0x55;  // inside the pixel data or its checksum
    // Cuts fall at chosen places: 8 bytes are just the signature, 20 stop inside the header chunk,
    // and dropping the last 16 removes the end chunk and the pixel chunk's checksum.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a PNG"},
        {"other format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG"},
        {"signature only", std::vector<std::uint8_t>(good.begin(), good.begin() + 8), "cannot be decoded"},
        {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20),
         "cannot be decoded"},
        {"cut in the pixels", std::vector<std::uint8_t>(good.begin(), good.end() - 16), "cannot be decoded"},
        {"damaged pixels", flipped, "cannot be decoded"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PngDecoder::Decode(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace enginetest
