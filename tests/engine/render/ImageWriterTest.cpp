#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/ImageWriter.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace enginetest {
namespace {

using namespace engine;

std::filesystem::path TempDir(const char* name) {
    const char* root = std::getenv("VG_TEST_TMP");
    auto dir = std::filesystem::path(root ? root : "/tmp") / "render" / name;
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ImageWriter, PngHasTheImageUpright) {
    Texture2D img(3, 2);
    img.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
    img.SetPixel(2, 1, {0, 0, 255, 255});  // top-right
    auto path = (TempDir("upright") / "a.png").string();
    ASSERT_TRUE(ImageWriter::WritePng(path, img));
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    auto at = [&](int x, int y) { return px + (y * w + x) * 4; };  // file rows run top down
    EXPECT_EQ(at(0, 1)[0], 255) << "bottom-left red is in the last file row";
    EXPECT_EQ(at(2, 0)[2], 255) << "top-right blue is in the first file row";
    stbi_image_free(px);
}

TEST(ImageWriter, RefusesEmptyImagesAndUnwritablePaths) {
    EXPECT_FALSE(ImageWriter::WritePng((TempDir("empty") / "e.png").string(), Texture2D{}));
    EXPECT_FALSE(ImageWriter::WritePng("/nonexistent-folder/x/y.png", Texture2D(2, 2)));
    EXPECT_FALSE(ImageWriter::WritePng("", Texture2D(2, 2)));
}

}  // namespace
}  // namespace enginetest
