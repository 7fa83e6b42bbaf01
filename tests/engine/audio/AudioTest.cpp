/*
 * Builds small clips in memory, as WAV bytes or constant float buffers, and checks decoding,
 * playback time, mixing and spatial gain against numbers worked out by hand. Playback tests put a
 * source on an entity and move time through the mixer's Advance or the runtime's Step, so no test
 * waits for a real clock. The mixer is one shared instance that outlives each test, which is why
 * the fixture resets its listener volume before and after. The attenuation and panning tables call
 * static mixer functions with plain values; the last test checks the same rules in a running
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Low byte first, as RIFF fields need: 8000 (0x1F40) in 4 bytes becomes 40 1F 00 00. `bytes` must
// not exceed 4, the width of `v`.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 16-bit PCM WAV of the given samples.
std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int channels, int rate) {
    std::vector<uint8_t> w;
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(t[i]));
    };
    // `samples` holds the values of all channels interleaved, so the channel count plays no part
    // here: 4 samples are 8 bytes, mono or stereo.
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data chunk's header make 36, plus the samples.
    PutLe(w, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(w, 16, 4);
    PutLe(w, 1, 2);
    PutLe(w, static_cast<uint32_t>(channels), 2);
    PutLe(w, static_cast<uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: stereo at 8000 Hz gives 32000 and 4.
    PutLe(w, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLe(w, static_cast<uint32_t>(channels * 2), 2);
    PutLe(w, 16, 2);
    tag("data");
    PutLe(w, dataBytes, 4);
    // Negative samples go out as two's complement: -16384 becomes 0xC000, written 00 C0.
    for (int16_t s : samples) PutLe(w, static_cast<uint16_t>(s), 2);
    return w;
}

// Mono, with the frame count cut to a whole number. At the default rate one frame is a
// millisecond, so 1.0 s gives 1000 frames. As all samples are equal, the mixed level doesn't
// depend on the play position.
std::shared_ptr<AudioClip> ConstantClip(float seconds, float value = 0.5f, int rate = 1000) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate), value);
    return std::make_shared<AudioClip>("tone", samples, 1, rate);
}

class AudioFixture : public ::testing::Test {
protected:
    // A test that lowers the listener volume would otherwise leave later tests with a quieter mix.
    void SetUp() override { AudioMixer::Instance().SetListenerVolume(1); }
    void TearDown() override { AudioMixer::Instance().SetListenerVolume(1); }
    // Members are initialised in declaration order, so the runtime already exists when the speaker
    // entity is created.
    Runtime rt;
    AudioSource* source = Entity::Create("speaker")->AddComponent<AudioSource>();
};

}  // namespace

TEST(AudioClipTest, DecodesPcmWav) {
    // Four interleaved samples over two channels make two frames. Index 1 is the right side of
    // frame 0, 16384 / 32768 = 0.5; index 2 is the left side of frame 1.
    auto clip = AudioClip::FromWav("beep", MakeWav({0, 16384, -16384, 32767}, 2, 8000));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -0.5f);
}

TEST(AudioClipTest, RefusesDataItCannotRead) {
    auto wav = MakeWav({1, 2, 3, 4}, 1, 8000);
    std::vector<uint8_t> truncated(wav.begin(), wav.end() - 4);  // data chunk claims more than there is
    // Nothing at all, a bare tag, a data chunk 4 bytes short of its stated 8, and an Ogg signature
    // with no real page behind it. Each must give null, not a partial clip.
    const std::vector<std::vector<uint8_t>> bad = {
        {}, {'R', 'I', 'F', 'F'}, truncated, {'O', 'g', 'g', 'S', 0, 0, 0, 0}};
    for (auto& bytes : bad) EXPECT_EQ(AudioClip::FromBytes("bad", bytes), nullptr);
}

TEST_F(AudioFixture, PlaysForTheClipsLengthThenStops) {
    source->SetClip(ConstantClip(1.0f));
    source->Play();
    AudioMixer::Instance().Advance(0.6);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.6f, 1e-3);
    // 0.6 + 0.5 = 1.1 s, past the end of the 1 s clip.
    AudioMixer::Instance().Advance(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, LoopAndPitch) {
    source->SetClip(ConstantClip(1.0f));
    source->SetLoop(true);
    source->Play();
    // 2.5 s wraps the 1 s clip twice and leaves the position at 0.5 s.
    AudioMixer::Instance().Advance(2.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3);

    // Looping has to go off first, or the source would wrap again and never stop. At pitch 2, 0.55
    // s uses up 1.1 s of clip.
    source->SetLoop(false);
    source->SetPitch(2.0f);
    source->Play();
    AudioMixer::Instance().Advance(0.55);
    EXPECT_FALSE(source->IsPlaying()) << "double pitch plays a 1 s clip in half a second";
}

TEST_F(AudioFixture, MixAppliesVolumeMuteAndListener) {
    // A clip at the mixer's own output rate needs no resampling, so the expected levels can be
    // exact.
    source->SetClip(ConstantClip(1.0f, 0.5f, AudioMixer::Instance().OutputFrequency()));
    source->SetVolume(0.5f);
    source->Play();
    // Mix counts frames, not floats: 4 frames of interleaved left and right fill all 8 entries.
    float out[8];
    AudioMixer::Instance().Mix(out, 4);
    // Clip value 0.5 times source volume 0.5. The listener volume below halves it again to 0.125.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.25f) << "mono is played on both sides";

    AudioListener::SetVolume(0.5f);
    AudioMixer::Instance().Mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.125f);

    source->SetMute(true);
    AudioMixer::Instance().Mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_TRUE(source->IsPlaying()) << "a muted source keeps playing";
}

TEST_F(AudioFixture, WithoutADeviceTheFrameAdvancesPlayback) {
    AudioMixer::Instance().Install(rt);
    source->SetClip(ConstantClip(0.1f));
    source->Play();
    // No direct Advance here: the installed mixer gets its time from the frames. Five steps of
    // 0.05 s make 0.25 s, well past the 0.1 s clip.
    for (int i = 0; i < 5; ++i) rt.Step(0.05f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, PlayWithoutClipAndDisableStop) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(ConstantClip(1.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioDeviceTest, DummyDriverOpens) {
    // A driver already chosen in the environment is kept. Otherwise SDL's dummy driver is
    // selected, which needs no sound hardware; this must happen before the device is opened.
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioMixer::Instance().OpenDevice());
    EXPECT_TRUE(AudioMixer::Instance().HasDevice());
    AudioMixer::Instance().CloseDevice();
    EXPECT_FALSE(AudioMixer::Instance().HasDevice());
}

TEST(AudioSpatialTest, DistanceAttenuationFollowsTheRolloffBetweenTheDistances) {
    struct Case {
        AudioRolloffMode mode;
        float distance, minDistance, maxDistance, expected;
    };
    const AudioRolloffMode linear = AudioRolloffMode::Linear, logarithmic = AudioRolloffMode::Logarithmic;
    // Linear rows follow (max - distance) / (max - min), so 8.75 gives 11.25 / 15 = 0.75.
    // Logarithmic rows follow min / distance, so 2 / 10 = 0.2, and a distance of 1000 counts as
    // 500, giving 1 / 500.
    for (const Case& c : {
             Case{linear, 0, 5, 20, 1},          // at the listener
             Case{linear, 5, 5, 20, 1},          // up to the minimum distance: full
             Case{linear, 8.75f, 5, 20, 0.75f},  // a quarter of the way
             Case{linear, 12.5f, 5, 20, 0.5f},
             Case{linear, 20, 5, 20, 0},  // silent from the maximum distance on
             Case{linear, 35, 5, 20, 0},
             Case{linear, 6, 5, 5, 0},  // no room between the two: silent beyond them
             Case{logarithmic, 0.5f, 1, 500, 1}, Case{logarithmic, 2, 1, 500, 0.5f},
             Case{logarithmic, 10, 2, 500, 0.2f},
             Case{logarithmic, 1000, 1, 500, 0.002f},  // held at the maximum distance's share
         }) {
        SCOPED_TRACE(testing::Message()
                     << (c.mode == linear ? "linear" : "logarithmic") << " at " << c.distance << " between "
                     << c.minDistance << " and " << c.maxDistance);
        EXPECT_NEAR(AudioMixer::DistanceAttenuation(c.mode, c.distance, c.minDistance, c.maxDistance),
                    c.expected, 1e-5f);
    }
}

TEST(AudioSpatialTest, APlacedVoiceIsPannedToTheListenersSideItIsOn) {
    struct Case {
        const char* where;
        Vector3 position;
        float blend;
        float left, right;
    };
    // With these settings a source 12.5 units away is halfway out: (20 - 12.5) / 15 = 0.5.
    AudioVoice voice;
    voice.minDistance = 5;
    voice.maxDistance = 20;
    voice.rolloff = AudioRolloffMode::Linear;
    // The listener at (0, 0, 10) with its right-hand side toward +x.
    const Vector3 listener(0, 0, 10), right(1, 0, 0);
    // Panning lowers only the ear facing away. In the half-right row the offset is (√2, √2), 2
    // units off and so at full level; its sideways share is √0.5, which leaves 1 - √0.5 on the
    // left. The blend goes from an unplaced gain of 1 to the placed gain, so silence at blend 0.5
    // still gives 0.5. At zero distance there is no direction, and both sides stay full.
    for (const Case& c : {
             Case{"not placed, far away", {100, 0, 10}, 0, 1, 1},
             Case{"near, straight ahead", {0, 0, 12}, 1, 1, 1},
             Case{"halfway out, ahead", {0, 0, 22.5f}, 1, 0.5f, 0.5f},
             Case{"halfway out, on the right", {12.5f, 0, 10}, 1, 0, 0.5f},
             Case{"halfway out, on the left", {-12.5f, 0, 10}, 1, 0.5f, 0},
             Case{"near, half to the right",
                  {std::sqrt(2.f), 0, 10 + std::sqrt(2.f)},
                  1,
                  1 - std::sqrt(0.5f),
                  1},
             Case{"at the listener", {0, 0, 10}, 1, 1, 1},
             Case{"beyond reach", {0, 0, 40}, 1, 0, 0},
             Case{"beyond reach, half placed", {0, 0, 40}, 0.5f, 0.5f, 0.5f},
         }) {
        SCOPED_TRACE(c.where);
        voice.position = c.position;
        voice.spatialBlend = c.blend;
        const StereoGain g = AudioMixer::Spatialize(voice, listener, right);
        EXPECT_NEAR(g.left, c.left, 1e-5f);
        EXPECT_NEAR(g.right, c.right, 1e-5f);
    }
}

// In a running scene: the enabled listener's entity is where placed sources are heard from, and
// the mix follows the source and the listener as they move.
TEST_F(AudioFixture, TheMixHearsAPlacedSourceFromTheEnabledListener) {
    Entity* ears = Entity::Create("ears");
    auto* listener = ears->AddComponent<AudioListener>();
    source->SetClip(ConstantClip(10.0f, 0.5f, AudioMixer::Instance().OutputFrequency()));
    source->SetLoop(true);
    source->SetSpatialBlend(1);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMinDistance(5);
    source->SetMaxDistance(20);
    source->Play();
    float out[2];
    // The order matters: both positions are set, a frame runs so that the gains follow them, and
    // only then is one stereo frame mixed.
    auto mix = [&](Vector3 speaker, Vector3 at) {
        source->GetTransform().SetPosition(speaker);
        ears->GetTransform().SetPosition(at);
        rt.Step(0.02f);
        AudioMixer::Instance().Mix(out, 1);
    };
    mix({0, 0, 3}, {0, 0, 0});
    EXPECT_FLOAT_EQ(out[0], 0.5f) << "within the minimum distance: the clip as it is";
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    // 12.5 units gives half gain, and the clip's 0.5 times 0.5 is the 0.25 expected on the right.
    mix({12.5f, 0, 0}, {0, 0, 0});
    EXPECT_NEAR(out[0], 0, 1e-6f) << "halfway out on the right: nothing on the left";
    EXPECT_NEAR(out[1], 0.25f, 1e-6f);
    mix({12.5f, 0, 0}, {25, 0, 0});
    EXPECT_NEAR(out[0], 0.25f, 1e-6f) << "the listener walked past it: now it is on the left";
    EXPECT_NEAR(out[1], 0, 1e-6f);
    mix({50, 0, 0}, {25, 0, 0});
    EXPECT_NEAR(out[0] + out[1], 0, 1e-6f) << "beyond the maximum distance: silent";
    EXPECT_NEAR(source->OutputGain().right, 0, 1e-6f);

    // A second listener enabled later hears instead; disabled, the first hears again.
    Entity* other = Entity::Create("other ears");
    // 3 units from the speaker at (50, 0, 0), so within the minimum distance, while the first
    // listener is 25 units away and hears nothing.
    other->GetTransform().SetPosition({50, 0, 3});
    other->AddComponent<AudioListener>();
    rt.Step(0.02f);
    EXPECT_EQ(AudioListener::Current(), other->GetComponent<AudioListener>());
    EXPECT_FLOAT_EQ(source->OutputGain().left, 1);
    other->SetActive(false);
    rt.Step(0.02f);
    EXPECT_EQ(AudioListener::Current(), listener);
    EXPECT_NEAR(source->OutputGain().left + source->OutputGain().right, 0, 1e-6f);
}
