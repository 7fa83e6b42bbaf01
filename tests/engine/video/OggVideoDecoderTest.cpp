#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/video/OggVideoDecoder.h"
#include "engine/video/OggVideoWriter.h"
#include "tests/engine/video/VideoTestClips.h"

using namespace engine;
using videotest::FrameColours;
using videotest::MakeClip;
using videotest::Near;

namespace {

// Decodes every frame; the bottom-left and top-left colours of each.
struct Decoded {
    std::vector<videotest::Halves> corners;
    bool error = false;
};

Decoded DecodeAll(OggVideoDecoder& d) {
    Decoded out;
    std::vector<Color32> px;
    std::string error;
    for (int guard = 0; guard < 100; ++guard) {
        auto r = d.Next(px, error);
        if (r == OggVideoDecoder::Result::End) break;
        if (r == OggVideoDecoder::Result::Error) {
            out.error = true;
            break;
        }
        EXPECT_EQ(px.size(), static_cast<size_t>(d.Width() * d.Height()));
        // Bottom row first: index 0 is the lower half's colour.
        out.corners.push_back({px[static_cast<size_t>((d.Height() - 1) * d.Width())], px[0]});
    }
    return out;
}

TEST(OggVideoDecoder, DecodesEveryFrameAtThePictureSizeTopUpAndRewinds) {
    // 40 x 24 is not whole macroblocks: the decoder must crop the coded frame.
    auto clip = MakeClip(40, 24, 12);
    ASSERT_FALSE(clip.empty());
    OggVideoDecoder d;
    std::string error;
    ASSERT_TRUE(d.Open(clip, error)) << error;
    EXPECT_EQ(d.Width(), 40);
    EXPECT_EQ(d.Height(), 24);
    EXPECT_DOUBLE_EQ(d.FramesPerSecond(), 12);
    for (int pass = 0; pass < 2; ++pass) {
        Decoded all = DecodeAll(d);
        EXPECT_FALSE(all.error);
        ASSERT_EQ(all.corners.size(), FrameColours().size()) << "pass " << pass;
        for (size_t i = 0; i < all.corners.size(); ++i) {
            EXPECT_TRUE(Near(all.corners[i].top, FrameColours()[i].top)) << "frame " << i;
            EXPECT_TRUE(Near(all.corners[i].bottom, FrameColours()[i].bottom)) << "frame " << i;
        }
        ASSERT_TRUE(d.Rewind(error)) << error;
    }
}

// Repeated pictures are coded as empty packets; each still counts as a frame, the clip's last
// one (which also closes the stream) included.
TEST(OggVideoDecoder, RepeatedFramesAtTheEndAreFramesToo) {
    std::vector<std::vector<uint8_t>> frames(2, std::vector<uint8_t>(16 * 16 * 4, 40));
    frames.resize(6, std::vector<uint8_t>(16 * 16 * 4, 220));
    std::vector<uint8_t> clip;
    std::string error;
    ASSERT_TRUE(OggVideoWriter::Encode(16, 16, 10, frames, clip, error)) << error;
    OggVideoDecoder d;
    ASSERT_TRUE(d.Open(clip, error)) << error;
    Decoded all = DecodeAll(d);
    EXPECT_FALSE(all.error);
    EXPECT_EQ(all.corners.size(), 6u);
}

TEST(OggVideoDecoder, RefusesDataWithoutAReadableVideoStream) {
    auto clip = MakeClip(32, 16);
    ASSERT_GT(clip.size(), 200u);
    std::vector<uint8_t> headerDamaged = clip;
    // Inside the opening page's packet (its 27-byte header and one lacing byte come first):
    // the page's checksum fails and the stream never starts.
    for (size_t i = 30; i < 40; ++i) headerDamaged[i] ^= 0x5a;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", std::vector<uint8_t>({'n', 'o', 't', ' ', 'a', ' ', 'c', 'l', 'i', 'p'})},
        {"only the opening page", std::vector<uint8_t>(clip.begin(), clip.begin() + 60)},
        {"damaged opening page", headerDamaged},
    };
    for (const auto& c : cases) {
        OggVideoDecoder d;
        std::string error;
        EXPECT_FALSE(d.Open(c.bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        std::vector<Color32> px;
        EXPECT_EQ(d.Next(px, error), OggVideoDecoder::Result::Error) << c.name;
    }
}

TEST(OggVideoDecoder, WriterRefusesFramesOfTheWrongSize) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_FALSE(OggVideoWriter::Encode(8, 8, 10, {}, out, error));
    EXPECT_FALSE(OggVideoWriter::Encode(8, 8, 10, {std::vector<uint8_t>(8 * 8 * 4 - 1)}, out, error));
    EXPECT_FALSE(OggVideoWriter::Encode(0, 8, 10, {std::vector<uint8_t>()}, out, error));
    EXPECT_TRUE(OggVideoWriter::Encode(8, 8, 10, {std::vector<uint8_t>(8 * 8 * 4, 200)}, out, error)) << error;
}

// Damaged copies of a good clip: whatever comes out, the decoder ends (a frame count within the
// clip's, an end or an error) and never reads outside its buffers (run under the address sanitizer).
TEST(OggVideoDecoder, DamagedClipsEndWithoutFault) {
    const auto clip = videotest::MakeBusyClip(64, 48, 24);
    ASSERT_GT(clip.size(), 12000u);
    std::mt19937 random(1234);
    int opened = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = clip;
        const int flips = 1 + static_cast<int>(random() % 12);
        // Half the rounds spare the headers, so damaged frames reach the decoder too.
        const size_t from = round % 2 ? bytes.size() / 2 : 0;
        for (int f = 0; f < flips; ++f)
            bytes[from + random() % (bytes.size() - from)] = static_cast<uint8_t>(random());
        if (round % 5 == 0) bytes.resize(random() % bytes.size());
        OggVideoDecoder d;
        std::string error;
        if (!d.Open(bytes, error)) continue;
        ++opened;
        EXPECT_GT(d.Width(), 0);
        EXPECT_LE(d.Width(), OggVideoDecoder::MaxSide);
        Decoded all = DecodeAll(d);
        EXPECT_LE(all.corners.size(), 24u) << "round " << round;
        if (d.Rewind(error)) DecodeAll(d);
    }
    EXPECT_GT(opened, 100);  // the damage reached the frames, not only the headers
}

}  // namespace
