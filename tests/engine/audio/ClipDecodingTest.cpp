// Clips from outside bytes: Vorbis and WAV decoding, damaged data, and the length and size caps.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "OggTestSupport.h"
#include "engine/audio/AudioClip.h"

using engine::AudioClip;

namespace {

// Low byte first: 36 in 4 bytes becomes 24 00 00 00 in hex.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A PCM WAV header and `dataBytes` bytes of silence in samples of `bits` bits.
std::vector<uint8_t> SilentWav(uint32_t dataBytes, int channels, uint32_t rate, int bits) {
    std::vector<uint8_t> w;
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w.push_back(uint8_t(t[i]));
    };
    tag("RIFF");
    PutLe(w, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(w, 16, 4);
    PutLe(w, 1, 2);
    PutLe(w, uint32_t(channels), 2);
    PutLe(w, rate, 4);
    // Worked out in unsigned 32-bit arithmetic, so the 4000000000 Hz mono 8-bit case still fits in
    // the field.
    PutLe(w, rate * uint32_t(channels * bits / 8), 4);
    PutLe(w, uint32_t(channels * bits / 8), 2);
    PutLe(w, uint32_t(bits), 2);
    tag("data");
    PutLe(w, dataBytes, 4);
    // 8-bit WAV samples are unsigned with their middle at 128, while wider ones are signed around
    // 0. Filling 8-bit data with 0 would give full negative level, not silence.
    w.resize(w.size() + dataBytes, bits == 8 ? 128 : 0);
    return w;
}

// Each channel has its own pitch, so swapped or merged channels would show up as a large error.
// The 0.5 peak leaves room for the encoder to overshoot.
float Tone(long frame, int channel) {
    return 0.5f * std::sin(float(frame) * (channel == 0 ? 0.05f : 0.11f));
}

}  // namespace

TEST(ClipDecodingTest, DecodesVorbisAtItsOwnRateAndLength) {
    auto bytes = oggtest::EncodeOgg(4000, 2, 8000, Tone);
    std::string error;
    auto clip = AudioClip::FromBytes("tone", bytes, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->FrameCount(), 4000u);
    // Lossy, but the wave is still there: compare in the middle, away from the edges.
    double err = 0;
    // 2000 frames of 2 channels make 4000 differences, so the division below gives the mean
    // absolute error per sample.
    for (long f = 1000; f < 3000; ++f)
        for (int c = 0; c < 2; ++c) err += std::abs(clip->Samples()[size_t(f * 2 + c)] - Tone(f, c));
    EXPECT_LT(err / 4000, 0.05);
}

TEST(ClipDecodingTest, DamagedVorbisIsRefusedWithoutCrashing) {
    const auto good = oggtest::EncodeOgg(2000, 1, 8000, Tone);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The crafted rows change a header packet before it is put into pages. The Ogg framing and
    // checksums therefore stay valid, and the bad content reaches the Vorbis header parsing.
    std::vector<Case> cases = {
        {"empty", {}},
        {"signature only", {'O', 'g', 'g', 'S'}},
        {"headers cut short", std::vector<uint8_t>(good.begin(), good.begin() + 60)},
        // The comment header announces billions of comments in a 16-byte packet.
        {"huge comment count", oggtest::EncodeOgg(2000, 1, 8000, Tone,
                                                  [](int index, std::vector<uint8_t>& packet) {
                                                      if (index == 1)
                                                          packet =
                                                              oggtest::CommentHeaderClaiming(0xFFFFFFF0u);
                                                  })},
        {"comment count past the packet", oggtest::EncodeOgg(2000, 1, 8000, Tone,
                                                             [](int index, std::vector<uint8_t>& packet) {
                                                                 if (index == 1)
                                                                     packet = oggtest::CommentHeaderClaiming(
                                                                         0x40000000u);
                                                             })},
        {"no codebooks", oggtest::EncodeOgg(2000, 1, 8000, Tone,
                                            [](int index, std::vector<uint8_t>& packet) {
                                                // 8 bytes keep the packet's type byte, the "vorbis"
                                                // mark and one byte more, so the codebook data
                                                // breaks off at once.
                                                if (index == 2) packet.resize(8);
                                            })},
        {"zero channels", oggtest::EncodeOgg(2000, 1, 8000, Tone,
                                             [](int index, std::vector<uint8_t>& packet) {
                                                 // Byte 11 is the channel count, after 1 type byte, 6
                                                 // letters and a 4-byte version.
                                                 if (index == 0) packet[11] = 0;
                                             })},
    };
    for (auto& c : cases) {
        std::string error;
        // FromOgg is called directly, so even the empty input goes to the Ogg decoder without any
        // choice of format first.
        EXPECT_EQ(AudioClip::FromOgg("bad", c.bytes, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// Every clip is decoded whole into memory, so its length and decoded size are capped and
// checked before the samples are allocated.
TEST(ClipDecodingTest, ClipsPastTheCapsAreRefused) {
    // Read from the class so that the rows move along when the caps change.
    const auto capSeconds = AudioClip::MaxSeconds;
    const long rate = 8000;
    // `reason` is a part of the expected error text. It shows that the clip was refused for the
    // intended limit and not for some other fault in the bytes.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The length rows run 2 seconds over the cap. The size row holds MaxDecodedBytes / 4 + 16
    // one-byte samples, which as 4-byte floats come to 64 bytes over; 8 channels at 192000 Hz use
    // 1536000 samples a second, which keeps that clip short.
    const std::vector<Case> cases = {
        {"silent vorbis past the length cap",
         oggtest::EncodeOgg(long(capSeconds + 2) * rate, 1, int(rate), [](long, int) { return 0.0f; }),
         "longer than"},
        {"wav past the length cap",
         SilentWav(uint32_t(capSeconds + 2) * uint32_t(rate), 1, uint32_t(rate), 8), "longer than"},
        // Short, but at 8 bits a sample the floats take four times the file.
        {"wav past the decoded size cap",
         SilentWav(uint32_t(AudioClip::MaxDecodedBytes / 4 + 16), 8, 192000, 8), "decoded size"},
        {"wav with too many channels", SilentWav(64, 64, 8000, 8), "channels"},
        {"wav at an absurd rate", SilentWav(64, 1, 4000000000u, 8), "rate"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::FromBytes("long", c.bytes, &error), nullptr) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    // Just under the cap is fine.
    auto wav = SilentWav(uint32_t(capSeconds - 1) * uint32_t(rate), 1, uint32_t(rate), 8);
    // One second below the length cap, at a low mono rate. This guards against a check that
    // refuses too much, and the error argument can be left out.
    EXPECT_TRUE(AudioClip::FromBytes("fits", wav));
}
