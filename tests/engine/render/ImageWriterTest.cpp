/*
 * Writes small textures to PNG files and reads them back with libpng directly, so the writer is
 * judged without engine code that could share a mistake about row order, and checks that bad input
 * yields false.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/ImageWriter.h"

#include <png.h>

#include <vector>

namespace enginetest {
namespace {

using namespace engine;

std::filesystem::path TempDir(const char* name) {
    const char* root = std::getenv("VG_TEST_TMP");
    auto dir = std::filesystem::path(root ? root : "/tmp") / "render" / name;
    // Folders left from an earlier run are no error here, so the tests can be repeated on the same
    // root.
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ImageWriter, PngHasTheImageUpright) {
    Texture2D img(3, 2);
    img.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
    img.SetPixel(2, 1, {0, 0, 255, 255});  // top-right
    auto path = (TempDir("upright") / "a.png").string();
    ASSERT_TRUE(ImageWriter::WritePng(path, img));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) << image.message;
    const int w = int(image.width);
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Finds the first byte of an RGBA pixel: (0, 1) gives (1 * 3 + 0) * 4 = 12, the start of the
    // second file row, where texture row 0 must turn up.
    auto at = [&](int x, int y) { return px.data() + (y * w + x) * 4; };  // file rows run top down
    EXPECT_EQ(at(0, 1)[0], 255) << "bottom-left red is in the last file row";
    EXPECT_EQ(at(2, 0)[2], 255) << "top-right blue is in the first file row";
}

TEST(ImageWriter, RefusesEmptyImagesAndUnwritablePaths) {
    EXPECT_FALSE(ImageWriter::WritePng((TempDir("empty") / "e.png").string(), Texture2D{}));
    EXPECT_FALSE(ImageWriter::WritePng("/nonexistent-folder/x/y.png", Texture2D(2, 2)));
    EXPECT_FALSE(ImageWriter::WritePng("", Texture2D(2, 2)));
}

}  // namespace
}  // namespace enginetest
